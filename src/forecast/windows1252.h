#pragma once
// Text for a page that declares the windows-1252 character set.
#include <QByteArray>
#include <QStringView>

namespace cyclora::forecast {

// Each character as its windows-1252 byte; a character that set lacks becomes a numeric
// character reference (&#8364; style), so a browser still shows it.
QByteArray toWindows1252(QStringView text);

} // namespace cyclora::forecast

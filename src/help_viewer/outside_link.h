#pragma once
// Which links of a help page leave the help window for the desktop's opener: web pages and mail
// only. A help file can come from anywhere, and the opener would run a .desktop file, mount a
// share or attach a local file to a mail as readily as it shows a page.
#include <QUrl>

namespace cyclora::help {

// http and https with a host, and mailto with no fields but to, cc, bcc, subject and body.
bool opensOnDesktop(const QUrl& link);

// What the help window says about a link it does not open.
QString refusedLinkText(const QUrl& link);

} // namespace cyclora::help

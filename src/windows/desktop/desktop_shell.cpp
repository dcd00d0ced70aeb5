/*
 * Hands a path or address to the desktop's programs; an absolute file path is turned into a file
 * URL first, anything else is parsed as a URL.
 */
#include "windows/desktop/desktop_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace cyclora::platform {

bool DesktopShell::open(const QString& pathOrUrl) {
    const QUrl url =
        QFileInfo(pathOrUrl).isAbsolute() ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

} // namespace cyclora::platform

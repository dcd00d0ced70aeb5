#include "windows/help/chm_browser.h"

#include "help_viewer/chm_file.h"

#include <QImage>
#include <QTextDocument>

namespace cyclora::help {

ChmBrowser::ChmBrowser(std::unique_ptr<ChmFile> file, QWidget* parent)
    : QTextBrowser(parent), file_(std::move(file)) {}

ChmBrowser::~ChmBrowser() = default;

QUrl ChmBrowser::pageUrl(const QString& page) {
    QUrl url;
    url.setScheme(scheme);
    url.setPath(page.startsWith(u'/') ? page : u'/' + page);
    return url;
}

QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() != scheme)
        return {};
    const std::optional<QByteArray> bytes = file_->read(name.path());
    switch (type) {
    case QTextDocument::HtmlResource:
        if (!bytes)
            return QStringLiteral("<html><head><title>Page not found</title></head><body>"
                                  "<h2>Page not found</h2><p>The help file %1 has no page %2.</p>"
                                  "</body></html>")
                .arg(file_->path().toHtmlEscaped(), name.path().toHtmlEscaped());
        // A byte array lets the browser honour the page's declared character set.
        return *bytes;
    case QTextDocument::ImageResource:
        return bytes ? QVariant(QImage::fromData(*bytes)) : QVariant();
    case QTextDocument::StyleSheetResource:
        return bytes ? QVariant(QString::fromUtf8(*bytes)) : QVariant();
    default: return {};
    }
}

} // namespace cyclora::help

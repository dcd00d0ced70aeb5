/*
 * Serves a QTextBrowser's pages, images and style sheets from the help file it owns, for addresses
 * of its own scheme, and redraws them when the palette switches between light and dark.
 * loadResource reads the path through the file, answers a missing page with a generated notice,
 * and passes pages and style sheets through appearance::nightColours while dark_ is set.
 * changeEvent keeps dark_ in step with the palette and reloads the shown page at its scroll
 * position, so loadResource is asked again with the new setting. focusNextPrevChild reports the
 * link Tab reached as a selection and caret move for accessibility.
 */
#include "windows/help/chm_browser.h"

#include "appearance/colour_contrast.h"
#include "appearance/dark_page.h"
#include "help_viewer/chm_file.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>

namespace cyclora::help {

// dark_ starts from the palette the widget has at construction.
ChmBrowser::ChmBrowser(std::unique_ptr<ChmFile> file, QWidget* parent)
    : QTextBrowser(parent), file_(std::move(file)), dark_(paletteIsDark()) {}

bool ChmBrowser::paletteIsDark() const {
    // Only the Base colour, the background of the text, decides: a luminance below 0.18 counts as
    // dark.
    return appearance::relativeLuminance(palette().color(QPalette::Base)) < 0.18;
}

void ChmBrowser::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    // A palette change that stays on the same side of the threshold does nothing, so a change
    // within one scheme causes no reload.
    if (event->type() != QEvent::PaletteChange || paletteIsDark() == dark_)
        return;
    // The page's own colours are chosen for one scheme: load it again in the other.
    dark_ = !dark_;
    // With nothing loaded the flag is still flipped, so the next page loads in the new colours.
    if (!source().isEmpty()) {
        // Reloading resets the scroll bar, so its value is saved first and restored after.
        const int scrolled = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(scrolled);
    }
}

ChmBrowser::~ChmBrowser() = default;

QUrl ChmBrowser::pageUrl(const QString& page) {
    QUrl url;
    url.setScheme(scheme);
    // A leading slash is added when missing, so "html/About.htm" and "/html/About.htm" give the
    // same address.
    url.setPath(page.startsWith(u'/') ? page : u'/' + page);
    return url;
}

QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    // Addresses of any other scheme get an empty result, so the browser loads nothing for them.
    if (name.scheme() != scheme)
        return {};
    // The path is read once, whatever the resource type; an empty optional means the file has no
    // such entry.
    const std::optional<QByteArray> bytes = file_->read(name.path());
    switch (type) {
    case QTextDocument::HtmlResource:
        // Both the file path and the page path are HTML-escaped before going into the notice, so
        // their text cannot form markup.
        if (!bytes)
            return QStringLiteral("<html><head><title>Page not found</title></head><body>"
                                  "<h2>Page not found</h2><p>The help file %1 has no page %2.</p>"
                                  "</body></html>")
                .arg(file_->path().toHtmlEscaped(), name.path().toHtmlEscaped());
        // A byte array lets the browser honour the page's declared character set; the colours
        // are ASCII, so they are turned to night colours byte for byte.
        if (dark_)
            return appearance::nightColours(QString::fromLatin1(*bytes)).toLatin1();
        // In light colours the raw bytes are returned, for the browser to decode.
        return *bytes;
    case QTextDocument::ImageResource:
        // Images are decoded from the bytes; a missing image gives an empty result.
        return bytes ? QVariant(QImage::fromData(*bytes)) : QVariant();
    case QTextDocument::StyleSheetResource:
        if (!bytes)
            return {};
        // Style sheets are decoded as UTF-8 and returned as a string in either scheme.
        return dark_ ? appearance::nightColours(QString::fromUtf8(*bytes))
                     : QString::fromUtf8(*bytes);
    default: return {};
    }
}

bool ChmBrowser::focusNextPrevChild(bool next) {
    const bool withinPage = QTextBrowser::focusNextPrevChild(next);
    if (withinPage && QAccessible::isActive()) {
        const QTextCursor link = textCursor();
        // The selection event comes first, then the caret event at the cursor position; both are
        // sent only when the base handler returns true and accessibility is active.
        QAccessibleTextSelectionEvent selection(this, link.selectionStart(), link.selectionEnd());
        QAccessible::updateAccessibility(&selection);
        QAccessibleTextCursorEvent caret(this, link.position());
        QAccessible::updateAccessibility(&caret);
    }
    return withinPage;
}

} // namespace cyclora::help

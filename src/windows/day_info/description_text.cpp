/*
 * Fills a text document with a day's description entries. The document is cleared and given the
 * requested default point size. A single cursor then writes each entry as one or two paragraphs,
 * moving forward from the start.
 */
#include "windows/day_info/description_text.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace cyclora::dayinfo {

void writeDescription(QTextDocument& document, const std::vector<engine::DescriptionEntry>& entries,
                      int pointSize) {
    document.clear();
    QFont base = document.defaultFont();
    base.setPointSize(pointSize);
    document.setDefaultFont(base);

    QTextBlockFormat title;
    title.setAlignment(Qt::AlignHCenter);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat line;
    line.setAlignment(Qt::AlignLeft);
    line.setTextIndent(5);
    line.setRightMargin(5);
    const QTextCharFormat plain;

    QTextCursor cursor(&document);
    bool first = true;
    const auto paragraph = [&](const QTextBlockFormat& block, const QTextCharFormat& chars,
                               const QString& text) {
        // The cleared document already holds one empty block, so the first paragraph takes it
        // over. Later ones insert new blocks, and no blank block is left at the top.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(chars);
        } else {
            cursor.insertBlock(block, chars);
        }
        first = false;
        // A line break inside the text starts a new paragraph of the same kind.
        cursor.insertText(text, chars);
    };
    for (const engine::DescriptionEntry& entry : entries) {
        QString text = QString::fromStdString(entry.text);
        if (entry.kind == engine::DescriptionEntry::Kind::Title) {
            paragraph(title, bold, text);
            // An empty plain paragraph follows each title, leaving a gap before its lines.
            paragraph(line, plain, QString());
        } else {
            // The paragraph's own end takes the place of a final line break.
            if (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            paragraph(line, plain, text);
        }
    }
}

} // namespace cyclora::dayinfo

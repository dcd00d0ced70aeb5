/*
 * Builds a QFont from a font description by parsing it over the fields of the default font. Any
 * field the description does not set keeps the default font's value.
 */
#include "platform/qt_font.h"

#include "engine/font_spec.h"

#include <QStringList>

namespace cyclora::platform {

namespace {

engine::FontSpec fieldsOf(const QFont& font) {
    engine::FontSpec fields;
    fields.face = font.family().toStdString();
    // pointSize() is -1 for a font sized in pixels, and 8 is used then.
    fields.size = font.pointSize() > 0 ? font.pointSize() : 8;
    fields.bold = font.bold();
    fields.italic = font.italic();
    fields.underline = font.underline();
    fields.strikeOut = font.strikeOut();
    return fields;
}

} // namespace

QFont fontFromDescription(std::string_view description, const QFont& defaultFont) {
    const engine::FontSpec fallback = fieldsOf(defaultFont);
    engine::FontSpec fields = fallback;
    parseFontSpec(description, fields, fallback);
    // When no field changed there is nothing to apply, so the default font comes back unchanged,
    // with its own families and style hint.
    if (fields == fallback)
        return defaultFont;
    QFont font(defaultFont);
    // The named face first; where the desktop has none of that name, its sans-serif face.
    font.setFamilies(
        QStringList{QString::fromStdString(fields.face), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    if (fields.size > 0)
        font.setPointSize(fields.size);
    font.setBold(fields.bold);
    font.setItalic(fields.italic);
    font.setUnderline(fields.underline);
    font.setStrikeOut(fields.strikeOut);
    return font;
}

} // namespace cyclora::platform

#include "platform/qt_font.h"

#include "engine/font_spec.h"

#include <QStringList>

namespace cyclora::platform {

namespace {

engine::FontSpec specOf(const QFont& font) {
    engine::FontSpec spec;
    spec.face = font.family().toStdString();
    spec.size = font.pointSize() > 0 ? font.pointSize() : 8;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}

} // namespace

QFont fontFromDescription(std::string_view description, const QFont& defaultFont) {
    const engine::FontSpec fallback = specOf(defaultFont);
    engine::FontSpec spec = fallback;
    parseFontSpec(description, spec, fallback);
    if (spec == fallback)
        return defaultFont;
    QFont font(defaultFont);
    // The named face first; where the desktop has none of that name, its sans-serif face.
    font.setFamilies(QStringList{QString::fromStdString(spec.face), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    if (spec.size > 0)
        font.setPointSize(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    return font;
}

} // namespace cyclora::platform

/*
 * Converts chart attributes to and from their "colour,style,width" text and builds defaults from
 * the engine's rhythm table. Parsing reads the text from left to right, one comma-ended field at a
 * time, and stores each field as soon as it decodes, so a later failure leaves the earlier fields
 * changed.
 */
#include "appearance/chart_attributes.h"

#include "engine/decimal.h"

#include <optional>

namespace cyclora::appearance {

namespace {

// The text goes through UTF-8 to the engine's decimal parser; an empty optional means the field
// did not decode.
std::optional<std::int32_t> toInteger(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    return engine::parseDecimal(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

QString attributeValueName(int rhythm) {
    return QString::fromLatin1(attributeValueNames.at(static_cast<std::size_t>(rhythm)));
}

// The table holds 0xRRGGBB, and the red and blue bytes are swapped into 0x00BBGGRR. Example:
// 0xFF8000 gives red 0xFF, green 0x80 and blue 0, so the result is 0x0080FF.
std::int32_t defaultColour(int rhythm) {
    const std::uint32_t rgb =
        engine::rhythmTable.at(static_cast<std::size_t>(rhythm)).defaultColour;
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

void setDefaultAttributes(ChartAttributes& attributes) {
    for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm)
        attributes[static_cast<std::size_t>(rhythm)] = {defaultColour(rhythm), Solid, 1};
}

ChartAttributes defaultAttributes() {
    ChartAttributes attributes;
    setDefaultAttributes(attributes);
    return attributes;
}

QString formatAttribute(const ChartAttribute& attribute) {
    return QStringLiteral("%1,%2,%3")
        .arg(attribute.colour)
        .arg(static_cast<int>(attribute.style))
        .arg(attribute.width);
}

bool parseAttribute(const QString& text, ChartAttribute& attribute) {
    QStringView rest(text);

    qsizetype comma = rest.indexOf(u',');
    if (comma < 0)
        return false;
    const std::optional<std::int32_t> colour = toInteger(rest.left(comma));
    if (!colour)
        return false;
    attribute.colour = *colour;
    rest = rest.mid(comma + 1);

    comma = rest.indexOf(u',');
    if (comma < 0)
        return false;
    const std::optional<std::int32_t> style = toInteger(rest.left(comma));
    if (!style)
        return false;
    // Only the low byte counts. For example, 258 (0x102) gives 2, Dot, while 261 (0x105) gives 5,
    // which is not below lineStyleCount and becomes Solid.
    const auto lowByte = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*style) & 0xFF);
    attribute.style = lowByte < lineStyleCount ? lowByte : std::uint8_t{Solid};
    rest = rest.mid(comma + 1);

    // The third field runs to the end of the text. A decoded width of 0 or 4 still succeeds but is
    // stored as 1.
    const std::optional<std::int32_t> width = toInteger(rest);
    if (!width)
        return false;
    attribute.width = (*width < 1 || *width > 3) ? 1 : *width;
    return true;
}

ChartAttribute attributeFromText(const QString& text, int rhythm) {
    ChartAttribute attribute;
    // On failure, only the colour is reset; style and width keep whatever the parse stored or
    // their fresh values.
    if (!parseAttribute(text, attribute))
        attribute.colour = defaultColour(rhythm);
    return attribute;
}

} // namespace cyclora::appearance

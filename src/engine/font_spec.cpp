/*
 * Parses the comma-separated font description. The face, size and colour are taken off the front
 * by takeField, then the remaining seven characters are read as four style digits at even
 * positions. A missing field or a wrong tail length replaces the whole FontSpec with the default,
 * while a non-numeric size or colour throws FontSpecError at once.
 */
#include "engine/font_spec.h"

#include "engine/decimal.h"

namespace cyclora::engine {

FontSpecError::FontSpecError(const std::string& field)
    : std::runtime_error("'" + field + "' is not a valid integer value") {}

namespace {

// Takes the text before the next comma off rest; empty when there is no comma.
std::optional<std::string_view> takeField(std::string_view& rest) {
    // The style tail carries no trailing comma, so it never comes out as a field and stays behind
    // in rest.
    const auto comma = rest.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return field;
}

std::int32_t toInt(std::string_view field) {
    const auto value = parseDecimal(field);
    if (!value)
        throw FontSpecError(std::string(field));
    return *value;
}

} // namespace

void parseFontSpec(std::string_view text, FontSpec& font, const FontSpec& defaultFont) {
    bool ok = true;
    std::string_view rest = text;
    font.bold = font.italic = font.underline = font.strikeOut = false;
    if (const auto face = takeField(rest))
        font.face = std::string(*face);
    else
        ok = false;
    if (const auto size = takeField(rest))
        font.size = toInt(*size);
    else
        ok = false;
    if (const auto colour = takeField(rest))
        font.colour = toInt(*colour);
    else
        ok = false;
    // Example: for "MS Sans Serif,8,0,1,0,0,0", rest is "1,0,0,0", so only bold is set. Only '1'
    // counts, and the characters between the digits go unchecked.
    if (rest.size() == 7) {
        font.bold = rest[0] == '1';
        font.italic = rest[2] == '1';
        font.underline = rest[4] == '1';
        font.strikeOut = rest[6] == '1';
    } else {
        ok = false;
    }
    // Once any part fails, even a face that parsed well is discarded.
    if (!ok)
        font = defaultFont;
}

} // namespace cyclora::engine

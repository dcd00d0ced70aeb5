#pragma once
// The compact font description strings ("MS Sans Serif,8,0,0,0,0,0"): face, size, colour and the
// four style digits bold, italic, underline, strike-out. The windows turn a FontSpec into a QFont.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cyclora::engine {

struct FontSpec {
    std::string face;
    int size = 8;
    std::int32_t colour = 0; // Windows colour number, 0x00BBGGRR; 0 is black
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A size or colour field that is present but not a number.
class FontSpecError : public std::runtime_error {
public:
    explicit FontSpecError(const std::string& field);
};

// Sets font from text; a malformed text leaves font a copy of defaultFont. A non-numeric size or
// colour field throws FontSpecError.
void parseFontSpec(std::string_view text, FontSpec& font, const FontSpec& defaultFont);

} // namespace cyclora::engine

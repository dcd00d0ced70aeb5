// Font descriptions as stored: a malformed text gives the default font or FontSpecError.
#include "engine/font_spec.h"

#include <cstdint>
#include <string_view>

using namespace cyclora::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FontSpec defaultFont{"MS Sans Serif", 8, 0, false, false, false, false};
    FontSpec font;
    try {
        parseFontSpec(text, font, defaultFont);
    } catch (const FontSpecError&) {
        // A size or colour that is no number: reported to the caller, as intended.
    }
    return 0;
}

/*
 * parseFontSpec reads seven comma-separated fields, name, size, colour and four 0/1 flags, into
 * the given FontSpec. Any other field count, a trailing comma included, replaces the target with
 * the default font, while a size or colour that is not a number throws FontSpecError.
 */
#include "engine/font_spec.h"

#include <gtest/gtest.h>

using namespace cyclora::engine;

namespace {
const FontSpec defaultFont{"Sans", 9, 0, false, false, false, false};
}

TEST(FontSpec, ParsesAllFields) {
    FontSpec font;
    parseFontSpec("MS Sans Serif,8,0,1,0,0,0", font, defaultFont);
    EXPECT_EQ(font, (FontSpec{"MS Sans Serif", 8, 0, true, false, false, false}));
    parseFontSpec("Arial,12,255,0,1,1,1", font, defaultFont);
    EXPECT_EQ(font, (FontSpec{"Arial", 12, 255, false, true, true, true}));
}

TEST(FontSpec, MalformedTextsGiveTheDefaultFont) {
    for (const char* text : {"MS Sans Serif,8,0,1,0,0", "MS Sans Serif,8,0,1,0,0,0,", "", "Arial",
                             "Arial,8", "Arial,8,0"}) {
        // Every field starts away from the default, so a partial reset would show.
        FontSpec font{"Other", 20, 5, true, true, true, true};
        parseFontSpec(text, font, defaultFont);
        EXPECT_EQ(font, defaultFont) << text;
    }
}

TEST(FontSpec, NonNumericSizeOrColourRaises) {
    FontSpec font;
    EXPECT_THROW(parseFontSpec("Arial,big,0,0,0,0,0", font, defaultFont), FontSpecError);
    EXPECT_THROW(parseFontSpec("Arial,8,red,0,0,0,0", font, defaultFont), FontSpecError);
}

// Chart attributes: defaults, the stored text form and how a damaged text is read.
#include "appearance/chart_attributes.h"

#include <gtest/gtest.h>

using namespace cyclora::appearance;

// Each of the ten rhythms defaults to its colour from the table, style Solid and width 1.
TEST(ChartAttributes, DefaultsAreTheRhythmColoursSolidWidthOne) {
    const std::int32_t colours[] = {255, 32768, 16711680, 16711935, 8388608,
                                    128, 32768, 8388736,  32896,    8421376};
    const char* names[] = {"PhAttrib", "EmAttrib", "IntlAttrib", "IntvAttrib", "WsAttrib",
                           "MaAttrib", "PaAttrib", "AeAttrib",   "AwAttrib",   "SpAttrib"};
    ChartAttributes attributes; // fresh: black
    setDefaultAttributes(attributes);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(attributes[i], (ChartAttribute{colours[i], Solid, 1})) << i;
        EXPECT_EQ(defaultColour(i), colours[i]) << i;
        EXPECT_EQ(attributeValueName(i), QString::fromLatin1(names[i]));
    }
    EXPECT_EQ(defaultAttributes(), attributes);
    // The stored text is "colour,style,width" in decimal, so Solid is written as 0.
    EXPECT_EQ(formatAttribute(attributes[0]), QStringLiteral("255,0,1"));
}

TEST(ChartAttributes, FormatThenParseGivesTheSameAttribute) {
    // The round trip covers a negative colour and the largest 32-bit colour.
    for (const ChartAttribute a : {ChartAttribute{-1, DashDotDot, 3}, ChartAttribute{0, Dash, 2},
                                   ChartAttribute{2147483647, Dot, 1}}) {
        ChartAttribute back;
        EXPECT_TRUE(parseAttribute(formatAttribute(a), back)) << formatAttribute(a).toStdString();
        EXPECT_EQ(back, a);
    }
    // This shows DashDot written as style 3.
    EXPECT_EQ(formatAttribute({-16, DashDot, 2}), QStringLiteral("-16,3,2"));
}

TEST(ChartAttributes, StoredTextsAsReadForARhythm) {
    struct Case {
        const char* text;
        bool parsed;         // what parseAttribute reports
        std::int32_t colour; // -1: the rhythm's default
        int style;
        int width;
    };
    // Successful reads put an out-of-range style (7, or -1) to Solid and an out-of-range width (0
    // or 9) to 1; 258 keeps its low 8 bits, 2, which is Dot. Failed reads go back to the rhythm's
    // default colour and width 1, but they keep a style read before the failure whenever a third
    // field follows. That is why "123,4," gives DashDotDot while "123,4" gives Solid.
    const Case cases[] = {
        {"255,0,1", true, 255, Solid, 1},
        {"255,7,1", true, 255, Solid, 1},
        {"255,2,0", true, 255, Dot, 1},
        {"255,2,9", true, 255, Dot, 1},
        {"255,-1,2", true, 255, Solid, 2},
        {"255,258,3", true, 255, Dot, 3}, // only the low 8 bits of the style count
        {"abc,2,2", false, -1, Solid, 1},
        {"", false, -1, Solid, 1},
        {"123,1,x", false, -1, Dash, 1},
        {"123;1;2", false, -1, Solid, 1},
        {"123,4", false, -1, Solid, 1},
        {"123,4,", false, -1, DashDotDot, 1},
        {"123,3,2,1", false, -1, DashDot, 1},
        {"99999999999,1,2", false, -1, Solid, 1},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        ChartAttribute parsed;
        EXPECT_EQ(parseAttribute(text, parsed), c.parsed) << c.text;
        // Every text is read for the Intellectual rhythm; a failed read takes that rhythm's
        // default colour.
        const ChartAttribute read = attributeFromText(text, cyclora::engine::Intellectual);
        const std::int32_t colour =
            c.colour == -1 ? defaultColour(cyclora::engine::Intellectual) : c.colour;
        EXPECT_EQ(read, (ChartAttribute{colour, static_cast<std::uint8_t>(c.style), c.width}))
            << c.text;
    }
}

TEST(ChartAttributes, AFailedParseKeepsWhatItHadSet) {
    ChartAttribute attribute{7, Dot, 3};
    // Parsing stops at "x" after writing colour 123 and style Dash; the width of 3 is left
    // untouched.
    EXPECT_FALSE(parseAttribute(QStringLiteral("123,1,x"), attribute));
    EXPECT_EQ(attribute, (ChartAttribute{123, Dash, 3}));
}

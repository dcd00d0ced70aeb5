// Contrast ratios, the lifting of colours on the dark background, the chart and window colours
// of both schemes, the colour-blind-safe preset and the night colours of the help pages.
#include "appearance/colour_blind_safe.h"
#include "appearance/colour_contrast.h"
#include "appearance/colour_scheme.h"
#include "appearance/dark_page.h"
#include "appearance/rhythm_pen.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace cyclora::appearance;

namespace {

// c makes a QColor from a "#rrggbb" text; n gives a colour's name for the failure messages.
QColor c(const char* name) { return QColor(QString::fromLatin1(name)); }
std::string n(const QColor& colour) { return colour.name().toStdString(); }

} // namespace

TEST(ColourContrast, RatiosOfKnownPairs) {
    struct Case {
        const char* a;
        const char* b;
        double ratio;
    };
    // Values as the accessibility guidelines' formula gives them.
    const Case cases[] = {
        {"#000000", "#ffffff", 21.0},  {"#ffffff", "#000000", 21.0}, {"#777777", "#777777", 1.0},
        {"#777777", "#ffffff", 4.48},  {"#767676", "#ffffff", 4.54}, {"#0000ff", "#ffffff", 8.59},
        {"#ff0000", "#ffffff", 4.00},  {"#008000", "#ffffff", 5.14}, {"#808080", "#ffffff", 3.95},
        {"#ffff00", "#000000", 19.56}, {"#e69f00", "#ffffff", 2.25}, {"#000080", "#000000", 1.31},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(contrastRatio(c(k.a), c(k.b)), k.ratio, 0.01) << k.a << " on " << k.b;
    // The luminance runs from 0 for black to 1 for white.
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
}

TEST(ColourContrast, LiftingReachesTheRatioAndKeepsColoursThatHaveIt) {
    const QColor dark = chartColours(ColourScheme::Dark).background;
    struct Case {
        const char* colour;
        const char* background;
        double minimum;
    };
    // The cases include a colour equal to its background and white on white. Since no colour is
    // lighter than white, lifting must be able to darken a colour as well as brighten it.
    const Case cases[] = {
        {"#000000", "#1b1e24", 3.0}, {"#000080", "#1b1e24", 3.0}, {"#800000", "#1b1e24", 4.5},
        {"#0000ff", "#1b1e24", 3.0}, {"#ffff00", "#ffffff", 3.0}, {"#e69f00", "#ffffff", 4.5},
        {"#1b1e24", "#1b1e24", 3.0}, {"#ffffff", "#ffffff", 3.0},
    };
    for (const Case& k : cases) {
        const QColor lifted = liftToContrast(c(k.colour), c(k.background), k.minimum);
        EXPECT_GE(contrastRatio(lifted, c(k.background)), k.minimum) << k.colour << " " << n(lifted);
    }
    // Bright enough already: unchanged.
    EXPECT_EQ(liftToContrast(c("#e69f00"), dark, 3.0), c("#e69f00"));
    EXPECT_EQ(liftToContrast(c("#0000ff"), c("#ffffff"), 4.5), c("#0000ff"));
    // Navy lifted on the dark background stays blue rather than turning grey.
    const QColor navy = liftToContrast(c("#000080"), dark, 3.0);
    // The blue channel must be more than 40 above the red one after lifting, so the lifted colour
    // keeps its blue hue.
    EXPECT_GT(navy.blue(), navy.red() + 40) << n(navy);
}

// Texts and lines of each scheme against what they stand on: 4.5:1 for texts and the grid,
// 3:1 for the day bars. The light chart keeps the colours the program always drew.
TEST(ColourScheme, ChartAndWindowColoursStandOut) {
    const ChartColours& d = chartColours(ColourScheme::Dark);
    const QPalette p = darkWindowPalette();
    struct Pair {
        const char* what;
        QColor front;
        QColor back;
        double minimum;
    };
    // Each pair is a foreground and what it is drawn on in the dark scheme: the chart's texts,
    // grid, Sunday marks and day bars, and the window palette's texts, selections, tool tips and
    // links.
    const Pair pairs[] = {
        {"chart text", d.text, d.background, 4.5},
        {"chart grid", d.grid, d.background, 4.5},
        {"Sunday", d.sunday, d.background, 4.5},
        {"text on the calculation date", d.text, d.todayColumn, 4.5},
        {"Sunday on the calculation date", d.sunday, d.todayColumn, 4.5},
        {"critical mark", d.criticalMark, d.nameBackdrop, 4.5},
        {"bar >= 75", d.bars[0], d.background, 3.0},
        {"bar >= 50", d.bars[1], d.background, 3.0},
        {"bar >= 25", d.bars[2], d.background, 3.0},
        {"bar < 25", d.bars[3], d.background, 3.0},
        {"bar outline", d.barOutline, d.background, 3.0},
        {"window text", p.color(QPalette::WindowText), p.color(QPalette::Window), 4.5},
        {"text", p.color(QPalette::Text), p.color(QPalette::Base), 4.5},
        {"button text", p.color(QPalette::ButtonText), p.color(QPalette::Button), 4.5},
        {"selected text", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight), 4.5},
        {"tool tip", p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase), 4.5},
        {"link", p.color(QPalette::Link), p.color(QPalette::Base), 4.5},
        {"link on window", p.color(QPalette::Link), p.color(QPalette::Window), 4.5},
    };
    for (const Pair& pair : pairs)
        EXPECT_GE(contrastRatio(pair.front, pair.back), pair.minimum)
            << pair.what << ": " << n(pair.front) << " on " << n(pair.back) << " "
            << contrastRatio(pair.front, pair.back);

    // The light chart is checked for exact colours rather than ratios.
    const ChartColours& l = chartColours(ColourScheme::Light);
    EXPECT_EQ(l.background, QColor(Qt::white));
    EXPECT_EQ(l.grid, c("#808080"));
    EXPECT_EQ(l.todayColumn, c("#c0c0c0"));
    EXPECT_EQ(l.bars, (std::array{c("#00ff00"), c("#008000"), c("#800000"), c("#ff0000")}));
}

TEST(ColourScheme, CurvesKeepTheirColoursLightAndStandOutDark) {
    // The curves checked are every default attribute, each of the preset colours and white.
    ChartAttributes every = defaultAttributes();
    std::vector<ChartAttribute> attributes(every.begin(), every.end());
    for (std::int32_t colour : okabeItoColours)
        attributes.push_back({colour, Solid, 1});
    attributes.push_back({0x00FFFFFF, Solid, 1}); // white
    const ChartColours& dark = chartColours(ColourScheme::Dark);
    for (const ChartAttribute& a : attributes) {
        // windowsColour turns a stored integer colour into the QColor it is drawn with.
        const QColor stored = windowsColour(a.colour);
        // In the light scheme the stored colour is used unchanged. In the dark scheme a curve must
        // reach 3:1 on the background, and its name 4.5:1 on the name backdrop.
        EXPECT_EQ(rhythmColour(a, ColourScheme::Light), stored) << n(stored);
        // rhythmPen without a scheme gives the stored colour, the same as the light scheme.
        EXPECT_EQ(rhythmPen(a).color(), stored) << n(stored);
        EXPECT_GE(contrastRatio(rhythmColour(a, ColourScheme::Dark), dark.background), 3.0)
            << n(stored);
        EXPECT_GE(contrastRatio(rhythmNameColour(a, ColourScheme::Dark), dark.nameBackdrop), 4.5)
            << n(stored);
        EXPECT_EQ(rhythmPen(a, ColourScheme::Dark).color(), rhythmColour(a, ColourScheme::Dark));
    }
}

TEST(ColourScheme, TheChoiceAndTheDesktop) {
    struct Case {
        int stored;
        bool desktopDark;
        ColourScheme scheme;
    };
    // A stored 0 follows the desktop, and 1 gives Light with either desktop. 2 gives Dark with
    // either desktop, 3 gives Dark with a dark desktop (the only case checked), and -1 falls back
    // to following the desktop.
    const Case cases[] = {
        {0, false, ColourScheme::Light}, {0, true, ColourScheme::Dark},
        {1, true, ColourScheme::Light},  {1, false, ColourScheme::Light},
        {2, false, ColourScheme::Dark},  {2, true, ColourScheme::Dark},
        {3, true, ColourScheme::Dark},   {-1, false, ColourScheme::Light}, // out of range: System
    };
    for (const Case& k : cases)
        EXPECT_EQ(chosenScheme(schemeChoiceFromNumber(k.stored), k.desktopDark), k.scheme)
            << k.stored << " " << k.desktopDark;
}

TEST(ColourBlindSafe, EveryRhythmInAnOkabeItoColourAndNoTwoOfAPageAlike) {
    const ChartAttributes preset = colourBlindSafeAttributes();
    const QList<QColor> set = {c("#E69F00"), c("#56B4E9"), c("#009E73"), c("#F0E442"),
                               c("#0072B2"), c("#D55E00"), c("#CC79A7"), c("#000000")};
    // okabeItoColours must give these eight colours in this order.
    for (std::size_t i = 0; i < okabeItoColours.size(); ++i)
        EXPECT_EQ(windowsColour(okabeItoColours[i]), set[static_cast<qsizetype>(i)]) << i;
    // The pages are rhythm index ranges [0,4), [4,7) and [7,10). Within a page no two rhythms
    // share a colour or a style, so the curves drawn together can be told apart.
    const std::pair<int, int> pages[] = {{0, 4}, {4, 7}, {7, 10}};
    for (const auto& [first, end] : pages) {
        for (int r = first; r < end; ++r) {
            const ChartAttribute& a = preset[static_cast<std::size_t>(r)];
            EXPECT_TRUE(set.contains(windowsColour(a.colour))) << r;
            EXPECT_GE(a.width, 1);
            EXPECT_LE(a.width, 3);
            for (int other = first; other < r; ++other) {
                const ChartAttribute& b = preset[static_cast<std::size_t>(other)];
                EXPECT_NE(a.colour, b.colour) << r << " " << other;
                EXPECT_NE(a.style, b.style) << r << " " << other;
            }
        }
    }
    EXPECT_TRUE(usesColourBlindSafeColours(preset));
    EXPECT_FALSE(usesColourBlindSafeColours(defaultAttributes()));
    // Changing one rhythm's colour to 255 is enough for the preset check to fail.
    ChartAttributes oneChanged = preset;
    oneChanged[3].colour = 255;
    EXPECT_FALSE(usesColourBlindSafeColours(oneChanged));
}

TEST(DarkPage, ColoursOfAPageBecomeNightColours) {
    // Text colours are checked against the lightest night background and must reach 4.5:1 on it.
    const QColor lightestNight(0x2B, 0x2D, 0x31);
    struct Case {
        const char* text;
        bool background;
    };
    const Case cases[] = {
        {"body { color: #1e2733; }", false},
        {"h1 { color: #1d52bd; }", false},
        {"<font color=\"#000080\">Wisdom</font>", false},
        {"<font color=\"#FF00FF\">Intuitive</font>", false},
        {"body { background-color: #ffffff; }", true},
        {"th { background-color: #dfe5ec; text-align: left; }", true},
        {"pre { background: #f1f4f8; }", true},
        {"<body bgcolor=\"#FFFFFF\">", true},
    };
    // The check takes the first six-digit hex colour in the converted text.
    static const QRegularExpression hex(QStringLiteral("#([0-9a-fA-F]{6})"));
    for (const Case& k : cases) {
        const QString night = nightColours(QString::fromLatin1(k.text));
        const QRegularExpressionMatch m = hex.match(night);
        ASSERT_TRUE(m.hasMatch()) << k.text;
        const QColor colour(m.captured(0));
        if (k.background)
            EXPECT_LT(relativeLuminance(colour), 0.05) << k.text << " " << n(colour);
        else
            EXPECT_GE(contrastRatio(colour, lightestNight), 4.5) << k.text << " " << n(colour);
        // Only the colour changes.
        QString back = night;
        // Both texts get their colour replaced by a seven-character placeholder ("#" and six
        // digits). If the results are equal, nothing but the colour was changed.
        back.replace(m.capturedStart(0), 7, QStringLiteral("#XXXXXX"));
        QString before = QString::fromLatin1(k.text);
        before.replace(hex, QStringLiteral("#XXXXXX"));
        EXPECT_EQ(back, before);
    }
    // Neither "#12" nor "#1234567" is taken as a colour, so the text comes back unchanged.
    EXPECT_EQ(nightColours(QStringLiteral("no colours, #12 or #1234567")),
              QStringLiteral("no colours, #12 or #1234567"));
}

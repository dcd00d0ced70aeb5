// The day table painter before the first activation, the description panel's paragraphs, and the
// fonts from their descriptions.
#include "artwork/artwork.h"
#include "engine/date.h"
#include "platform/qt_font.h"
#include "windows/day_info/day_table_painter.h"
#include "windows/day_info/description_text.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Starts from black, so any area the painter leaves alone shows up as black in comparisons.
QImage painted(const dayinfo::DayTableInput& input) {
    QImage image(297, 309, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    dayinfo::paintDayTable(painter, image.size(), input);
    return image;
}

} // namespace

// With no view set, the painter draws only the background; each of the three families draws a
// table on top of it.
TEST(DayTablePainter, BeforeTheFirstActivationOnlyTheBackground) {
    const appearance::ChartAttributes attributes = appearance::defaultAttributes();
    const QList<QIcon> icons = artwork::smallWeatherIcons();
    dayinfo::DayTableInput input;
    input.shownDate = *engine::makeDate(1970, 3, 7);
    // Shown day and birth are the same day, so every view has a table to draw.
    input.birthDate = input.shownDate;
    input.personName = s("Anna");
    input.attributes = &attributes;
    input.smallWeather = &icons;
    // The landscape at the table's own size, so drawing it at 0,0 covers the whole image.
    input.background = artwork::landscapeImage(QSize(297, 309), 1.0);

    QImage background(297, 309, QImage::Format_RGB32);
    QPainter(&background).drawPixmap(0, 0, input.background);
    EXPECT_EQ(painted(input), background);

    for (const engine::RhythmFamily view :
         {engine::RhythmFamily::Primary, engine::RhythmFamily::Secondary,
          engine::RhythmFamily::IChing}) {
        input.view = view;
        EXPECT_NE(painted(input), background) << static_cast<int>(view);
    }
}

// From the expected list: each title is followed by an empty paragraph, a leading newline in a
// line gives an empty paragraph before it, and a trailing newline only ends the paragraph.
TEST(DescriptionText, TitlesCentredAndBoldLinesIndented) {
    using Entry = engine::DescriptionEntry;
    const std::vector<Entry> entries{
        {Entry::Kind::Title, "+ + + +"},
        {Entry::Kind::Line, "The day is great."},
        {Entry::Kind::Line, "\nPhysical state: Positive \n"},
        {Entry::Kind::Line, "Emotional state: Positive \n"},
        {Entry::Kind::Title, "Physical maximum"},
        {Entry::Kind::Line, "Strong. \n"},
    };
    QTextDocument document;
    dayinfo::writeDescription(document, entries, 11);
    struct Paragraph {
        const char* text;
        bool title;
    };
    const Paragraph expected[] = {
        {"+ + + +", true},
        {"", false},
        {"The day is great.", false},
        {"", false},
        {"Physical state: Positive ", false},
        {"Emotional state: Positive ", false},
        {"Physical maximum", true},
        {"", false},
        {"Strong. ", false},
    };
    // Asserted before the walk, so block.next() never runs past the last block.
    ASSERT_EQ(document.blockCount(), static_cast<int>(std::size(expected)));
    QTextBlock block = document.begin();
    for (const Paragraph& p : expected) {
        EXPECT_EQ(block.text(), s(p.text));
        if (p.title) {
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold) << p.text;
        } else if (!block.text().isEmpty()) {
            EXPECT_EQ(block.blockFormat().textIndent(), 5) << p.text;
            EXPECT_EQ(block.blockFormat().rightMargin(), 5) << p.text;
            EXPECT_NE(block.begin().fragment().charFormat().fontWeight(), QFont::Bold) << p.text;
        }
        block = block.next();
    }
    // The third argument, 11, becomes the document's default point size.
    EXPECT_EQ(document.defaultFont().pointSize(), 11);
}

TEST(FontDescription, NamedFaceSizeAndStyleOrTheDefault) {
    QFont fallback(s("Sans Serif"), 9);
    fallback.setItalic(true);
    // The description is face, size and flags separated by commas; in these two cases, only the
    // fourth field differs, and 1 there gives a bold font.
    const QFont bold = platform::fontFromDescription("MS Sans Serif,8,0,1,0,0,0", fallback);
    EXPECT_EQ(bold.families().value(0), s("MS Sans Serif"));
    EXPECT_EQ(bold.pointSize(), 8);
    EXPECT_TRUE(bold.bold());
    // Not italic although the fallback is: a parsed font takes nothing from the default.
    EXPECT_FALSE(bold.italic());
    const QFont regular = platform::fontFromDescription("MS Sans Serif,8,0,0,0,0,0", fallback);
    EXPECT_FALSE(regular.bold());
    // The rest five characters long instead of seven: the default font, whole.
    EXPECT_EQ(platform::fontFromDescription("MS Sans Serif,8,0,1,0,0", fallback), fallback);
    // A description that cannot be split gives the default font unchanged.
    EXPECT_EQ(platform::fontFromDescription("no commas", fallback), fallback);
}

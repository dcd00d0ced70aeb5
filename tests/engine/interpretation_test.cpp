/*
 * Checks the fixed interpretation texts and describeDay, which turns a DayRecord into title and
 * line entries. dayDescriptions holds three variants for each of 16 state keys at key * 3 +
 * variant; describeDay picks the variant from a RandomSource draw, avoids repeating the remembered
 * variant on the same key, and writes the shown key and variant back through its reference
 * arguments. After the sign title, the description and four state lines it adds a critical warning
 * and extreme notes. ScriptedRandom supplies fixed draws so each choice can be traced by hand.
 */
#include "day_records.h"
#include "engine/interpretation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace cyclora::engine;

namespace {

using Entry = DescriptionEntry;
using Entries = std::vector<Entry>;

// Shorthands that build entries of each kind, so whole entry lists can be compared at once.
Entry Title(std::string_view text) { return {Entry::Kind::Title, std::string(text)}; }
Entry Line(std::string_view text) { return {Entry::Kind::Line, std::string(text)}; }

// Pairs an index into dayDescriptions with the sentence that text must begin with.
struct Opening {
    std::size_t index;
    std::string_view text;
};

// Every description opens with this exact sentence; the rest of the paragraph is free.
const Opening descriptionOpenings[] = {
    {0, "Do not get involved in anything."},
    {1, "This day is unsuccessful and disorderly."},
    {2, "It is not necessary to wait for troubles."},
    {3, "Conflicts and failure are possible on this day, in business as well as in personal life."},
    {4,
     "This day is bound to bring not just failures, but also an incapability to realize plans or "
     "ideas that could bring success in the future."},
    {6, "This is a good day for professional development, reading and learning."},
    {7, "Increased intellectual activity brings original ideas."},
    {8, "The best occupation is to analyse the state of affairs, to have a look back to the past."},
    {9, "This day is favorable for solving problems because of your sharp intuition, creativity, "
        "consciousness, and mental well-being."},
    {10, "You have an intensified intuition."},
    {12,
     "You are enthusiastic and inspiring to those around you, despite an obvious lack of energy "
     "and physical strength."},
    {13, "Your positive emotions will draw the attention of others to you."},
    {14, "Your soul longs for the beauty and self-realization, but wits and body are passive."},
    {15, "Today you are increasingly sensitive to the feelings and interests of others."},
    {16, "Today you will be in a romantic mood."},
    {18, "This day is characterized by emotional stability, which contributes to serious-minded "
         "work."},
    {19, "You have positive thinking, intellectual optimism, and interest in education."},
    {20, "You'd better have negotiations by the phone, i.e. work which requires thinking and "
         "reaction without making physical efforts."},
    {21, "Ease in communication and valuable creative and business ideas will help you make "
         "decisions and reach agreements."},
    {22, "Strong intellectual activity and intuition contribute to successful solutions of various "
         "tasks."},
    {24, "Your ability to view the reality objectively is diminished today."},
    {25, "This is not a favorable day for taking exams, attending important lectures, or for any "
         "other intellectual activity."},
    {26, "The physical strengths are rising."},
    {27, "Today you intend to speak honestly and directly."},
    {28, "Your energy is easily perceived today."},
    {30, "On this day it is easy to think and to memorize, and your mental perception is sharp."},
    {31, "Work, work, and nothing but work."},
    {32, "It's not time to begin serious work."},
    {33, "Understanding people's psychology will give you a great opportunity for successful "
         "business and new beginnings."},
    {34, "It's a fair day to be successful in business."},
    {36,
     "Your high spirits and emotional lift do not go well with the decrease of the intellectual "
     "activity, so do not hurry to make decisions."},
    {37, "This is an excellent time for rest and everything related to it."},
    {38, "You want to be active, but it is difficult not to get lost in a varying situation."},
    {39,
     "This is a day of psychological and spiritual evolution and active subconscious activity."},
    {40, "Creative thinking is strong and you can clearly see the meaning of things."},
    {42, "On this day you can realize many of your creative initiatives, projects, and former "
         "plans."},
    {43, "It's a good day to solve many problems."},
    {44, "You are in a good shape."},
    {45, "The day is great."},
    {46, "Everything is going your way."},
};

// Opening sentences of extremeTexts, indexed like extremeTexts and extremeTitles.
const std::string_view extremeOpenings[12] = {
    "Intellectual maximum and Emotional minimum. The situation is stressful for women: "
    "personality splits apart",
    "Emotional maximum and Intellectual minimum. The situation is critical for men.",
    "It is the time to sum up the certain period (6 - 12 months) or even the whole life.",
    "This period can be called rainy days or period of failures.",
    "The physical minimum causes decrease of physical and sexual activities, fatigue, increases "
    "the probability of falling ill.",
    "The emotional minimum has the following features: decline of desires, depression, a kind of "
    "slowing down, apathy and irritability (usually women are victims).",
    "The intellectual minimum is characterized by the cut of mental activity, thinking and memory "
    "impairment.",
    "An intuitive minimum is a losing of the sixth sense.",
    "The physical maximum is the best period for physical activity, there is abundance of "
    "strengths, hard work does not exhaust, sexual activity is high.",
    "The emotional maximum causes the sense of completeness of life, an elation, desire to act, "
    "create and love.",
    "The intellectual maximum allows to solve the most difficult tasks and even to create "
    "something "
    "new.",
    "An intuitive maximum is the best period for spiritual development.",
};

// Each text must be one paragraph: it starts with the opening, goes past it, has 150 to 480
// characters, no newline and no double blank.
void expectParagraph(std::string_view text, std::string_view opening, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(text.starts_with(opening)) << text;
    EXPECT_GT(text.size(), opening.size()) << "only the opening sentence";
    EXPECT_GE(text.size(), 150u);
    EXPECT_LE(text.size(), 480u);
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
    EXPECT_EQ(text.find("  "), std::string_view::npos) << "double blank";
}

// Sentences end at '.', '?', '!' or ';' followed by a blank, or at the end of the text.
std::vector<std::string> sentencesOf(std::string_view text) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    // A terminator counts only before a blank or at the very end, so "i.e." splits after its
    // second dot but not after its first.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool end = std::string_view(".?!;").find(text[i]) != std::string_view::npos &&
                         (i + 1 == text.size() || text[i + 1] == ' ');
        if (end) {
            sentences.emplace_back(text.substr(start, i + 1 - start));
            // i + 2 skips the blank after the terminator; after a terminator in the last position
            // start passes the end, so no empty sentence is added.
            start = i + 2;
        }
    }
    // Text after the last terminator is kept as a final sentence.
    if (start < text.size())
        sentences.emplace_back(text.substr(start));
    return sentences;
}

} // namespace

TEST(InterpretationTexts, DescriptionsOpenWithTheirSentenceAndFitOneParagraph) {
    // Eight of the 48 slots are not listed: the third variants of the odd keys, which repeat
    // another text.
    ASSERT_EQ(std::size(descriptionOpenings), 40u);
    for (const Opening& o : descriptionOpenings)
        expectParagraph(dayDescriptions[o.index], o.text, "description " + std::to_string(o.index));
}

TEST(InterpretationTexts, ExtremeTextsOpenWithTheirSentenceAndFitOneParagraph) {
    for (std::size_t i = 0; i < extremeTexts.size(); ++i)
        expectParagraph(extremeTexts[i], extremeOpenings[i], "extreme " + std::to_string(i));
}

TEST(InterpretationTexts, OddKeysBorrowTheThirdVariantOfTheEvenKeyBelow) {
    std::set<std::string_view> distinct(dayDescriptions.begin(), dayDescriptions.end());
    // 48 slots hold 40 distinct texts: 16 keys times 3, less the 8 borrowed ones.
    EXPECT_EQ(distinct.size(), 40u);
    for (int key = 1; key < 16; key += 2) {
        SCOPED_TRACE(key);
        EXPECT_EQ(dayDescriptions[key * 3 + 2], dayDescriptions[(key - 1) * 3 + 2]);
        // The first and second variants of each odd key stay its own.
        EXPECT_NE(dayDescriptions[key * 3], dayDescriptions[(key - 1) * 3]);
        EXPECT_NE(dayDescriptions[key * 3 + 1], dayDescriptions[(key - 1) * 3 + 1]);
    }
}

TEST(InterpretationTexts, NoSentenceAppearsTwice) {
    std::set<std::string_view> texts(dayDescriptions.begin(), dayDescriptions.end());
    texts.insert(extremeTexts.begin(), extremeTexts.end());
    // 40 descriptions and 12 extreme texts, all distinct, give 52.
    ASSERT_EQ(texts.size(), 52u);

    std::map<std::string, std::string_view> firstSeenIn;
    for (std::string_view text : texts) {
        for (const std::string& sentence : sentencesOf(text)) {
            // emplace fails for a sentence already seen and then points at the text it was first
            // found in, which the message prints.
            const auto [it, fresh] = firstSeenIn.emplace(sentence, text);
            EXPECT_TRUE(fresh) << "\"" << sentence << "\" is in\n"
                               << it->second << "\nand\n"
                               << text;
        }
    }
}

TEST(InterpretationTexts, ExtremeTitles) {
    const std::array<std::string_view, 12> expected{
        "Critical combination", "Critical combination", "Three maxima",         "Three minima",
        "Physical minimum",     "Emotional minimum",    "Intellectual minimum", "Intuitive minimum",
        "Physical maximum",     "Emotional maximum",    "Intellectual maximum", "Intuitive maximum",
    };
    // The two combination notes share the title "Critical combination".
    EXPECT_EQ(extremeTitles, expected);
}

namespace {

// Builds a record from the four primary percents and the rhythms marked critical.
DayRecord record(int physical, int emotional, int intellectual, int intuitive,
                 std::initializer_list<Rhythm> critical = {}) {
    return cyclora::testing::dayRecord(physical, emotional, intellectual, intuitive, critical);
}

// Hands out the scripted draws in order; running out is a test error.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    RandomSource source() {
        // The returned source captures this, so the ScriptedRandom must outlive every call through
        // it.
        return [this] {
            // Past the end it records a failure and returns 0, so the description still completes.
            if (next_ >= draws_.size()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0;
            }
            return draws_[next_++];
        };
    }
    // The number of draws taken, used to check that one description draws exactly once.
    std::size_t used() const { return next_; }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// One description with remembered values that cannot match, so the draw alone decides.
Entries describeFresh(const DayRecord& r, int draw = 0) {
    // -1 matches no key, so the same-key rule never applies.
    int lastKey = -1;
    int lastVariant = -1;
    ScriptedRandom random({draw});
    return describeDay(r, lastKey, lastVariant, random.source());
}

// Entries after the title, the description and the four state lines.
Entries tailOf(const Entries& entries) {
    // The first six entries are the title, the description and the four state lines; a list no
    // longer than that has no tail.
    return entries.size() > 6 ? Entries(entries.begin() + 6, entries.end()) : Entries{};
}

} // namespace

TEST(DescribeDay, FullListForADayWithCriticalAndExtremeRhythms) {
    int lastKey = 0;
    int lastVariant = 0;
    ScriptedRandom random({41});
    // Physical 3 is below 50 and the rest at least 50, giving "- + + +" and key 7; draw 41 gives
    // variant 1, and the remembered key 0 does not interfere.
    const Entries entries =
        describeDay(record(3, 50, 97, 50, {Emotional}), lastKey, lastVariant, random.source());

    // The first state line starts with a newline, every state line ends with a blank before its
    // newline, and each single extreme note gets " \n" appended.
    const Entries expected{
        Title("- + + +"),
        Line(dayDescriptions[7 * 3 + 1]),
        Line("\nPhysical state: Negative \n"),
        Line("Emotional state: Positive \n"),
        Line("Intellectual state: Positive \n"),
        Line("Intuitive state: Positive \n"),
        Line("You should pay close attention to the emotional instability.\n"),
        Title("Physical minimum"),
        Line(std::string(extremeTexts[4]) + " \n"),
        Title("Intellectual maximum"),
        Line(std::string(extremeTexts[10]) + " \n"),
    };
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(random.used(), 1u);
    // The shown key and variant are written back.
    EXPECT_EQ(lastKey, 7);
    EXPECT_EQ(lastVariant, 1);
}

TEST(DescribeDay, SignsTitleStateKeyAndStateLines) {
    struct Case {
        int p, e, i, n;
        std::string_view signs;
        int key;
        std::string_view states[4];
    };
    // 50 counts as positive and 49 as negative; with Physical, Emotional, Intellectual and
    // Intuitive worth 8, 4, 2 and 1 for a positive sign, "+ - + -" is 8 + 2 = 10 and "- + - +" is
    // 4 + 1 = 5.
    const Case cases[] = {
        {50,
         50,
         50,
         50,
         "+ + + +",
         15,
         {"\nPhysical state: Positive \n", "Emotional state: Positive \n",
          "Intellectual state: Positive \n", "Intuitive state: Positive \n"}},
        {50,
         50,
         50,
         49,
         "+ + + -",
         14,
         {"\nPhysical state: Positive \n", "Emotional state: Positive \n",
          "Intellectual state: Positive \n", "Intuitive state: Negative \n"}},
        {57,
         44,
         91,
         30,
         "+ - + -",
         10,
         {"\nPhysical state: Positive \n", "Emotional state: Negative \n",
          "Intellectual state: Positive \n", "Intuitive state: Negative \n"}},
        {49,
         49,
         49,
         49,
         "- - - -",
         0,
         {"\nPhysical state: Negative \n", "Emotional state: Negative \n",
          "Intellectual state: Negative \n", "Intuitive state: Negative \n"}},
        {0,
         100,
         12,
         88,
         "- + - +",
         5,
         {"\nPhysical state: Negative \n", "Emotional state: Positive \n",
          "Intellectual state: Negative \n", "Intuitive state: Positive \n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signs);
        const DayRecord r = record(c.p, c.e, c.i, c.n);
        EXPECT_EQ(stateKey(r), c.key);
        const Entries entries = describeFresh(r);
        ASSERT_GE(entries.size(), 6u);
        EXPECT_EQ(entries[0], Title(c.signs));
        // describeFresh draws 0, which picks the first variant.
        EXPECT_EQ(entries[1], Line(dayDescriptions[c.key * 3]));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(entries[2 + k], Line(c.states[k]));
    }
}

TEST(DescribeDay, VariantComesFromTheDrawModuloHundredInBandsOfForty) {
    // The draw is taken modulo 100: 0 to 39 gives variant 0, 40 to 79 variant 1, 80 to 99 variant
    // 2; 2147483647 leaves 47, so 1.
    const std::pair<int, int> cases[] = {
        {0, 0},   {39, 0},  {40, 1},  {79, 1},  {80, 2},         {99, 2},
        {100, 0}, {139, 0}, {140, 1}, {199, 2}, {2147483647, 1}, // 47 after the modulo
    };
    for (const auto& [draw, variant] : cases) {
        SCOPED_TRACE(draw);
        // lastKey 3 differs from key 15 of an all-positive record, so the drawn variant is shown
        // unchanged.
        int lastKey = 3;
        int lastVariant = 0;
        ScriptedRandom random({draw});
        const Entries entries =
            describeDay(record(60, 60, 60, 60), lastKey, lastVariant, random.source());
        EXPECT_EQ(entries[1], Line(dayDescriptions[15 * 3 + variant]));
        EXPECT_EQ(lastKey, 15);
        EXPECT_EQ(lastVariant, variant);
    }
}

TEST(DescribeDay, SameKeyNeverRepeatsTheRememberedVariant) {
    struct Case {
        int lastKey, lastVariant, draw;
        int shown;
    };
    // When the key and the drawn variant equal the remembered ones the variant steps to the next,
    // 2 wrapping to 0; draw 10 is variant 0, 50 is 1, 85 is 2.
    const Case cases[] = {
        {15, 0, 10, 1},                 // same key, same variant: moves on
        {15, 1, 50, 2}, {15, 2, 85, 0}, // a draw of 2 after 2 wraps round to 0
        {15, 1, 10, 0},                 // same key, other variant: kept
        {14, 2, 85, 2},                 // other key: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastKey << "/" << c.lastVariant << " draw " << c.draw);
        int lastKey = c.lastKey;
        int lastVariant = c.lastVariant;
        ScriptedRandom random({c.draw});
        const Entries entries =
            describeDay(record(50, 50, 50, 50), lastKey, lastVariant, random.source());
        EXPECT_EQ(entries[1], Line(dayDescriptions[15 * 3 + c.shown]));
        EXPECT_EQ(lastKey, 15);
        EXPECT_EQ(lastVariant, c.shown);
    }
}

TEST(DescribeDay, RememberedValuesCarryFromOneDescriptionToTheNext) {
    struct Step {
        DayRecord day;
        int shownKey, shownVariant;
    };
    // The remembered values start at key 0 variant 0, so a first all-negative day with a draw
    // of variant 0 moves on to 1; the third description may repeat the first.
    const DayRecord allNegative = record(10, 20, 30, 40);
    // 90, 90, 90, 40 reads "+ + + -", key 14; 60 for Intuitive makes it 15.
    const DayRecord keyFourteen = record(90, 90, 90, 40);
    const DayRecord keyFifteen = record(90, 90, 90, 60);
    const Step steps[] = {
        {allNegative, 0, 1},  {allNegative, 0, 2}, {allNegative, 0, 1},
        {keyFourteen, 14, 2}, {keyFifteen, 15, 2}, {keyFifteen, 15, 0},
    };
    // Draws 0, 40, 50, 80, 80, 80 give variants 0, 1, 1, 2, 2, 2; the first two clash with the
    // remembered variant and step on, the third does not, the fourth and fifth meet a new key, and
    // the last repeats key 15 variant 2 and wraps to 0.
    ScriptedRandom random({0, 40, 50, 80, 80, 80});
    int lastKey = 0;
    int lastVariant = 0;
    std::vector<std::string> shown;
    for (const Step& step : steps) {
        const Entries entries = describeDay(step.day, lastKey, lastVariant, random.source());
        EXPECT_EQ(entries[1], Line(dayDescriptions[step.shownKey * 3 + step.shownVariant]));
        EXPECT_EQ(lastKey, step.shownKey);
        EXPECT_EQ(lastVariant, step.shownVariant);
        shown.push_back(entries[1].text);
    }
    // Only back-to-back repeats are avoided, so the third description may equal the first.
    EXPECT_EQ(shown[0], shown[2]);
    // Keys 14 and 15 share their third variant, so a change of Intuitive alone shows it twice.
    EXPECT_EQ(shown[3], shown[4]);
}

TEST(DescribeDay, NegativeDrawStillPicksAVariant) {
    // A negative draw still yields one of the three variants; 99 lies in the band of variant 2.
    const Entries entries = describeFresh(record(50, 50, 50, 50), -1);
    EXPECT_EQ(entries[1], Line(dayDescriptions[15 * 3 + 2])); // -1 folds to 99
}

TEST(DescribeDay, CriticalWarningNamesTheCriticalRhythmsInOrder) {
    struct Case {
        std::initializer_list<Rhythm> critical;
        std::string_view warning; // empty: no warning line
    };
    // Rhythms are named in rhythm order whatever the order of the list, joined by " and ".
    const Case cases[] = {
        {{}, ""},
        {{Emotional}, "You should pay close attention to the emotional instability.\n"},
        {{Physical, Intuitive},
         "You should pay close attention to the physical and intuitive instability.\n"},
        {{Intuitive, Intellectual},
         "You should pay close attention to the intellectual and intuitive instability.\n"},
        {{Physical, Emotional, Intellectual, Intuitive},
         "You should pay close attention to the physical and emotional and intellectual and "
         "intuitive instability.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // All four percents at 55 are positive and not extreme, so the warning is the only
        // possible tail entry.
        const Entries tail = tailOf(describeFresh(record(55, 55, 55, 55, c.critical)));
        if (c.warning.empty())
            EXPECT_EQ(tail, Entries{});
        else
            EXPECT_EQ(tail, Entries{Line(c.warning)});
    }
}

TEST(DescribeDay, ExtremeNotesFirstRuleWins) {
    // Combination notes come as stored, while single-rhythm notes carry an appended " \n".
    auto note = [](int index) {
        return Entries{Title(extremeTitles[index]), Line(extremeTexts[index])};
    };
    auto single = [](int index) {
        return Entries{Title(extremeTitles[index]), Line(std::string(extremeTexts[index]) + " \n")};
    };
    auto join = [](std::initializer_list<Entries> parts) {
        Entries all;
        for (const Entries& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        std::string_view name;
        int p, e, i, n;
        Entries expected;
    };
    // A minimum is below 10 and a maximum 90 or more. The combination rules are tried in order,
    // Intellectual maximum with Emotional minimum, the reverse, three maxima of the first three
    // rhythms, then three minima, and the first that holds is the only note; otherwise each
    // extreme rhythm gets its own note in rhythm order, Physical to Intuitive.
    const Case cases[] = {
        {"intellectual max, emotional min", 50, 9, 90, 50, note(0)},
        {"combination beats physical and intuitive max", 95, 9, 90, 95, note(0)},
        {"emotional max, intellectual min", 50, 95, 5, 50, note(1)},
        {"three maxima hide intuitive min", 95, 92, 90, 5, note(2)},
        {"three minima hide intuitive max", 5, 0, 9, 95, note(3)},
        {"10 is no minimum", 50, 95, 10, 50, single(9)},
        {"89 is no maximum", 50, 9, 89, 50, single(5)},
        {"singles in rhythm order", 3, 50, 97, 50, join({single(4), single(10)})},
        {"two maxima and an intuitive min", 90, 89, 90, 9,
         join({single(8), single(10), single(7)})},
        {"combination beats every single note", 9, 9, 95, 92, note(0)},
        {"two minima and intuitive max", 9, 9, 50, 99, join({single(4), single(5), single(11)})},
        {"nothing extreme", 10, 89, 50, 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tailOf(describeFresh(record(c.p, c.e, c.i, c.n))), c.expected);
    }
}

TEST(DescribeDay, ExtremesFollowTheCriticalWarning) {
    // Physical is critical and the first three rhythms are at their maxima: the warning comes
    // first, then the single combination note.
    const Entries tail = tailOf(describeFresh(record(95, 92, 90, 50, {Physical})));
    const Entries expected{
        Line("You should pay close attention to the physical instability.\n"),
        Title("Three maxima"),
        Line(extremeTexts[2]),
    };
    EXPECT_EQ(tail, expected);
}

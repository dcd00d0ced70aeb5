// The cells of cyclora-cli's tables, padded through stdio as the C++ streams padded them:
// std::left or std::right with std::setw, which counts bytes and never cuts a longer text.
#include "cli/standard_output.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace {

using cyclora::cli::leftAligned;
using cyclora::cli::rightAligned;

std::string padded(std::ios_base& (*side)(std::ios_base&), std::string_view text, int width) {
    std::ostringstream out;
    out << side << std::setw(width) << text;
    return out.str();
}

} // namespace

TEST(CliTableCells, PadAsSetwDidAndNeverCut) {
    const struct Case {
        std::string_view text;
        int width;
    } cases[] = {
        {"Day", 8},             // blanks fill the column
        {"Percent", 7},         // just fits
        {"I-Ching overall", 4}, // longer than its column: kept whole
        {"", 3},                // an empty cell is all blanks
        {"", 0},
        {"Zo\xc3\xab", 5}, // ë is two bytes: one blank, not two
    };
    for (const Case& c : cases) {
        const auto width = static_cast<std::size_t>(c.width);
        EXPECT_EQ(leftAligned(c.text, width), padded(std::left, c.text, c.width))
            << "'" << c.text << "' in " << c.width;
        EXPECT_EQ(rightAligned(c.text, width), padded(std::right, c.text, c.width))
            << "'" << c.text << "' in " << c.width;
    }
    EXPECT_EQ(leftAligned("I-Ching overall", 4), "I-Ching overall");
    EXPECT_EQ(rightAligned("Zo\xc3\xab", 5), " Zo\xc3\xab");
}

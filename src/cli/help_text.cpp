/*
 * Builds cyclora-cli's help and usage texts from the command table, word-wrapping synopses,
 * descriptions and option meanings to 79 columns while keeping bracketed parts of a synopsis
 * together. usageText and commandUsage wrap each synopsis from the same start column. generalHelp
 * keeps only the first sentence of each description. commandHelp aligns option meanings at a
 * column set by the longest option label, capped at 24.
 */
#include "cli/help_text.h"

#include "engine/version.h"

#include <algorithm>

namespace cyclora::cli {

namespace {

constexpr std::string_view program = "cyclora-cli";
constexpr std::string_view dateForms = "DATE is DD.MM.YYYY or YYYY-MM-DD (ISO 8601).\n";
constexpr std::size_t wrapWidth = 79;

std::string optionLabel(const OptionSpec& option) {
    std::string label(option.name);
    if (!option.value.empty())
        label.append(" ").append(option.value);
    return label;
}

// Where the word at pos ends: at the next blank outside square brackets, so that an optional
// part of a synopsis stays on one line.
std::size_t wordEnd(std::string_view text, std::size_t pos) {
    // depth counts open brackets, and a blank ends a word only at depth zero or below, so "[--from
    // DATE] --x" yields "[--from DATE]" as its first word.
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '[')
            ++depth;
        else if (text[pos] == ']')
            --depth;
        else if (text[pos] == ' ' && depth <= 0)
            break;
    }
    return pos;
}

// The words of text filled into lines of wrapWidth, the first line going on from firstColumn,
// the later ones starting at indent.
std::string wrapped(std::string_view text, std::size_t firstColumn, std::size_t indent) {
    // The first word is placed where it stands, and a word wider than the line overflows rather
    // than being split. A line may reach exactly 79 columns.
    std::string out;
    std::size_t column = firstColumn;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = wordEnd(text, pos);
        const std::string_view word = text.substr(pos, end - pos);
        if (pos > 0) {
            if (column + 1 + word.size() > wrapWidth) {
                out.append("\n").append(indent, ' ');
                column = indent;
            } else {
                out.append(" ");
                ++column;
            }
        }
        out.append(word);
        column += word.size();
        // This skips exactly one blank, so two blanks in a row make an empty word, and the second
        // blank is kept in the output.
        pos = end + 1;
    }
    return out;
}

} // namespace

std::string usageText() {
    std::string text;
    std::string_view lead = "usage: ";
    for (const CommandSpec& command : commandTable()) {
        text.append(lead).append(program).append(" ");
        // 19 is the width of "usage: cyclora-cli ". Continuation lines start one column past the
        // command name, under the second word of a synopsis that begins with that name.
        text.append(wrapped(command.synopsis, 19, 19 + command.name.size() + 1)).append("\n");
        // Seven blanks, matching "usage: ", keep the later lines aligned.
        lead = "       ";
    }
    text.append(lead).append(program).append(" help [COMMAND] | --help | --version\n");
    return text;
}

std::string generalHelp() {
    std::string text = usageText();
    text.append("\nThe numbers of Cyclora, the biorhythm calculator, in a terminal or a script.\n\n"
                "Commands:\n");
    for (const CommandSpec& command : commandTable()) {
        const std::string_view description = command.description;
        // The first sentence ends at the first period followed by a blank; a description without
        // one is used whole.
        const std::size_t stop = description.find(". ");
        const std::string_view firstSentence =
            stop == std::string_view::npos ? description : description.substr(0, stop + 1);
        std::string line = "  " + std::string(command.name);
        // Pads the name to column 12, where the sentence starts. resize would also cut any line
        // longer than 12, which happens for names over 10 characters.
        line.resize(12, ' ');
        text.append(line).append(wrapped(firstSentence, 12, 12)).append("\n");
    }
    text.append("\n").append(dateForms);
    text.append(
        "\"cyclora-cli help COMMAND\" or \"cyclora-cli COMMAND --help\" lists the options of "
        "a command.\nErrors go to stderr with exit status 2.\n");
    return text;
}

std::string commandUsage(const CommandSpec& command) {
    return "usage: " + std::string(program) + " " +
           wrapped(command.synopsis, 19, 19 + command.name.size() + 1) + "\n";
}

std::string commandHelp(const CommandSpec& command) {
    std::string text = commandUsage(command) + "\n";
    text.append(wrapped(command.description, 0, 0)).append("\n\nOptions:\n");
    std::size_t labelWidth = 0;
    for (const OptionSpec& option : command.options)
        labelWidth = std::max(labelWidth, optionLabel(option).size());
    // Two leading blanks and a gap of two are added to the longest label. For example, "--from
    // DATE" (11) gives an indent of 15, and no label pushes it past 24.
    const std::size_t indent = std::min<std::size_t>(labelWidth + 4, 24);
    const auto addOption = [&](const std::string& label, std::string_view meaning) {
        std::string line = "  " + label;
        // When the label leaves fewer than two blanks before the indent column, the meaning starts
        // on the next line at that column instead.
        if (line.size() + 2 > indent)
            line.append("\n").append(indent, ' ');
        else
            line.resize(indent, ' ');
        text.append(line).append(wrapped(meaning, indent, indent)).append("\n");
    };
    for (const OptionSpec& option : command.options)
        addOption(optionLabel(option), option.meaning);
    // The help option is not in the table, so its label does not count toward labelWidth.
    addOption("-h, --help", "show this help");
    text.append("\n").append(dateForms);
    text.append("Exit status: ").append(command.exitStatus).append(".\n");
    return text;
}

std::string versionLine() { return std::string(program) + " " + std::string(engine::versionText); }

} // namespace cyclora::cli

/*
 * Builds the text entries that describe one day: a title of four signs, one of three description
 * variants for the sign pattern, a state line per primary rhythm, a warning naming the critical
 * rhythms, and notes for extreme values. The caller keeps lastStateKey and lastVariant between
 * calls, so a repeated pattern is not given the same variant twice in a row. The random draw also
 * comes from the caller.
 */
#include "engine/interpretation.h"

namespace cyclora::engine {

// A 4-bit key from 0 to 15, with physical in the highest bit. Example: all positive except
// intuitive gives 8 + 4 + 2 = 14.
int stateKey(const DayRecord& r) {
    return (positive(r.physical) ? 8 : 0) + (positive(r.emotional) ? 4 : 0) +
           (positive(r.intellectual) ? 2 : 0) + (positive(r.intuitive) ? 1 : 0);
}

namespace {

using Entry = DescriptionEntry;

Entry title(std::string_view text) { return {Entry::Kind::Title, std::string(text)}; }
Entry line(std::string text) { return {Entry::Kind::Line, std::move(text)}; }

// For example, physical and emotional positive with the other two negative gives "+ + - -".
std::string signsTitle(const DayRecord& r) {
    std::string text;
    text += positive(r.physical) ? "+ " : "- ";
    text += positive(r.emotional) ? "+ " : "- ";
    text += positive(r.intellectual) ? "+ " : "- ";
    text += positive(r.intuitive) ? "+" : "-";
    return text;
}

std::string stateLine(std::string_view prefix, std::string_view name, int percent) {
    // The line ends with a blank before its newline, and the prefix lets the first state line
    // start a new paragraph.
    return std::string(prefix) + std::string(name) +
           " state: " + (positive(percent) ? "Positive" : "Negative") + " \n";
}

void addExtremes(const DayRecord& r, std::vector<Entry>& entries) {
    auto note = [&](int index, std::string_view suffix) {
        entries.push_back(title(extremeTitles[index]));
        entries.push_back(line(std::string(extremeTexts[index]) + std::string(suffix)));
    };
    // The four combined cases are tried in this order and each returns after one note, so at most
    // one combination is noted and the per-rhythm notes are then skipped.
    if (maximum(r.intellectual) && minimum(r.emotional))
        return note(0, "");
    if (minimum(r.intellectual) && maximum(r.emotional))
        return note(1, "");
    if (maximum(r.physical) && maximum(r.emotional) && maximum(r.intellectual))
        return note(2, "");
    if (minimum(r.physical) && minimum(r.emotional) && minimum(r.intellectual))
        return note(3, "");
    // Otherwise each primary rhythm at its minimum or maximum adds its own note; a rhythm at
    // neither adds nothing.
    for (Rhythm rhythm : primaryRhythms) {
        const int p = r.percent(rhythm);
        if (minimum(p))
            note(4 + rhythm, " \n");
        else if (maximum(p))
            note(8 + rhythm, " \n");
    }
}

} // namespace

std::vector<DescriptionEntry> describeDay(const DayRecord& record, int& lastStateKey,
                                          int& lastVariant, const RandomSource& random) {
    std::vector<Entry> entries;
    entries.push_back(title(signsTitle(record)));

    const int key = stateKey(record);
    // 40 of every 100 draws give variant 0, 40 give 1 and 20 give 2. The draw is meant to be
    // non-negative; folding a stray negative one keeps the index inside the table.
    const int residue = ((random() % 100) + 100) % 100;
    int variant = residue / 40;
    // Only a repeat of both key and variant moves the variant on, 2 wrapping to 0. The stored
    // lastVariant is the moved value.
    if (key == lastStateKey && variant == lastVariant)
        variant = (variant + 1) % 3;
    lastStateKey = key;
    lastVariant = variant;
    // key * 3 + variant gives each of the 16 patterns its own three entries, from index 0 up to
    // 47.
    entries.push_back(line(std::string(dayDescriptions[key * 3 + variant])));

    entries.push_back(line(stateLine("\n", rhythmName(Physical), record.physical)));
    entries.push_back(line(stateLine("", rhythmName(Emotional), record.emotional)));
    entries.push_back(line(stateLine("", rhythmName(Intellectual), record.intellectual)));
    entries.push_back(line(stateLine("", rhythmName(Intuitive), record.intuitive)));

    if (record.criticalCount > 0) {
        static constexpr std::array<std::string_view, 4> words{"physical ", "emotional ",
                                                               "intellectual ", "intuitive "};
        std::string warning = "You should pay close attention to the ";
        bool first = true;
        // Example: with physical and intuitive critical, the warning reads "You should pay close
        // attention to the physical and intuitive instability."
        for (Rhythm rhythm : primaryRhythms) {
            if (!record.critical(rhythm))
                continue;
            if (!first)
                warning += "and ";
            warning += words[rhythm];
            first = false;
        }
        warning += "instability.\n";
        entries.push_back(line(std::move(warning)));
    }

    // The extreme notes always come last, after the warning.
    addExtremes(record, entries);
    return entries;
}

} // namespace cyclora::engine

#pragma once
// What cyclora-cli prints, through C stdio alone: <iostream> would have every call of the command
// set up the C++ streams and their locale before its first line.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cyclora::cli {

// The parts one after the other, in one write: on standard output (buffered, checked by
// finishStandardOutput) or on stderr.
void writeOut(std::initializer_list<std::string_view> parts);
void writeError(std::initializer_list<std::string_view> parts);

// A table cell: the text with blanks after it (leftAligned) or before it (rightAligned) up to
// width; a longer text is never cut. Counted in bytes: the columns hold ASCII names and numbers.
inline std::string leftAligned(std::string_view text, std::size_t width) {
    std::string cell(text);
    if (cell.size() < width)
        cell.append(width - cell.size(), ' ');
    return cell;
}
inline std::string rightAligned(std::string_view text, std::size_t width) {
    std::string cell;
    if (text.size() < width)
        cell.append(width - text.size(), ' ');
    return cell.append(text);
}

// The end of a command that printed to standard output: what could not be written there (a full
// disk, a closed pipe) is an error, never a success. 0 when everything printed reached standard
// output, else 2 after a message on stderr.
int finishStandardOutput();

} // namespace cyclora::cli

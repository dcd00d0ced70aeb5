// Contents and index files of a help file: never a crash, and no more entries than closing tags.
#include "help_viewer/help_contents.h"

#include <cstdint>
#include <cstdlib>

using namespace cyclora::help;

namespace {

// Counts the entries of the tree, however deep.
std::size_t walk(const std::vector<ContentsEntry>& entries, int depth) {
    if (depth > 100000)
        std::abort();
    std::size_t count = entries.size();
    for (const ContentsEntry& entry : entries)
        count += walk(entry.children, depth + 1);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<ContentsEntry> entries = parseContents(text);
    // An entry is made by a closing </object>, so there are fewer entries than slashes.
    if (walk(entries, 0) > static_cast<std::size_t>(text.count("/") + 1))
        std::abort();
    return 0;
}

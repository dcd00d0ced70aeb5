#include "cli/standard_output.h"

#include <cstdio>

namespace cyclora::cli {

namespace {

// Joined first: a message on unbuffered stderr goes out in one write, not a write per part.
void write(std::FILE* stream, std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text.append(part);
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

void writeOut(std::initializer_list<std::string_view> parts) { write(stdout, parts); }
void writeError(std::initializer_list<std::string_view> parts) { write(stderr, parts); }

int finishStandardOutput() {
    // A write that failed before this flush (a full buffer sent on the way) shows in ferror only.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    writeError({"cyclora-cli: cannot write to standard output\n"});
    return 2;
}

} // namespace cyclora::cli

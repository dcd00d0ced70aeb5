// The settings-file reader: any bytes either parse or are refused, whatever parses is written back
// so that it reads the same again, and so are the lines that parse of a damaged file.
#include "platform/settings_file.h"

#include <cstdint>
#include <cstdlib>

using namespace cyclora::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // What the lines that parse make is itself a whole settings file.
    if (const std::optional<regfile::ParsedFile> lines = regfile::parseLines(bytes)) {
        if (regfile::parse(regfile::format(lines->document)) != lines->document)
            std::abort();
    }
    const std::optional<regfile::Document> document = regfile::parse(bytes);
    if (!document)
        return 0;
    const QByteArray written = regfile::format(*document);
    const std::optional<regfile::Document> again = regfile::parse(written);
    if (!again || *again != *document)
        std::abort();
    if (regfile::format(*again) != written)
        std::abort();
    // Every stored name is found again by the registry's case-blind lookup.
    for (const regfile::Key& key : document->keys) {
        if (regfile::findKey(*document, key.path) < 0)
            std::abort();
        for (const regfile::Value& value : key.values)
            if (regfile::findValue(key, value.name) < 0)
                std::abort();
    }
    return 0;
}

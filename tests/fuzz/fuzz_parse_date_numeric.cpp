// dd.mm.yyyy texts: a date or DateConversionError, and a date read is written back the same way.
#include "engine/date_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace cyclora::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Date date = 0;
    try {
        date = parseDateNumeric(text);
    } catch (const DateConversionError&) {
        return 0;
    }
    const std::string written = formatDateNumeric(date);
    if (!written.empty() && parseDateNumeric(written) != date)
        std::abort();
    (void)formatDateLong(date);
    return 0;
}

// Stored attribute texts: never a crash; a decoded attribute is in range and survives its text
// form.
#include "appearance/chart_attributes.h"

#include <cstdint>
#include <cstdlib>

using namespace cyclora::appearance;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ChartAttribute attribute;
    // A text that parseAttribute accepts must give a style below lineStyleCount and a width of 1
    // to 3, and its formatted text must parse back to an equal attribute.
    if (parseAttribute(text, attribute)) {
        if (attribute.style >= lineStyleCount || attribute.width < 1 || attribute.width > 3)
            std::abort();
        ChartAttribute back;
        if (!parseAttribute(formatAttribute(attribute), back) || !(back == attribute))
            std::abort();
    }
    // The first byte picks the rhythm, or 0 for empty input; attributeFromText must give an
    // in-range attribute for any text.
    const int rhythm = size > 0 ? data[0] % cyclora::engine::rhythmCount : 0;
    const ChartAttribute read = attributeFromText(text, rhythm);
    if (read.style >= lineStyleCount || read.width < 1 || read.width > 3)
        std::abort();
    return 0;
}

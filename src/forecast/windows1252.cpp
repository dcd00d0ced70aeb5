/*
 * Converts text to windows-1252 bytes one code point at a time. byteOf gives each code point's
 * byte, or -1 when the set has none, and toWindows1252 writes a numeric reference in place of that
 * -1.
 */
#include "forecast/windows1252.h"

#include <QList>

#include <array>

namespace cyclora::forecast {

namespace {

// The characters of bytes 0x80..0x9F; 0 where the byte is unassigned.
constexpr std::array<char32_t, 32> highControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteOf(char32_t c) {
    // In these ranges the code point equals its byte; for example é, U+00E9, becomes 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        // The c != 0 test stops unassigned slots, which hold 0, from matching; NUL itself has
        // already returned above.
        if (highControls[i] == c && c != 0)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QByteArray toWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so U+1F600 becomes one "&#128512;" rather than two references.
    for (const uint c : text.toUcs4()) {
        const int byte = byteOf(c);
        if (byte >= 0)
            bytes.append(static_cast<char>(byte));
        else
            bytes.append("&#" + QByteArray::number(static_cast<uint>(c)) + ';');
    }
    return bytes;
}

} // namespace cyclora::forecast

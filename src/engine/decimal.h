#pragma once
// The one decimal-integer reader of the program, for every stored text that holds a number
// (dates, font sizes, colours, attribute fields, counts): leading blanks, an optional sign,
// decimal digits, nothing after them, within 32 bits.
#include <cstdint>
#include <optional>
#include <string_view>

namespace cyclora::engine {

std::optional<std::int32_t> parseDecimal(std::string_view text);

} // namespace cyclora::engine

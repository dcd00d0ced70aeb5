#pragma once
// Between the engine's UTF-8 texts and QString.
#include <QString>

#include <string_view>

namespace cyclora::platform {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace cyclora::platform

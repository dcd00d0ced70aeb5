#pragma once
// Between the font descriptions ("MS Sans Serif,8,0,1,0,0,0") and QFont.
#include <QFont>

#include <string_view>

namespace cyclora::platform {

// The font a description names, in the face the desktop offers in its place when it lacks the
// named one; a malformed description gives defaultFont. The colour field is not part of a QFont.
QFont fontFromDescription(std::string_view description, const QFont& defaultFont);

} // namespace cyclora::platform

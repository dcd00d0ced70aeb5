/*
 * Defines the out-of-line destructor of the colour scheme base class.
 */
#include "platform/desktop_colour_scheme.h"

namespace cyclora::platform {

DesktopColourScheme::~DesktopColourScheme() = default;

} // namespace cyclora::platform

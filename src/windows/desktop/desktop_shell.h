#pragma once
// Opens documents and addresses with the desktop's programs (xdg-open).
#include "platform/shell.h"

namespace cyclora::platform {

class DesktopShell final : public Shell {
public:
    bool open(const QString& pathOrUrl) override;
};

} // namespace cyclora::platform

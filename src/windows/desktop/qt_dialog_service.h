#pragma once
// DialogService on Qt's own file and colour dialogs.
#include "platform/dialog_service.h"

class QWidget;

namespace cyclora::platform {

class QtDialogService final : public DialogService {
public:
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QColor> colour(const QColor& initial) override;
};

} // namespace cyclora::platform

/*
 * A MessageService implementation backed by QMessageBox, handed to the windows through AppContext
 * in place of the scripted boxes tests use.
 */
#pragma once
// Message boxes shown with QMessageBox.
#include "platform/message_service.h"

class QWidget;

namespace cyclora::platform {

class QtMessageService final : public MessageService {
public:
    void showMessage(const QString& text) override;
    MessageAnswer ask(const QString& caption, const QString& text, MessageButtons buttons,
                      MessageIcon icon) override;
};

} // namespace cyclora::platform

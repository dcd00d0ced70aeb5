#pragma once
// Message boxes shown with QMessageBox.
#include "platform/message_service.h"

class QWidget;

namespace cyclora::platform {

class QtMessageService final : public MessageService {
public:
    // The application's title: the caption of plain notices.
    explicit QtMessageService(QString applicationTitle) : title_(std::move(applicationTitle)) {}

    void showMessage(const QString& text) override;
    MessageAnswer ask(const QString& caption, const QString& text, MessageButtons buttons,
                      MessageIcon icon) override;

private:
    QString title_;
};

} // namespace cyclora::platform

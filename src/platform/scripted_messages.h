#pragma once
// Test double of MessageService: answers from a queue, records what was shown.
#include "platform/message_service.h"

#include <QList>
#include <QStringList>

namespace cyclora::platform {

class ScriptedMessages final : public MessageService {
public:
    struct Shown {
        QString caption; // empty for plain notices
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    void queueAnswer(MessageAnswer answer) { answers_.append(answer); }
    // The answer given when the queue is empty.
    void setDefaultAnswer(MessageAnswer answer) { defaultAnswer_ = answer; }

    void showMessage(const QString& text) override;
    MessageAnswer ask(const QString& caption, const QString& text, MessageButtons buttons,
                      MessageIcon icon) override;

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<MessageAnswer> answers_;
    MessageAnswer defaultAnswer_ = MessageAnswer::Cancel;
    QList<Shown> shown_;
};

} // namespace cyclora::platform

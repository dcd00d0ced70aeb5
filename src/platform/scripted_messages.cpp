/*
 * Records every notice and question in call order, and answers each question from the queue, or
 * from the default answer once the queue is empty.
 */
#include "platform/scripted_messages.h"

namespace cyclora::platform {

void ScriptedMessages::showMessage(const QString& text) {
    // A notice has no caption, so it is recorded with an empty caption, Ok and no icon.
    shown_.append({QString(), text, MessageButtons::Ok, MessageIcon::None});
}

MessageAnswer ScriptedMessages::ask(const QString& caption, const QString& text,
                                    MessageButtons buttons, MessageIcon icon) {
    shown_.append({caption, text, buttons, icon});
    if (answers_.isEmpty())
        return defaultAnswer_;
    return answers_.takeFirst();
}

QStringList ScriptedMessages::texts() const {
    QStringList result;
    for (const Shown& s : shown_)
        result.append(s.text);
    return result;
}

} // namespace cyclora::platform

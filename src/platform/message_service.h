#pragma once
// Message boxes behind one small interface: the windows get the Qt one, tests a scripted one
// that answers questions and records every text shown, so no test blocks on a modal box.
#include <QString>

namespace cyclora::platform {

enum class MessageButtons {
    Ok,
    YesNo,
    YesNoCancel
};
enum class MessageIcon {
    None,
    Information,
    Warning,
    Error,
    Question
};
enum class MessageAnswer {
    Ok,
    Yes,
    No,
    Cancel
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // A plain notice with an OK button and the application title as caption.
    virtual void showMessage(const QString& text) = 0;
    virtual MessageAnswer ask(const QString& caption, const QString& text, MessageButtons buttons,
                              MessageIcon icon) = 0;
};

} // namespace cyclora::platform

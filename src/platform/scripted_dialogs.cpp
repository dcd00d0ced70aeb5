/*
 * Open and save requests share one answer queue and one record, so a test sees both kinds of file
 * dialog in call order. Colours have their own queue and record.
 */
#include "platform/scripted_dialogs.h"

namespace cyclora::platform {

std::optional<QString> ScriptedDialogs::nextFileName(const FileDialogRequest& request) {
    fileRequests_.append(request);
    // Answers come out in the order they were queued; a queued nullopt also answers cancelled.
    return fileNames_.isEmpty() ? std::nullopt : fileNames_.takeFirst();
}

std::optional<QString> ScriptedDialogs::openFileName(const FileDialogRequest& request) {
    return nextFileName(request);
}

std::optional<QString> ScriptedDialogs::saveFileName(const FileDialogRequest& request) {
    return nextFileName(request);
}

std::optional<QColor> ScriptedDialogs::colour(const QColor& initial) {
    colourRequests_.append(initial);
    return colours_.isEmpty() ? std::nullopt : colours_.takeFirst();
}

} // namespace cyclora::platform

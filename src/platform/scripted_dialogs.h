/*
 * Tests queue answers with queueFileName and queueColour before the code under test asks, then
 * check fileRequests and colourRequests. A request is recorded even when its queue is empty, so a
 * test can also count dialogs that were cancelled.
 */
#pragma once
// Test double of DialogService: answers from queues (an empty queue answers "cancelled") and
// records every request.
#include "platform/dialog_service.h"

#include <QList>

namespace cyclora::platform {

class ScriptedDialogs final : public DialogService {
public:
    void queueFileName(std::optional<QString> answer) { fileNames_.append(std::move(answer)); }
    void queueColour(std::optional<QColor> answer) { colours_.append(answer); }

    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QColor> colour(const QColor& initial) override;

    const QList<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const QList<QColor>& colourRequests() const { return colourRequests_; }

private:
    std::optional<QString> nextFileName(const FileDialogRequest& request);

    // Answers not yet given, oldest first.
    QList<std::optional<QString>> fileNames_;
    QList<std::optional<QColor>> colours_;
    QList<FileDialogRequest> fileRequests_;
    QList<QColor> colourRequests_;
};

} // namespace cyclora::platform

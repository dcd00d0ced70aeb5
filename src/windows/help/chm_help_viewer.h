#pragma once
// The program's help viewer: one help window per help file, created on the first topic asked of
// it and shown again for the next; closeAll closes and releases them all.
#include "platform/help_viewer.h"

#include <memory>
#include <vector>

namespace cyclora::platform {
class Shell;
}

namespace cyclora::help {

class HelpWindow;

class ChmHelpViewer final : public platform::HelpViewer {
public:
    explicit ChmHelpViewer(platform::Shell& shell);
    ~ChmHelpViewer() override;
    ChmHelpViewer(const ChmHelpViewer&) = delete;
    ChmHelpViewer& operator=(const ChmHelpViewer&) = delete;

    void showTopic(const QString& topicAddress) override;
    void closeAll() override;

    // The window of a help file, or null when none is open.
    HelpWindow* window(const QString& helpFile) const;

private:
    platform::Shell& shell_;
    std::vector<std::unique_ptr<HelpWindow>> windows_;
};

} // namespace cyclora::help

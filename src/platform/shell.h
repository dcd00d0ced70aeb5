#pragma once
// The desktop shell's "open": a document in its program, a web or mail address in the browser.
#include <QString>
#include <QStringList>

namespace cyclora::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // A local file path or a URL (http:, mailto:). False when nothing could open it.
    virtual bool open(const QString& pathOrUrl) = 0;
};

// Test double: records instead of opening.
class RecordingShell final : public Shell {
public:
    bool open(const QString& pathOrUrl) override {
        opened.append(pathOrUrl);
        return true;
    }
    QStringList opened;
};

} // namespace cyclora::platform

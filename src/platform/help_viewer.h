#pragma once
// The help viewer behind a small interface, as the shell is: the windows ask it to show a topic
// of the compiled help file and, when the program closes, to close every help window.
#include <QString>
#include <QStringList>

namespace cyclora::platform {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // `topicAddress` is the help file's path, "::/html/" and the page, e.g.
    // ".../pulsenta.chm::/html/Basics.htm".
    virtual void showTopic(const QString& topicAddress) = 0;
    virtual void closeAll() = 0;
};

// Test double: records instead of showing.
class RecordingHelpViewer final : public HelpViewer {
public:
    void showTopic(const QString& topicAddress) override { shown.append(topicAddress); }
    void closeAll() override { ++closeAllCount; }
    QStringList shown;
    int closeAllCount = 0;
};

} // namespace cyclora::platform

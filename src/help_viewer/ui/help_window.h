#pragma once
// One help file's window: the table of contents as a tree beside the page, Back, Forward and
// Home. Links inside the file are followed here; any other link goes to the desktop's shell.
#include <QMainWindow>

#include <memory>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace cyclora::platform {
class Shell;
}

namespace cyclora::help {

class ChmBrowser;
class ChmFile;
struct ContentsEntry;

class HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow(const QString& helpFile, platform::Shell& shell);
    ~HelpWindow() override;

    const QString& helpFile() const { return helpFile_; }
    // A page inside the file, e.g. "/html/About.htm"; the file's default page when empty.
    void showPage(const QString& page);

    ChmBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

private:
    void buildContents();
    void addEntries(const std::vector<ContentsEntry>& entries, QTreeWidgetItem* parent);
    void followLink(const QUrl& link);
    void pageShown(const QUrl& url);
    void contentsItemChosen(QTreeWidgetItem* item);
    QString homePage() const;

    QString helpFile_;
    platform::Shell& shell_;
    std::unique_ptr<ChmFile> file_;
    ChmBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
};

} // namespace cyclora::help

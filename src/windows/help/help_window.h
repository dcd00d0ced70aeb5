#pragma once
// One help file's window: beside the page the table of contents as a tree and the index of
// keywords with a search line; Back, Forward and Home. Links inside the file are followed here; web
// and mail addresses go to the desktop's shell, and any other link is named in the status bar
// instead.
#include <QMainWindow>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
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
    static constexpr const char* windowName = "HelpWindow";

    // A page inside the file, e.g. "/html/About.htm" or "/html/About.htm#helpwindow"; the file's
    // default page when empty.
    void showPage(const QString& page);

    ChmBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }
    QLineEdit* indexSearch() const { return indexSearch_; }
    QListWidget* index() const { return index_; }

private:
    void buildContents();
    QWidget* buildIndex(QWidget* parent);
    void filterIndex(const QString& text);
    void indexItemChosen(QListWidgetItem* item);
    void addEntries(const std::vector<ContentsEntry>& entries, QTreeWidgetItem* parent);
    void followLink(const QUrl& link);
    void pageShown(const QUrl& url);
    void contentsItemChosen(QTreeWidgetItem* item);
    // A page of the contents or the index, e.g. "html/Overview.htm#keys".
    void openLocal(const QString& local);
    QString homePage() const;

    QString helpFile_;
    platform::Shell& shell_;
    const ChmFile* file_ = nullptr; // owned by the browser
    ChmBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexSearch_ = nullptr;
    QListWidget* index_ = nullptr;
};

} // namespace cyclora::help

/*
 * A main window for one help file: a contents tree and a keyword index on the left, the page in a
 * ChmBrowser on the right, and back, forward and home on a toolbar. Both lists keep each entry's
 * page address under pageRole, and choosing an entry goes through openLocal to the browser. The
 * browser's sourceChanged then reaches pageShown, which sets the title and moves the tree to the
 * matching entry with its signals blocked, so the move does not open the page again. Links inside
 * the file open in the browser; others go to the desktop shell or are only named in the status
 * bar.
 */
#include "windows/help/help_window.h"

#include "help_viewer/chm_file.h"
#include "help_viewer/help_contents.h"
#include "help_viewer/outside_link.h"
#include "platform/shell.h"
#include "windows/help/chm_browser.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cyclora::help {

namespace {

// Tree items (column 0) and index items both store their page address in this role.
constexpr int pageRole = Qt::UserRole;

QString pagePath(const QString& local) {
    // Contents entries may carry an anchor; the tree matches pages without it.
    const QString page = local.section(u'#', 0, 0);
    // For example "html/About.htm#top" becomes "/html/About.htm".
    return page.startsWith(u'/') ? page : u'/' + page;
}

// The browser's address of a page inside the file, with its anchor when it has one.
QUrl localUrl(const QString& local) {
    // For example "html/About.htm#top" becomes path "/html/About.htm" with fragment "top"; the
    // fragment is everything after the first '#'.
    QUrl url = ChmBrowser::pageUrl(local.section(u'#', 0, 0));
    if (local.contains(u'#'))
        url.setFragment(local.section(u'#', 1));
    return url;
}

} // namespace

HelpWindow::HelpWindow(const QString& helpFile, platform::Shell& shell)
    : helpFile_(helpFile), shell_(shell) {
    setObjectName(QString::fromLatin1(windowName));
    setAccessibleName(QStringLiteral("Help"));
    resize(860, 600);

    auto* splitter = new QSplitter(this);
    auto* tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("Navigation"));
    contents_ = new QTreeWidget(tabs);
    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    // The browser owns the ChmFile, and file_ points into it, so file_ stays valid as long as the
    // browser and must be taken only after it is made.
    browser_ = new ChmBrowser(std::make_unique<ChmFile>(helpFile), splitter);
    file_ = &browser_->file();
    browser_->setObjectName(QStringLiteral("Page"));
    browser_->setAccessibleName(QStringLiteral("Help page"));
    // With link opening off, every click arrives at followLink through anchorClicked, which
    // decides where the link goes.
    browser_->setOpenLinks(false);
    tabs->addTab(contents_, QStringLiteral("&Contents"));
    // buildIndex reads the index through file_, so it has to run after file_ is set.
    QWidget* indexPage = buildIndex(tabs);
    tabs->addTab(indexPage, QStringLiteral("&Index"));
    // On the index, typing goes straight to the search line.
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs, indexPage] {
        // Moving to the index tab puts the focus on the search line.
        if (tabs->currentWidget() == indexPage)
            indexSearch_->setFocus();
    });
    splitter->addWidget(tabs);
    splitter->addWidget(browser_);
    // The browser takes any extra width on resize; the initial sizes, 200 and 660, add up to the
    // 860 px window width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 660});
    setCentralWidget(splitter);

    auto* toolBar = addToolBar(QStringLiteral("Navigation"));
    toolBar->setObjectName(QStringLiteral("HelpToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each action gets a standard icon and shortcut, and a tooltip of its text without "&"
    // followed by the shortcut in native text, such as "Back (<shortcut>)".
    const auto addAction = [&](const char* name, const QString& text, QStyle::StandardPixmap icon,
                               QKeySequence::StandardKey key) {
        QAction* action = toolBar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setToolTip(QString(text).remove(u'&') + QStringLiteral(" (") +
                           action->shortcut().toString(QKeySequence::NativeText) + u')');
        return action;
    };
    QAction* back =
        addAction("BackBtn", QStringLiteral("&Back"), QStyle::SP_ArrowBack, QKeySequence::Back);
    QAction* forward = addAction("ForwardBtn", QStringLiteral("&Forward"), QStyle::SP_ArrowForward,
                                 QKeySequence::Forward);
    // Home has no shortcut, so it is made without the helper and gets its own tooltip.
    QAction* home =
        toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Home"));
    home->setObjectName(QStringLiteral("HomeBtn"));
    home->setToolTip(QStringLiteral("Home: the first page of the help"));
    // Tab reaches the toolbar's buttons as well (a toolbar's are left out unless asked); they come
    // last in the chain, so that going round it they come before the contents, as shown.
    for (QAction* action : {back, forward, home})
        toolBar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    // Both start disabled and follow the browser's history signals below.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    // An empty page makes showPage use homePage.
    connect(home, &QAction::triggered, this, [this] { showPage({}); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    // Keyboard moves arrive through currentItemChanged; clicking the item already current causes
    // no change, so itemClicked is needed to open it again after the browser has moved elsewhere.
    connect(contents_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { contentsItemChosen(current); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { contentsItemChosen(item); });

    // Where a link the window does not open is named.
    statusBar()->setObjectName(QStringLiteral("LinkStatus"));
    statusBar()->setAccessibleName(QStringLiteral("Link status"));

    // Built after the browser and file_ exist; the title falls back to "Help" when the file gives
    // none.
    buildContents();
    setWindowTitle(file_->title().isEmpty() ? QStringLiteral("Help") : file_->title());
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::buildContents() {
    // Entries are added only when the file names a contents path and that path can be read;
    // otherwise the tree stays empty.
    contents_->clear();
    if (const QString hhc = file_->contentsPath(); !hhc.isEmpty())
        if (const std::optional<QByteArray> bytes = file_->read(hhc))
            addEntries(parseContents(*bytes), nullptr);
    // Every level is expanded, so the whole tree is visible at once.
    contents_->expandAll();
}

QWidget* HelpWindow::buildIndex(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    indexSearch_ = new QLineEdit(page);
    indexSearch_->setObjectName(QStringLiteral("IndexSearch"));
    indexSearch_->setAccessibleName(QStringLiteral("Keyword to find"));
    indexSearch_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexSearch_->setClearButtonEnabled(true);
    index_ = new QListWidget(page);
    index_->setObjectName(QStringLiteral("Index"));
    index_->setAccessibleName(QStringLiteral("Index"));
    layout->addWidget(indexSearch_);
    layout->addWidget(index_);

    // The keywords of the index file; a keyword with several places lists each of them.
    std::vector<ContentsEntry> keywords;
    // The index is parsed like the contents; entries without a page are skipped.
    if (const QString hhk = file_->indexPath(); !hhk.isEmpty())
        if (const std::optional<QByteArray> bytes = file_->read(hhk))
            keywords = parseContents(*bytes);
    for (const ContentsEntry& keyword : keywords) {
        if (keyword.local.isEmpty())
            continue;
        auto* item = new QListWidgetItem(keyword.name, index_);
        item->setData(pageRole, keyword.local);
    }
    // Sorted ascending by text, so the first match in filterIndex is the alphabetically first one.
    index_->sortItems();

    connect(indexSearch_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    // Enter opens the current item only while it is shown; filterIndex sets the current item to
    // the first match, or to none.
    connect(indexSearch_, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = index_->currentItem(); item && !item->isHidden())
            indexItemChosen(item);
    });
    // Activation by keyboard or double-click and a single click both open the keyword's page.
    connect(index_, &QListWidget::itemActivated, this, &HelpWindow::indexItemChosen);
    connect(index_, &QListWidget::itemClicked, this, &HelpWindow::indexItemChosen);
    return page;
}

void HelpWindow::filterIndex(const QString& text) {
    // Keywords that begin with the text, and the first of them chosen for Enter.
    QListWidgetItem* first = nullptr;
    // The text is trimmed and matched case-insensitively as a prefix: " ast" matches "Astrology".
    // Empty text matches every keyword and makes the first row current.
    for (int row = 0; row < index_->count(); ++row) {
        QListWidgetItem* item = index_->item(row);
        const bool shown = item->text().startsWith(text.trimmed(), Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // With no match the current item becomes null, so Enter then opens nothing.
    index_->setCurrentItem(first);
}

void HelpWindow::indexItemChosen(QListWidgetItem* item) {
    if (item)
        openLocal(item->data(pageRole).toString());
}

// Recursive: top-level entries go straight into the tree and children under their parent item.
void HelpWindow::addEntries(const std::vector<ContentsEntry>& entries, QTreeWidgetItem* parent) {
    for (const ContentsEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
        item->setText(0, entry.name);
        // Entries without a page store no address, so choosing them opens nothing.
        if (!entry.local.isEmpty())
            item->setData(0, pageRole, entry.local);
        // Entries with children get a folder icon, the rest a page icon.
        item->setIcon(0, style()->standardIcon(entry.children.empty() ? QStyle::SP_FileIcon
                                                                      : QStyle::SP_DirOpenIcon));
        addEntries(entry.children, item);
    }
}

// The file's default topic comes first, then the first top-level contents entry, and otherwise an
// empty string.
QString HelpWindow::homePage() const {
    if (const QString page = file_->defaultTopic(); !page.isEmpty())
        return page;
    if (contents_->topLevelItemCount() > 0)
        return contents_->topLevelItem(0)->data(0, pageRole).toString();
    return {};
}

void HelpWindow::showPage(const QString& page) {
    // When the file cannot be read, a notice naming it, with the path HTML-escaped, replaces the
    // page.
    if (!file_->isOpen()) {
        browser_->setHtml(QStringLiteral("<h2>The help file cannot be read</h2><p>%1</p>")
                              .arg(helpFile_.toHtmlEscaped()));
        return;
    }
    const QUrl url = localUrl(page.isEmpty() ? homePage() : page);
    // Asking for the page already shown reloads it, as Home does on the home page.
    if (browser_->source() == url)
        browser_->reload();
    else
        browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::followLink(const QUrl& link) {
    // Resolved against the shown page, so from "/html/About.htm" a link "Intro.htm" becomes
    // "/html/Intro.htm" in the same scheme.
    const QUrl target = browser_->source().resolved(link);
    // Only links in the browser's own scheme stay in the window; others go to the shell when
    // opensOnDesktop accepts them, and are otherwise only described in the status bar.
    if (target.scheme() == ChmBrowser::scheme)
        browser_->setSource(target, QTextDocument::HtmlResource);
    else if (opensOnDesktop(target))
        shell_.open(target.toString());
    else
        statusBar()->showMessage(refusedLinkText(target));
}

void HelpWindow::pageShown(const QUrl& url) {
    const QString title = browser_->documentTitle();
    const QString fileTitle = file_->title().isEmpty() ? QStringLiteral("Help") : file_->title();
    setWindowTitle(title.isEmpty() ? fileTitle : fileTitle + QStringLiteral(" - ") + title);

    // Keep the tree on the page shown, without showing it again.
    const QSignalBlocker blocker(contents_);
    // Depth-first over the whole tree; the first entry whose page, without its anchor, equals the
    // shown path in any letter case becomes current. With no match the selection is cleared.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString local = (*it)->data(0, pageRole).toString();
        if (!local.isEmpty() && pagePath(local).compare(url.path(), Qt::CaseInsensitive) == 0) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
    contents_->clearSelection();
}

void HelpWindow::contentsItemChosen(QTreeWidgetItem* item) {
    if (item)
        openLocal(item->data(0, pageRole).toString());
}

void HelpWindow::openLocal(const QString& local) {
    // Entries without a page are ignored.
    if (local.isEmpty())
        return;
    const QUrl target = localUrl(local);
    // The full address, fragment included, is compared, so choosing the entry already shown adds
    // nothing to the history.
    if (browser_->source() != target)
        browser_->setSource(target, QTextDocument::HtmlResource);
}

} // namespace cyclora::help

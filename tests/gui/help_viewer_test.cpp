// The help window on the real help file: pages, pictures and contents read with chmlib, links
// followed inside the file, other links handed to the shell, back and forward, close all.
#include "help_viewer/help_topic.h"
#include "platform/shell.h"
#include "windows/help/chm_browser.h"
#include "windows/help/chm_help_viewer.h"
#include "windows/help/help_window.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace cyclora;

namespace {

// Turns a UTF-8 C string into a QString. Every literal in these tests goes through it, so text is
// decoded as UTF-8 and not Latin-1.
QString s(const char* text) { return QString::fromUtf8(text); }

// CYCLORA_HELP_FILE is a macro, so the path is fixed when the test is compiled. Every topic
// address below is this path followed by "::/html/" and a page name, and windows are looked up by
// this same path.
const QString helpFile = s(CYCLORA_HELP_FILE);

// Each test gets a fresh RecordingShell and a ChmHelpViewer built on it. Links the viewer hands to
// the shell land in shell_.opened, where they can be checked. shell_ must stay declared before
// viewer_, because viewer_ is initialised with it.
class HelpViewerTest : public ::testing::Test {
protected:
    help::HelpWindow& show(const char* page) {
        viewer_.showTopic(helpFile + s("::/html/") + s(page));
        help::HelpWindow* window = viewer_.window(helpFile);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Takes only the path of the browser's source URL, so a fragment such as #keys is dropped.
    // Results compare against "/html/Name.htm".
    static QString pageOf(const help::HelpWindow& window) {
        return window.browser()->source().path();
    }
    // Looks up a child QAction by object name and returns null when no child has that name.
    static QAction* action(const help::HelpWindow& window, const char* name) {
        return window.findChild<QAction*>(s(name));
    }

    platform::RecordingShell shell_;
    help::ChmHelpViewer viewer_{shell_};
};

} // namespace

// Checks the first page shown in full: that the window is visible, the path, the document title,
// the window title with its "Cyclora Help - " prefix, the body text, one picture and the contents
// tree.
TEST_F(HelpViewerTest, ShowsTheTopicWithItsTitleTextPicturesAndContents) {
    help::HelpWindow& window = show("Overview.htm");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(pageOf(window), s("/html/Overview.htm"));
    EXPECT_EQ(window.browser()->documentTitle(), s("The overview: the main window"));
    EXPECT_EQ(window.windowTitle(), s("Cyclora Help - The overview: the main window"));
    EXPECT_TRUE(window.browser()->toPlainText().contains(s("All keys of the main window")));
    // Asks the browser for an image the way the page's img tags would, at the URL pageUrl builds.
    // An image of 722x575 shows the picture's bytes were read out of the help file and decoded.
    const QVariant picture = window.browser()->loadResource(
        QTextDocument::ImageResource,
        help::ChmBrowser::pageUrl(s("/images/main-window-primary.png")));
    EXPECT_EQ(picture.value<QImage>().size(), QSize(722, 575));

    // The contents as a tree, on the page shown.
    QTreeWidget* contents = window.contents();
    // ASSERT_GE ends the test before topLevelItem(0) and currentItem are used on an empty tree.
    // The tree is expected to select the item of the shown page, which has four children.
    ASSERT_GE(contents->topLevelItemCount(), 7);
    EXPECT_EQ(contents->topLevelItem(0)->text(0), s("About Cyclora"));
    ASSERT_NE(contents->currentItem(), nullptr);
    EXPECT_EQ(contents->currentItem()->text(0), s("The overview"));
    EXPECT_EQ(contents->currentItem()->childCount(), 4);
}

TEST_F(HelpViewerTest, FollowsLinksInsideAndGoesBackAndForward) {
    help::HelpWindow& window = show("Overview.htm");
    QAction* back = action(window, "BackBtn");
    QAction* forward = action(window, "ForwardBtn");
    // Back starts disabled because only one page has been shown so far.
    EXPECT_FALSE(back->isEnabled());

    // The first link of the page, reached with Tab and followed with Enter as a reader would.
    window.activateWindow();
    // The window must be active and the browser focused. Only then does Tab move the browser's
    // focus onto the page's first link and Return follow that link, as in a QTextBrowser.
    window.browser()->setFocus();
    QTest::keyClick(window.browser(), Qt::Key_Tab);
    QTest::keyClick(window.browser(), Qt::Key_Return);
    EXPECT_EQ(pageOf(window), s("/html/About.htm"));
    EXPECT_EQ(window.browser()->documentTitle(), s("About Cyclora"));
    EXPECT_EQ(window.contents()->currentItem()->text(0), s("About Cyclora"));
    // Following a link adds a history entry, so Back becomes enabled. The contents tree also moves
    // to the new page.
    EXPECT_TRUE(back->isEnabled());

    // Going back leaves one entry ahead, which is why Forward must be enabled before it is
    // triggered.
    back->trigger();
    EXPECT_EQ(pageOf(window), s("/html/Overview.htm"));
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(pageOf(window), s("/html/About.htm"));

    // A link to a place in another page.
    Q_EMIT window.browser()->anchorClicked(QUrl(s("Overview.htm#keys")));
    EXPECT_EQ(window.browser()->source().fragment(), s("keys"));
    EXPECT_TRUE(shell_.opened.isEmpty());
}

TEST_F(HelpViewerTest, OutsideLinksGoToTheShell) {
    // Web and plain mail links are expected to reach the shell in the order they were clicked,
    // while the browser stays on its page.
    help::HelpWindow& window = show("About.htm");
    Q_EMIT window.browser()->anchorClicked(QUrl(s("https://www.gnu.org/licenses/gpl-3.0.html")));
    Q_EMIT window.browser()->anchorClicked(QUrl(s("mailto:support@wexlo.com")));
    EXPECT_EQ(shell_.opened, (QStringList{s("https://www.gnu.org/licenses/gpl-3.0.html"),
                                          s("mailto:support@wexlo.com")}));
    EXPECT_EQ(pageOf(window), s("/html/About.htm"));
}

// Every link went to xdg-open as it stood: files (.desktop ones too), shares, mail attachments.
TEST_F(HelpViewerTest, OtherLinksAreNamedNotOpened) {
    // Each of these links (a file, a share, a mail link carrying an attach parameter, a script and
    // an unknown scheme) must leave a status message starting "Not opened: " instead of reaching
    // the shell. A plain mailto link does reach the shell in the test above. The message after the
    // loop names the last link.
    help::HelpWindow& window = show("About.htm");
    for (const char* link : {"file:///usr/share/applications/evil.desktop", "smb://server/share",
                             "mailto:support@wexlo.com?attach=/etc/passwd", "javascript:alert(1)",
                             "x-custom:run"}) {
        Q_EMIT window.browser()->anchorClicked(QUrl(s(link)));
        EXPECT_TRUE(window.statusBar()->currentMessage().startsWith(s("Not opened: ")))
            << link;
    }
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(s("x-custom:run")));
    // Runs only when CYCLORA_SCREENSHOTS names a folder; an unset or empty variable skips the
    // screenshot. It then saves a grab of the window showing the refusal message.
    if (const QString folder = qEnvironmentVariable("CYCLORA_SCREENSHOTS"); !folder.isEmpty()) {
        QTest::qWait(50); // the status bar paints its message
        window.grab().save(folder + s("/help-refused-link.png"));
    }
    // On failure, the message lists whatever the shell received, joined by spaces.
    EXPECT_TRUE(shell_.opened.isEmpty()) << shell_.opened.join(u' ').toStdString();
    EXPECT_EQ(pageOf(window), s("/html/About.htm"));
}

TEST_F(HelpViewerTest, ContentsTreeOpensPages) {
    help::HelpWindow& window = show("About.htm");
    // MatchRecursive also searches nested items. Exactly one match is required, so the
    // setCurrentItem call below picks an unambiguous entry.
    const QList<QTreeWidgetItem*> found =
        window.contents()->findItems(s("Day info"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // Making an item current, as a click or the arrow keys would, is expected to load its page.
    window.contents()->setCurrentItem(found[0]);
    EXPECT_EQ(pageOf(window), s("/html/GetDayInfo.htm"));
    EXPECT_TRUE(window.browser()->toPlainText().contains(s("The three views")));
}

TEST_F(HelpViewerTest, IndexFindsKeywordsAsTypedAndOpensTheirPages) {
    help::HelpWindow& window = show("About.htm");
    QListWidget* index = window.index();
    // The index is expected to list at least 50 keywords before any filtering.
    EXPECT_GE(index->count(), 50);

    // Typing into the search box hides every row that does not match. The rows left visible are
    // collected in list order and must be exactly the two "Crit..." keywords.
    QTest::keyClicks(window.indexSearch(), s("crit"));
    QStringList shown;
    for (int row = 0; row < index->count(); ++row)
        if (!index->item(row)->isHidden())
            shown << index->item(row)->text();
    EXPECT_EQ(shown, (QStringList{s("Critical combination"), s("Critical days")}));
    // Return in the search box opens the page of the keyword it has picked, which here is
    // GetDayInfo.htm.
    QTest::keyClick(window.indexSearch(), Qt::Key_Return);
    EXPECT_EQ(pageOf(window), s("/html/GetDayInfo.htm"));

    // A keyword that leads to a place inside a page.
    window.indexSearch()->clear();
    const QList<QListWidgetItem*> keys = index->findItems(s("Keys"), Qt::MatchExactly);
    ASSERT_EQ(keys.size(), 1);
    // Emitting itemActivated stands in for a double click or Enter on the list. This keyword's
    // target carries the fragment "keys".
    Q_EMIT index->itemActivated(keys[0]);
    EXPECT_EQ(pageOf(window), s("/html/Overview.htm"));
    EXPECT_EQ(window.browser()->source().fragment(), s("keys"));

    // "zzz" matches nothing, so no row is current and the Return below has nothing to open.
    QTest::keyClicks(window.indexSearch(), s("zzz"));
    EXPECT_EQ(index->currentItem(), nullptr);
    QTest::keyClick(window.indexSearch(), Qt::Key_Return); // nothing to open: the page stays
    EXPECT_EQ(pageOf(window), s("/html/Overview.htm"));
}

TEST_F(HelpViewerTest, OneWindowPerFileUntilCloseAll) {
    help::HelpWindow& first = show("About.htm");
    // A second topic from the same file reuses the first window. A page the file lacks gives a
    // "Page not found" page that names the missing path.
    help::HelpWindow& again = show("Theory.htm"); // a page the file lacks
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.browser()->documentTitle(), s("Page not found"));
    EXPECT_TRUE(again.browser()->toPlainText().contains(s("/html/Theory.htm")));

    // After closeAll, no window is kept for the file.
    viewer_.closeAll();
    EXPECT_EQ(viewer_.window(helpFile), nullptr);
    // A damaged file shows why instead of a blank page.
    viewer_.showTopic(helpFile + s(".missing::/html/About.htm"));
    help::HelpWindow* broken = viewer_.window(helpFile + s(".missing"));
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->browser()->toPlainText().contains(s("cannot be read")));
    viewer_.closeAll();
}

// The help window's own topic is a section of a page: the address's anchor was taken as part of
// the page's name, which the file lacks.
TEST_F(HelpViewerTest, ATopicMayNameASectionOfItsPage) {
    // topicPage gives a page address relative to /html/ that ends in an anchor. The QByteArray
    // from toUtf8 lives until the end of the full expression, which covers the show() call. The
    // expected result is About.htm with fragment "helpwindow", so the anchor must be split off
    // before the file is searched.
    const help::HelpWindow& window =
        show(help::topicPage(help::HelpTopic::UsingHelp).toUtf8().constData());
    EXPECT_EQ(pageOf(window), s("/html/About.htm"));
    EXPECT_EQ(window.browser()->source().fragment(), s("helpwindow"));
    EXPECT_NE(window.browser()->documentTitle(), s("Page not found"));
    viewer_.closeAll();
}

// The help file as the build makes it: every topic the program opens is inside, every link and
// picture of its pages resolves, and its contents and index lead to pages that exist.
#include "help_viewer/chm_file.h"
#include "help_viewer/help_contents.h"
#include "help_viewer/help_topic.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace cyclora;

namespace {

const QString helpFile = QStringLiteral(CYCLORA_HELP_FILE);
using help::HelpTopic;
constexpr HelpTopic topics[] = {
    HelpTopic::About,    HelpTopic::Theory,        HelpTopic::Overview,      HelpTopic::DayInfo,
    HelpTopic::Forecast, HelpTopic::NamesDatabase, HelpTopic::GettingStarted,
    HelpTopic::Compatibility, HelpTopic::UsingHelp};

// "/html/About.htm" of the topic "About.htm#helpwindow".
QString pageOf(HelpTopic topic) {
    return QStringLiteral("/html/") + help::topicPage(topic).section(u'#', 0, 0);
}

// A link inside the file, resolved against the page that holds it: "/html/Overview.htm#keys".
QUrl inside(const QString& page, const QString& link) {
    return QUrl(QStringLiteral("chm://") + page).resolved(QUrl(link));
}

void collectLocals(const std::vector<help::ContentsEntry>& entries, QStringList& locals) {
    for (const help::ContentsEntry& entry : entries) {
        if (!entry.local.isEmpty())
            locals.append(entry.local);
        collectLocals(entry.children, locals);
    }
}

} // namespace

TEST(HelpFile, EveryTopicOfTheProgramIsAPageWithATitle) {
    const help::ChmFile file(helpFile);
    ASSERT_TRUE(file.isOpen()) << helpFile.toStdString();
    for (HelpTopic topic : topics) {
        const QString page = pageOf(topic);
        const std::optional<QByteArray> html = file.read(page);
        ASSERT_TRUE(html) << page.toStdString();
        const QString anchor = help::topicPage(topic).section(u'#', 1);
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(html->contains("name=\"" + anchor.toUtf8() + '"')) << anchor.toStdString();
        }
        EXPECT_TRUE(QString::fromUtf8(*html).contains(
            QRegularExpression(QStringLiteral("<title>[^<]+</title>"))))
            << page.toStdString();
        // Every page carries the notice that biorhythms are entertainment only.
        EXPECT_TRUE(html->contains("for entertainment only")) << page.toStdString();
    }
    EXPECT_TRUE(file.read(QStringLiteral("/html/About.htm"))->contains("GPL-3.0-or-later"));
}

TEST(HelpFile, NamesItsTitleContentsAndFirstPage) {
    const help::ChmFile file(helpFile);
    EXPECT_EQ(file.title(), QStringLiteral("Cyclora Help"));
    EXPECT_EQ(file.defaultTopic(), QStringLiteral("/html/About.htm"));
    EXPECT_EQ(file.contentsPath(), QStringLiteral("/pulsenta.hhc"));
    EXPECT_EQ(file.indexPath(), QStringLiteral("/pulsenta.hhk"));
    EXPECT_FALSE(file.read(QStringLiteral("/html/NoSuchPage.htm")));
    EXPECT_FALSE(help::ChmFile(helpFile + QStringLiteral(".missing")).isOpen());
}

TEST(HelpFile, EveryLinkAndPictureOfEveryPageResolvesInside) {
    const help::ChmFile file(helpFile);
    ASSERT_TRUE(file.isOpen());
    static const QRegularExpression reference(QStringLiteral(R"re((href|src)="([^"]+)")re"),
                                              QRegularExpression::CaseInsensitiveOption);
    int pages = 0;
    int internalLinks = 0;
    for (const QString& path : file.files()) {
        if (!path.endsWith(QLatin1String(".htm")))
            continue;
        ++pages;
        const QString html = QString::fromUtf8(*file.read(path));
        for (auto it = reference.globalMatch(html); it.hasNext();) {
            const QString link = it.next().captured(2);
            const QUrl target = inside(path, link);
            if (target.scheme() != QLatin1String("chm"))
                continue; // web and mail links leave the file
            ++internalLinks;
            EXPECT_TRUE(file.contains(target.path()))
                << path.toStdString() << " -> " << link.toStdString();
            if (target.hasFragment()) {
                const std::optional<QByteArray> targetPage = file.read(target.path());
                ASSERT_TRUE(targetPage);
                EXPECT_TRUE(targetPage->contains("name=\"" + target.fragment().toUtf8() + '"'))
                    << path.toStdString() << " -> " << link.toStdString();
            }
        }
    }
    EXPECT_EQ(pages, 9);
    EXPECT_GT(internalLinks, 50);
}

TEST(HelpFile, ContentsAndIndexLeadToPagesInside) {
    const help::ChmFile file(helpFile);
    for (const char* list : {"/pulsenta.hhc", "/pulsenta.hhk"}) {
        QStringList locals;
        collectLocals(help::parseContents(*file.read(QString::fromLatin1(list))), locals);
        EXPECT_GE(locals.size(), 7) << list;
        QSet<QString> pages;
        for (const QString& local : locals) {
            const QString page = u'/' + local.section(u'#', 0, 0);
            pages.insert(page);
            EXPECT_TRUE(file.contains(page)) << list << ": " << local.toStdString();
            // An entry leading to a place on a page finds that place.
            const QString anchor = local.section(u'#', 1);
            if (const std::optional<QByteArray> html = file.read(page); html && !anchor.isEmpty()) {
                EXPECT_TRUE(html->contains("name=\"" + anchor.toUtf8() + '"'))
                    << list << ": " << local.toStdString();
            }
        }
        // Each topic page can be found from the list.
        for (HelpTopic topic : topics)
            EXPECT_TRUE(pages.contains(pageOf(topic)))
                << list << ": " << static_cast<int>(topic);
    }
}

TEST(HelpFile, DamagedCopiesReadAsFarAsTheyGoWithoutFailing) {
    QFile original(helpFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    QTemporaryDir folder;
    for (const qsizetype length :
         {qsizetype(0), qsizetype(60), qsizetype(5000), whole.size() / 2, whole.size() - 1}) {
        const QString path = folder.filePath(QStringLiteral("cut%1.chm").arg(length));
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(whole.left(length));
        cut.close();
        const help::ChmFile file(path);
        // Whatever opens must answer every question; a page is either whole or missing.
        (void)file.title();
        (void)file.contentsPath();
        for (const QString& inside : file.files()) {
            if (const std::optional<QByteArray> data = file.read(inside)) {
                EXPECT_LE(data->size(), whole.size()) << length;
            }
        }
        if (length < 5000) {
            EXPECT_FALSE(file.read(QStringLiteral("/html/About.htm"))) << length;
        }
    }
}

// The words must match what the program does: Print opens a dialog before anything is printed,
// Save offers PNG and SVG beside BMP, and F1 in the help window has a section to land on.
TEST(HelpFile, DescribesPrintSaveAndTheHelpWindowAsTheyWork) {
    const help::ChmFile file(helpFile);
    const struct {
        const char* page;
        const char* says;
        bool present;
    } cases[] = {
        {"/html/Overview.htm", "on the default printer", false},
        {"/html/Overview.htm", "Opens the print dialog", true},
        {"/html/Overview.htm", "as a bitmap picture (.bmp).", false},
        {"/html/Overview.htm", "a PNG image (.png) or an SVG drawing (.svg)", true},
        {"/html/About.htm", "<kbd>F1</kbd> in the help window", true},
    };
    for (const auto& c : cases) {
        const std::optional<QByteArray> html = file.read(QString::fromLatin1(c.page));
        ASSERT_TRUE(html) << c.page;
        // Pages wrap their lines anywhere; compare with single blanks.
        const QString text = QString::fromUtf8(*html).simplified();
        EXPECT_EQ(text.contains(QString::fromUtf8(c.says)), c.present) << c.page << ": " << c.says;
    }
}

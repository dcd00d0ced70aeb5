// Reading a help file's table of contents and splitting topic addresses.
#include "help_viewer/help_contents.h"
#include "help_viewer/topic_address.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace cyclora::help;

namespace {

// Builds a QString from a UTF-8 literal, so expected outlines such as "Q & A <1>" compare with the
// parser's decoded text.
QString s(const char* text) { return QString::fromUtf8(text); }

// "name=local" per entry, children in brackets.
QString outline(const std::vector<ContentsEntry>& entries) {
    QStringList parts;
    for (const ContentsEntry& entry : entries) {
        QString part = entry.name + u'=' + entry.local;
        // Brackets are added only for entries that have children, so a leaf prints as
        // "Theory=html/Theory.htm" with no "[]", and the recursion nests the brackets one level
        // per list.
        if (!entry.children.empty())
            part += u'[' + outline(entry.children) + u']';
        parts.append(part);
    }
    return parts.join(u',');
}

} // namespace

TEST(HelpContents, ReadsNestedListsAsWrittenByHelpTools) {
    struct Case {
        const char* what;
        const char* hhc;
        const char* outline;
    };
    // In the unbalanced case the extra closing tags must not end the top level early: "C" after
    // them still comes out as a top-level entry, and entries without a Local give "Name=".
    const Case cases[] = {
        {"flat list, site properties skipped",
         R"(<OBJECT type="text/site properties"><param name="ImageType" value="Folder"></OBJECT>
            <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="About">
            <param name="Local" value="html/About.htm"></OBJECT>
            <LI><OBJECT type="text/sitemap"><param name="Name" value="Theory">
            <param name="Local" value="html/Theory.htm"></OBJECT></UL>)",
         "About=html/About.htm,Theory=html/Theory.htm"},
        {"a nested list belongs to the entry before it",
         R"(<ul><li><object type="text/sitemap"><param name="Name" value="Book"></object>
            <ul><li><object type="text/sitemap"><param name="Name" value="Page"><param name="Local" value="p.htm#k"></object></ul>
            <li><object type="text/sitemap"><param name="Name" value="Next"><param name="Local" value="n.htm"></object></ul>)",
         "Book=[Page=p.htm#k],Next=n.htm"},
        {"entities, single quotes and odd case",
         R"(<UL><LI><Object Type='text/sitemap'><PARAM NAME='name' VALUE='Q &amp; A &lt;1&gt;'><param name=Local value=qa.htm></Object></UL>)",
         "Q & A <1>=qa.htm"},
        {"unbalanced lists end with the text",
         R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"></OBJECT><UL>
            <LI><OBJECT type="text/sitemap"><param name="Name" value="B"></OBJECT></UL></UL></UL></UL>
            <LI><OBJECT type="text/sitemap"><param name="Name" value="C"></OBJECT>)",
         "A=[B=],C="},
        {"no sitemap at all", "<html><body><p>nothing</p></body></html>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline(parseContents(QByteArray(c.hhc))), s(c.outline)) << c.what;
}

TEST(TopicAddress, SplitsFileAndPage) {
    struct Case {
        const char* address;
        const char* file;
        const char* page;
    };
    // The cases expect the file to end at the last "::", so "/a::b/help.chm" keeps its own "::". A
    // page without a leading slash gets one, and a missing or empty page gives "".
    const Case cases[] = {
        {"/opt/cyclora/pulsenta.chm::/html/Overview.htm", "/opt/cyclora/pulsenta.chm",
         "/html/Overview.htm"},
        {"/a::b/help.chm::/html/About.htm", "/a::b/help.chm", "/html/About.htm"},
        {"help.chm::html/About.htm", "help.chm", "/html/About.htm"},
        {"/opt/help.chm", "/opt/help.chm", ""},
        {"/opt/help.chm::", "/opt/help.chm", ""},
    };
    for (const Case& c : cases) {
        const TopicAddress split = splitTopicAddress(s(c.address));
        EXPECT_EQ(split.file, s(c.file)) << c.address;
        EXPECT_EQ(split.page, s(c.page)) << c.address;
    }
}

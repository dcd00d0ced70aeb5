// Which links of a help page go to the desktop's opener: every one did, .desktop files, shares
// and mail attachments included.
#include "help_viewer/outside_link.h"

#include <gtest/gtest.h>

using cyclora::help::opensOnDesktop;

// The cases accept only http and https with a host, and mailto whose query holds no attach,
// Attachment or file key in any letter case. Every other scheme is refused, including file, smb,
// data, javascript, ftp, a custom one and the empty link.
TEST(OutsideLink, OnlyWebPagesAndMailWithoutAttachmentsLeaveTheHelp) {
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://www.gnu.org/licenses/gpl-3.0.html", true},
        {"http://example.org/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:support@wexlo.com", true},
        {"mailto:support@wexlo.com?subject=Cyclora&body=Hello&cc=a@b.org", true},
        {"mailto:support@wexlo.com?attach=/home/me/.ssh/id_rsa", false},
        {"mailto:support@wexlo.com?subject=x&Attachment=file:///etc/passwd", false},
        {"mailto:a@b.org?body=x&file=/etc/passwd", false},
        {"file:///usr/share/applications/evil.desktop", false},
        {"file:///home/me/notes.txt", false},
        {"smb://server/share", false},
        {"javascript:alert(1)", false},
        {"cyclora-custom:run", false},
        {"ftp://example.org/file", false},
        {"http:///no-host", false},
        {"data:text/html,<b>x</b>", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opensOnDesktop(QUrl(QString::fromUtf8(c.link))), c.opens) << c.link;
}

// The refusal message must contain the refused link itself so the user can see what was not
// opened.
TEST(OutsideLink, TheRefusalNamesTheTarget) {
    const QString text =
        cyclora::help::refusedLinkText(QUrl(QStringLiteral("smb://server/share")));
    EXPECT_TRUE(text.contains(QStringLiteral("smb://server/share"))) << text.toStdString();
}

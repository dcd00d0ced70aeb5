#pragma once
// The table of contents of a help file (.hhc): nested lists of entries, each a name and the page
// it opens.
#include <QByteArray>
#include <QString>

#include <vector>

namespace cyclora::help {

struct ContentsEntry {
    QString name;
    QString local; // the page inside the help file, as written, e.g. "html/About.htm"
    std::vector<ContentsEntry> children;
};

// Reads the sitemap objects of a contents file; anything else in it is skipped, and unbalanced
// lists are closed where the text ends.
std::vector<ContentsEntry> parseContents(const QByteArray& hhc);

} // namespace cyclora::help

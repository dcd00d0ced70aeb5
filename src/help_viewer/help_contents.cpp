/*
 * Turns a .hhc contents file into a tree of ContentsEntry by matching only ul, object and param
 * tags; all other markup is skipped. A stack of list pointers tracks the nesting. Each object of
 * type text/sitemap collects its Name and Local params into entry, and the entry is appended to
 * the innermost list when the object closes.
 */
#include "help_viewer/help_contents.h"

#include <QRegularExpression>

namespace cyclora::help {

namespace {

QString unescape(QString text) {
    // &amp; is replaced last, so "&amp;lt;" ends as "&lt;" rather than "<".
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString attribute(const QString& attributes, QLatin1String name) {
    // Groups 2, 3 and 4 hold a double-quoted, single-quoted or bare value. The first attribute
    // with the name wins, and capturedStart tells an empty quoted value from an absent group.
    static const QRegularExpression pattern(
        QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    for (auto it = pattern.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (int group = 2; group <= 4; ++group)
            if (match.capturedStart(group) >= 0)
                return unescape(match.captured(group));
    }
    return {};
}

} // namespace

std::vector<ContentsEntry> parseContents(const QByteArray& hhc) {
    // Contents files are written in the help project's code page; Latin-1 keeps every byte.
    const QString text = QString::fromLatin1(hhc);
    static const QRegularExpression tag(
        QStringLiteral(R"((<\s*(/?)\s*(ul|object|param)\b([^>]*)>))"),
        QRegularExpression::CaseInsensitiveOption);

    std::vector<ContentsEntry> root;
    // The lists being filled, innermost last; a <ul> opens the children of the entry before it.
    std::vector<std::vector<ContentsEntry>*> lists{&root};
    bool inSitemap = false;
    ContentsEntry entry;

    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool closing = !match.captured(2).isEmpty();
        const QString name = match.captured(3).toLower();
        const QString attributes = match.captured(4);
        if (name == u"ul") {
            if (closing) {
                // The root is never popped, so surplus closing tags are ignored.
                if (lists.size() > 1)
                    lists.pop_back();
            } else {
                std::vector<ContentsEntry>& current = *lists.back();
                // An opening ul nests under the last entry of the current list. If that list is
                // still empty, the list itself is pushed again, so it adds no level.
                lists.push_back(current.empty() ? &current : &current.back().children);
            }
        } else if (name == u"object") {
            if (!closing) {
                inSitemap = attribute(attributes, QLatin1String("type"))
                                .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                // Opening a new object discards the params of one that never closed.
                entry = {};
            } else if (inSitemap) {
                // Objects of other types are dropped when they close.
                lists.back()->push_back(std::move(entry));
                entry = {};
                inSitemap = false;
            }
        } else if (name == u"param" && inSitemap) {
            const QString param = attribute(attributes, QLatin1String("name"));
            // The first Name param is kept, while a later Local replaces an earlier one.
            if (param.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 &&
                entry.name.isEmpty())
                entry.name = attribute(attributes, QLatin1String("value"));
            else if (param.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
                entry.local = attribute(attributes, QLatin1String("value"));
        }
    }
    return root;
}

} // namespace cyclora::help

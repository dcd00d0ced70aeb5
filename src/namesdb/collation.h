#pragma once
// How persons and group names are ordered and matched: the user's locale collation with case
// ignored (English when the locale is C/POSIX, so that a bare environment does not fall back to
// code-point order).
#include <QByteArray>
#include <QStringView>

namespace cyclora::namesdb {

// -1, 0 or 1. Texts the collation holds equal are further told apart by their case-folded
// characters, so that characters the collation ignores (control and format characters) never
// make two different records one.
int compareIgnoringCase(QStringView a, QStringView b);

inline bool equalIgnoringCase(QStringView a, QStringView b) {
    return compareIgnoringCase(a, b) == 0;
}

// A number for sorting many texts: where the numbers of two texts are both non-zero and differ,
// they order the texts as compareIgnoringCase does; otherwise compare the texts. Non-zero for
// texts whose first eight characters are printable ASCII (under a collation that orders those
// character by character). The first call sets up a table that pays off only for many texts.
quint64 collationPrefixKey(QStringView text);

// What the order above depends on besides the texts: these rules, Qt's version, the locale and
// the ICU libraries and data in use. Empty when the collation is not ICU's. Made without
// opening the collation.
QByteArray collationIdentity();

} // namespace cyclora::namesdb

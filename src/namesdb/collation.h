#pragma once
// How persons and group names are ordered and matched: the user's locale collation with case
// ignored (English when the locale is C/POSIX, so that a bare environment does not fall back to
// code-point order).
#include <QStringView>

namespace cyclora::namesdb {

// -1, 0 or 1. Texts the collation holds equal are further told apart by their case-folded
// characters, so that characters the collation ignores (control and format characters) never
// make two different records one.
int compareIgnoringCase(QStringView a, QStringView b);

inline bool equalIgnoringCase(QStringView a, QStringView b) { return compareIgnoringCase(a, b) == 0; }

} // namespace cyclora::namesdb

#include "namesdb/collation.h"

#include <QCollator>
#include <QLocale>

namespace cyclora::namesdb {

namespace {

QCollator makeCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.compare(QStringLiteral("a"), QStringLiteral("b")); // set up now, not on first use
    return collator;
}

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

int compareIgnoringCase(QStringView a, QStringView b) {
    static const QCollator collator = makeCollator();
    if (const int byCollation = collator.compare(a, b))
        return sign(byCollation);
    return sign(a.compare(b, Qt::CaseInsensitive));
}

} // namespace cyclora::namesdb

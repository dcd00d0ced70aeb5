#include "namesdb/collation.h"

#include <QCollator>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <link.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

namespace cyclora::namesdb {

namespace {

// Chosen once: the collation and what identifies it must speak of the same locale.
const QLocale& collationLocale() {
    static const QLocale locale = [] {
        const QLocale system;
        return system.language() == QLocale::C ? QLocale(QLocale::English) : system;
    }();
    return locale;
}

QCollator makeCollator() {
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.compare(QStringLiteral("a"), QStringLiteral("b")); // set up now, not on first use
    return collator;
}

int sign(int value) { return (value > 0) - (value < 0); }

constexpr char16_t firstPrintable = 0x20;
constexpr char16_t lastPrintable = 0x7e;

bool printable(QChar c) { return c.unicode() >= firstPrintable && c.unicode() <= lastPrintable; }

// Most names are printable ASCII, which a collation without contractions orders character by
// character by one weight each. The weights are the characters' ranks under the collation; they
// are used only after checking, on every text of one and two such characters, that they order
// exactly as the collation does (a contraction such as "ch", or an ignorable character, fails
// the check and leaves every comparison to the collation).
class AsciiWeights {
public:
    explicit AsciiWeights(const QCollator& collator) {
        QString chars;
        for (char16_t c = firstPrintable; c <= lastPrintable; ++c)
            chars.append(QChar(c));
        std::stable_sort(chars.begin(), chars.end(), [&collator](QChar a, QChar b) {
            return collator.compare(QStringView(&a, 1), QStringView(&b, 1)) < 0;
        });
        int rank = 0;
        for (qsizetype i = 0; i < chars.size(); ++i) {
            if (i > 0 &&
                collator.compare(QStringView(&chars[i - 1], 1), QStringView(&chars[i], 1)) != 0)
                ++rank;
            weight_[chars[i].unicode()] = static_cast<std::uint8_t>(rank);
        }
        // The texts of one and two characters, kept on the stack: thousands of them are checked.
        struct Text {
            std::array<QChar, 2> chars;
            qsizetype size;
            QStringView view() const { return QStringView(chars.data(), size); }
        };
        std::vector<Text> texts;
        texts.reserve(static_cast<std::size_t>(chars.size() * (chars.size() + 1)));
        for (QChar a : std::as_const(chars)) {
            texts.push_back({{a, QChar()}, 1});
            for (QChar b : std::as_const(chars))
                texts.push_back({{a, b}, 2});
        }
        // Put in the weights' order, which costs no collation call; both orders are total
        // preorders, so agreeing on every neighbouring pair means agreeing on every pair.
        std::stable_sort(texts.begin(), texts.end(), [this](const Text& a, const Text& b) {
            return *compare(a.view(), b.view()) < 0;
        });
        for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
            if (*compare(texts[i].view(), texts[i + 1].view()) !=
                sign(collator.compare(texts[i].view(), texts[i + 1].view())))
                return;
        }
        valid_ = true;
    }

    // The collation's order of the two texts, or nothing when one holds another character.
    std::optional<int> compare(QStringView a, QStringView b) const {
        const qsizetype common = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (!printable(a[i]) || !printable(b[i]))
                return std::nullopt;
            const int wa = weight_[a[i].unicode()];
            const int wb = weight_[b[i].unicode()];
            if (wa != wb)
                return wa < wb ? -1 : 1;
        }
        const QStringView rest = a.size() > b.size() ? a.sliced(common) : b.sliced(common);
        if (!std::all_of(rest.begin(), rest.end(), printable))
            return std::nullopt;
        return sign(static_cast<int>(a.size() - b.size()));
    }

    bool valid() const { return valid_; }

    // Seven bits a character, 0 past the end: a shorter text comes first, as above.
    quint64 prefixKey(QStringView text) const {
        if (!valid_)
            return 0;
        const qsizetype count = std::min<qsizetype>(text.size(), 8);
        quint64 key = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < firstPrintable || c > lastPrintable)
                return 0;
            key = key << 7 | (weight_[c] + 1u);
        }
        key <<= 7 * (8 - count);
        return key | quint64(1) << 63;
    }

private:
    std::array<std::uint8_t, lastPrintable + 1> weight_{};
    bool valid_ = false;
};

const QCollator& collator() {
    static const QCollator instance = makeCollator();
    return instance;
}

// Checking the weights costs thousands of collation calls: they are made only for the first
// sort of many texts, and single comparisons use them once they are there.
std::atomic<const AsciiWeights*> madeWeights{nullptr};

const AsciiWeights& asciiWeights() {
    static const AsciiWeights instance{collator()};
    madeWeights.store(&instance, std::memory_order_release);
    return instance;
}

// The ICU libraries this process loaded, each with the size and time of its file: a new build or
// new data of ICU may order some texts differently.
QByteArray loadedIcuLibraries() {
    QByteArray libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QByteArray name(info->dlpi_name);
            if (name.contains("/libicu")) {
                const QFileInfo file(QString::fromLocal8Bit(name));
                auto& out = *static_cast<QByteArray*>(data);
                out += file.canonicalFilePath().toUtf8() + ':' + QByteArray::number(file.size()) +
                       ':' + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + ';';
            }
            return 0;
        },
        &libraries);
    return libraries;
}

} // namespace

QByteArray collationIdentity() {
    static const QByteArray identity = [] {
        const QByteArray icu = loadedIcuLibraries();
        if (icu.isEmpty())
            return QByteArray();
        // The first field names these rules (case ignored, ties broken by case folding); it
        // changes with them.
        return "1;" + QByteArray(qVersion()) + ';' + collationLocale().bcp47Name().toUtf8() + ';' +
               qgetenv("ICU_DATA") + ';' + icu;
    }();
    return identity;
}

quint64 collationPrefixKey(QStringView text) { return asciiWeights().prefixKey(text); }

int compareIgnoringCase(QStringView a, QStringView b) {
    std::optional<int> byCollation;
    if (const AsciiWeights* ascii = madeWeights.load(std::memory_order_acquire);
        ascii && ascii->valid())
        byCollation = ascii->compare(a, b);
    if (!byCollation)
        byCollation = sign(collator().compare(a, b));
    if (*byCollation)
        return *byCollation;
    return sign(a.compare(b, Qt::CaseInsensitive));
}

} // namespace cyclora::namesdb

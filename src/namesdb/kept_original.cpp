/*
 * Keeps a file under the first free "path.N.orig" name, by a copy or else a hard link, and words
 * the message that tells the user where it went.
 */
#include "namesdb/kept_original.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace cyclora::namesdb {

QString keepOriginal(const QString& path) {
    for (int n = 1; n < 100000; ++n) {
        const QString kept = path + QStringLiteral(".%1.orig").arg(n);
        // A dangling symlink does not count as existing, so it is checked for too, and its name is
        // skipped like any taken one.
        if (QFileInfo(kept).exists() || QFileInfo(kept).isSymLink())
            continue;
        if (QFile::copy(path, kept))
            return kept;
        // A file that cannot be read can still get a second name.
        std::error_code error;
        std::filesystem::create_hard_link(QFile::encodeName(path).toStdString(),
                                          QFile::encodeName(kept).toStdString(), error);
        // Only the first free number is tried: when neither the copy nor the link works, the
        // result is empty.
        return error ? QString() : kept;
    }
    return {};
}

QString replacedDatabaseMessage(const QString& path, const QString& kept) {
    return QStringLiteral("Names Database ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" could not be used (it holds fewer than two groups) and was replaced by "
                          "a new one.\nYour file is kept as ") +
           QDir::toNativeSeparators(kept);
}

} // namespace cyclora::namesdb

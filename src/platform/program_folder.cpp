#include "platform/program_folder.h"

#include "platform/file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace cyclora::platform {

namespace {

// Remembers, in the program folder, which version's empty.rec was brought there last.
const QString versionStampName = QStringLiteral("empty.rec.version");

bool holdsData(const QDir& folder) {
    return QFileInfo::exists(folder.filePath(QStringLiteral("empty.rec"))) ||
           QFileInfo::exists(folder.filePath(QStringLiteral("db.rec")));
}

QString readVersionStamp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool writeVersionStamp(const QString& path, const QString& version) {
    return writeFile(path, version.toUtf8() + '\n').ok();
}

// The help file stays in the shipped folder; a link to it in the program folder lets the help
// open programFolder/pulsenta.chm in both layouts. A link left by a moved or removed install is
// renewed or taken away; a real file of that name is the user's and stays.
void linkShippedFile(const ProgramFolder& folder, const QString& name) {
    const QString target = folder.shippedFile(name);
    const QString link = folder.file(name);
    const QFileInfo linkInfo(link);
    if (linkInfo.exists() && !linkInfo.isSymLink())
        return;
    if (linkInfo.isSymLink()) {
        if (linkInfo.symLinkTarget() == target && QFileInfo::exists(target))
            return;
        QFile::remove(link);
    }
    if (QFileInfo::exists(target))
        QFile::link(target, link);
}

} // namespace

ProgramFolder locateProgramFolder(const QString& binaryFolder, const QString& dataHome) {
    const QDir binary(QDir::cleanPath(binaryFolder));
    if (binary.dirName() != QLatin1String("bin") || holdsData(binary))
        return {binary.path(), binary.path(), false};
    return {QDir::cleanPath(dataHome + QStringLiteral("/cyclora")),
            QDir::cleanPath(binary.filePath(QStringLiteral("../share/cyclora"))), true};
}

ProgramFolder programFolder() {
    return locateProgramFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString prepareProgramFolder(const ProgramFolder& folder, const QString& version) {
    if (!folder.installed)
        return {};
    if (!QDir().mkpath(folder.path))
        return QStringLiteral("cannot create the folder %1")
            .arg(QDir::toNativeSeparators(folder.path));

    linkShippedFile(folder, QStringLiteral("pulsenta.chm"));

    const QString stampPath = folder.file(versionStampName);
    if (readVersionStamp(stampPath) == version)
        return {};
    const QString shipped = folder.shippedFile(QStringLiteral("empty.rec"));
    if (QFileInfo::exists(shipped)) {
        // A fresh database of an older version still waiting there gives way to this one.
        const QString target = folder.file(QStringLiteral("empty.rec"));
        QFile::remove(target);
        if (!QFile::copy(shipped, target))
            return QStringLiteral("cannot copy %1 to %2")
                .arg(QDir::toNativeSeparators(shipped), QDir::toNativeSeparators(target));
        // The shipped copy is read-only; the set-up renames and retires its own copy.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    if (!writeVersionStamp(stampPath, version))
        return QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(stampPath));
    return {};
}

} // namespace cyclora::platform

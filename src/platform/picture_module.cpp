#include "platform/picture_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace cyclora::platform {

namespace {

constexpr char moduleFile[] = "cyclora-pictures.so";

struct Loaded {
    const PictureModule* module = nullptr;
    QString error;
};

Loaded& given() {
    static Loaded loaded;
    return loaded;
}

// Beside the program, then where the install puts it (a path from the program's folder).
QStringList moduleCandidates() {
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList candidates{folder.filePath(QLatin1String(moduleFile))};
#ifdef CYCLORA_PICTURES_MODULE
    candidates << QDir::cleanPath(folder.filePath(QStringLiteral(CYCLORA_PICTURES_MODULE)));
#endif
    return candidates;
}

Loaded load() {
    QStringList problems;
    for (const QString& path : moduleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: pictures and dialogs of the module live as long as the program.
        QLibrary library(path);
        const auto make =
            reinterpret_cast<MakePictureModule>(library.resolve(makePictureModuleName));
        if (make)
            return {make(), {}};
        problems << library.errorString();
    }
    return {nullptr, problems.isEmpty() ? QStringLiteral("the pictures module %1 is not installed")
                                              .arg(QLatin1String(moduleFile))
                                        : problems.join(QStringLiteral("; "))};
}

const Loaded& loaded() {
    if (given().module)
        return given();
    static const Loaded fromFile = load();
    return fromFile;
}

} // namespace

const PictureModule* pictureModule() { return loaded().module; }

QString pictureModuleError() { return loaded().error; }

void usePictureModule(const PictureModule* module) { given().module = module; }

} // namespace cyclora::platform

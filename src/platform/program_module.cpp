/*
 * Finds a module's entry function by trying an ordered list of candidate files and stopping at the
 * first one that loads and resolves.
 */
#include "platform/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace cyclora::platform {

QFunctionPointer loadModuleEntry(const QString& fileName, const char* entryName,
                                 const QString& installedPath, QStringList& problems) {
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList candidates{folder.filePath(fileName)};
    if (!installedPath.isEmpty())
        candidates << QDir::cleanPath(folder.filePath(installedPath));
    // The file beside the binary is tried before the installed path. A file that exists but does
    // not resolve adds its error, and the search goes on.
    for (const QString& path : std::as_const(candidates)) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path); // never unloaded: what it made lives as long as the program
        if (const QFunctionPointer entry = module.resolve(entryName))
            return entry;
        problems << module.errorString();
    }
    return nullptr;
}

} // namespace cyclora::platform

#pragma once
// The program's own modules: shared objects with one entry function each, which the programs load
// only when they need what the module brings (and the libraries it links).
#include <QString>
#include <QStringList>

namespace cyclora::platform {

// The entry function `entryName` of the module `fileName`, looked for beside the program (a build
// tree, a portable install) and then at `installedPath`, relative to the program's folder (none
// when empty). The module stays loaded. Null when none loads: `problems` then says why for each
// file that was there, and is empty when there was none.
QFunctionPointer loadModuleEntry(const QString& fileName, const char* entryName,
                                 const QString& installedPath, QStringList& problems);

} // namespace cyclora::platform

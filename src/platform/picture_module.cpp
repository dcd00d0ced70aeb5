/*
 * Finds the pictures module once and keeps it: a module handed to usePictureModule wins, otherwise
 * the first lookup loads the shared library's entry and calls it, and the outcome, a module or an
 * error text, is kept for every later call.
 */
#include "platform/picture_module.h"

#include "platform/program_module.h"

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

Loaded load() {
    const QString installed =
        QStringLiteral(CYCLORA_PICTURES_MODULE); // empty: beside the program only
    QStringList problems;
    const auto make = reinterpret_cast<MakePictureModule>(
        loadModuleEntry(QLatin1String(moduleFile), makePictureModuleName, installed, problems));
    if (make)
        return {make(), {}};
    return {nullptr, problems.isEmpty() ? QStringLiteral("the pictures module %1 is not installed")
                                              .arg(QLatin1String(moduleFile))
                                        : problems.join(QStringLiteral("; "))};
}

const Loaded& loaded() {
    if (given().module)
        return given();
    // Loaded on the first call only; a failed load is kept as well, so later calls return the same
    // error without trying again.
    static const Loaded fromFile = load();
    return fromFile;
}

} // namespace

const PictureModule* pictureModule() { return loaded().module; }

QString pictureModuleError() { return loaded().error; }

void usePictureModule(const PictureModule* module) { given().module = module; }

} // namespace cyclora::platform

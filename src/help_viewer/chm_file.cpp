/*
 * Opens a .chm through chmlib, loaded at run time, and reads its objects and system data. The
 * constructor checks that the path is a regular file, reads it whole through the bounded reader
 * and checks its directory; only then does it let chmlib open it. While handle_ is null, every
 * reader returns nothing. read resolves an object and refuses lengths the file size cannot back
 * before it allocates. systemEntry parses #SYSTEM, and title, defaultTopic, contentsPath and
 * indexPath are built on it; the last two fall back to the first file with the right extension.
 */
#include "help_viewer/chm_file.h"

#include "help_viewer/chm_directory.h"
#include "platform/bounded_read.h"

#include <QFile>
#include <QLibrary>
#include <QtEndian>

#include <chm_lib.h>

#include <sys/stat.h>

#include <optional>
#include <type_traits>

namespace cyclora::help {

namespace {

QByteArray objectName(const QString& objectPath) {
    // chmlib names objects from a leading '/', so "html/About.htm" becomes "/html/About.htm".
    return objectPath.startsWith(u'/') ? objectPath.toUtf8() : '/' + objectPath.toUtf8();
}

// An entry's text up to its terminating zero.
QString entryText(const QByteArray& entry) {
    const qsizetype end = entry.indexOf('\0');
    // With no terminating zero, the whole entry is the text.
    return QString::fromLatin1(end < 0 ? entry : entry.left(end));
}

// LZX packs help pages a few times over; no real object expands to more than this many times the
// whole file.
constexpr quint64 maxExpansion = 256;

bool plausibleLength(const chmUnitInfo& unit, qint64 fileSize) {
    const auto size = static_cast<quint64>(fileSize);
    // An uncompressed object is stored whole inside the file, so its start and length must fit in
    // it. The check is written as length ≤ size − start so the sum cannot wrap.
    if (unit.space == CHM_UNCOMPRESSED)
        return unit.start <= size && unit.length <= size - unit.start;
    // Example: a 1 MB file allows up to 256 MB, but never more than the bounded reader's limit.
    return unit.length <= size * maxExpansion &&
           unit.length <= static_cast<quint64>(platform::maxReadBytes);
}

QString absolute(const QString& path) {
    // Unlike objectName, this leaves an empty path empty, so callers can still tell that no name
    // was given.
    return path.isEmpty() || path.startsWith(u'/') ? path : u'/' + path;
}

// chmlib is loaded when the first help file is opened, not at every start of the program.
struct ChmLibrary {
    decltype(&chm_open) open = nullptr;
    decltype(&chm_close) close = nullptr;
    decltype(&chm_resolve_object) resolveObject = nullptr;
    decltype(&chm_retrieve_object) retrieveObject = nullptr;
    decltype(&chm_enumerate) enumerate = nullptr;
};

// Null when chmlib is missing; then no help file opens.
const ChmLibrary* chmLibrary() {
    // The lambda runs only on the first call, and every later call shares its result.
    static const std::optional<ChmLibrary> loaded = []() -> std::optional<ChmLibrary> {
        QLibrary library(QStringLiteral("chm"), 1); // never unloaded
        const auto get = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        ChmLibrary chm;
        // All five functions must resolve; if any is missing, no partial table is kept.
        if (get(chm.open, "chm_open") && get(chm.close, "chm_close") &&
            get(chm.resolveObject, "chm_resolve_object") &&
            get(chm.retrieveObject, "chm_retrieve_object") && get(chm.enumerate, "chm_enumerate"))
            return chm;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace

// The handle is set only after chmLibrary returned a table, and unique_ptr never passes null here,
// so the table exists whenever this runs.
void ChmFile::Closer::operator()(chmFile* file) const { chmLibrary()->close(file); }

ChmFile::ChmFile(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // On failure, fileSize_ stays 0 and handle_ stays null.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    fileSize_ = info.st_size;
    // The directory is checked first; the file is read whole for that, so it is held to the
    // reader's limit.
    const platform::BoundedRead whole = platform::readBoundedFile(path);
    if (whole.status != platform::BoundedRead::Status::Ok || !chmDirectoryIsSound(whole.bytes))
        return;
    // If chm_open fails, the null it returns leaves isOpen false.
    if (const ChmLibrary* chm = chmLibrary())
        handle_.reset(chm->open(name.constData()));
}

ChmFile::~ChmFile() = default;

std::optional<QByteArray> ChmFile::read(const QString& objectPath) const {
    if (!handle_)
        return std::nullopt;
    chmUnitInfo unit{};
    if (chmLibrary()->resolveObject(handle_.get(), objectName(objectPath).constData(), &unit) !=
            CHM_RESOLVE_SUCCESS ||
        !plausibleLength(unit, fileSize_))
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    // An empty object is returned without asking chmlib to retrieve anything.
    if (unit.length == 0)
        return data;
    const LONGINT64 got = chmLibrary()->retrieveObject(
        handle_.get(), &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
        static_cast<LONGINT64>(unit.length));
    // A short read gives nothing rather than part of the object.
    if (got != static_cast<LONGINT64>(unit.length))
        return std::nullopt;
    return data;
}

bool ChmFile::contains(const QString& objectPath) const {
    if (!handle_)
        return false;
    chmUnitInfo unit{};
    return chmLibrary()->resolveObject(handle_.get(), objectName(objectPath).constData(), &unit) ==
           CHM_RESOLVE_SUCCESS;
}

QStringList ChmFile::files() const {
    QStringList result;
    if (!handle_)
        return result;
    // A captureless lambda converts to the plain function pointer chm_enumerate takes; the list
    // reaches it through context.
    const auto collect = [](chmFile*, chmUnitInfo* unit, void* context) -> int {
        static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path));
        return CHM_ENUMERATOR_CONTINUE;
    };
    chmLibrary()->enumerate(handle_.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect,
                            &result);
    return result;
}

QByteArray ChmFile::systemEntry(int code) const {
    // #SYSTEM: a 32-bit version, then entries of a 16-bit code, a 16-bit length and the data.
    const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"));
    if (!system)
        return {};
    qsizetype at = 4;
    // Scanning starts after the 4-byte version, and each entry needs 4 bytes of code and length.
    while (at + 4 <= system->size()) {
        const auto entryCode = qFromLittleEndian<quint16>(system->constData() + at);
        const auto length = qFromLittleEndian<quint16>(system->constData() + at + 2);
        at += 4;
        // A truncated entry ends the scan with an empty result.
        if (at + length > system->size())
            break;
        // The first entry with the code wins.
        if (entryCode == code)
            return system->mid(at, length);
        at += length;
    }
    return {};
}

QString ChmFile::title() const { return entryText(systemEntry(3)); }

QString ChmFile::defaultTopic() const { return absolute(entryText(systemEntry(2))); }

QString ChmFile::contentsPath() const { return namedOrFirst(0, QLatin1String(".hhc")); }

QString ChmFile::indexPath() const { return namedOrFirst(1, QLatin1String(".hhk")); }

QString ChmFile::namedOrFirst(int code, QLatin1String extension) const {
    const QString named = absolute(entryText(systemEntry(code)));
    // The named file is used only if the file really holds it; otherwise the first listed file
    // with the extension, in any case, is used.
    if (!named.isEmpty() && contains(named))
        return named;
    for (const QString& file : files())
        if (file.endsWith(extension, Qt::CaseInsensitive))
            return file;
    return {};
}

} // namespace cyclora::help

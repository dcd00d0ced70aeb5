// Build tool: chmcmd stamps the help file with the time of day it ran, in the file's header and in
// its system data, so two builds of one commit differ. This writes one given time into both.
//   stamp_help_file <file.chm> <seconds since 1970>
// The time of day of the given moment, in milliseconds, is what chmcmd would have written then.
#include "help_viewer/chm_file.h"

#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

using cyclora::help::ChmFile;

namespace {

int fail(const char* what, const char* path) {
    std::fprintf(stderr, "stamp_help_file: %s: %s\n", path, what);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stamp_help_file FILE.chm SECONDS\n");
        return 2;
    }
    const char* path = argv[1];
    char* end = nullptr;
    const long long seconds = std::strtoll(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || seconds < 0)
        return fail("the time is no number of seconds", argv[2]);
    const auto stamp = static_cast<quint32>(seconds % 86400 * 1000);

    QByteArray system;
    {
        const ChmFile chm(QString::fromLocal8Bit(path));
        const std::optional<QByteArray> read = chm.read(QStringLiteral("/#SYSTEM"));
        if (!read || read->size() < 4)
            return fail("no system data", path);
        system = *read;
    }
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail("cannot be read", path);
    QByteArray bytes = file.readAll();
    file.close();

    // The system data is stored uncompressed, so its bytes are found as they are, once.
    const qsizetype at = bytes.indexOf(system);
    if (at < 0 || bytes.indexOf(system, at + 1) >= 0)
        return fail("the system data is not found once", path);
    // After a 32-bit version: entries of a 16-bit code, a 16-bit length and the data; code 10 is
    // the time stamp.
    for (qsizetype entry = 4; entry + 4 <= system.size();) {
        const quint16 code = qFromLittleEndian<quint16>(system.constData() + entry);
        const quint16 length = qFromLittleEndian<quint16>(system.constData() + entry + 2);
        if (code == 10 && length >= 4 && entry + 4 + length <= system.size())
            qToLittleEndian(stamp, bytes.data() + at + entry + 4);
        entry += 4 + length;
    }
    // The header's own stamp: big-endian, after the signature, version, length and an unknown word.
    if (bytes.size() < 0x14 || !bytes.startsWith("ITSF"))
        return fail("no help file header", path);
    qToBigEndian(stamp, bytes.data() + 0x10);

    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return fail("cannot be written", path);
    return 0;
}

// Help files: opening one and reading everything the help window reads never crashes, never
// hangs, and never takes more memory than its stored lengths can honestly claim.
#include "help_viewer/chm_file.h"
#include "help_viewer/help_contents.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

using namespace cyclora::help;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader takes a path: the input becomes a file in memory, named through /proc.
    const int fd = ::memfd_create("help.chm", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size))
        std::abort();
    {
        const ChmFile file(QStringLiteral("/proc/self/fd/%1").arg(fd));
        (void)file.title();
        (void)file.defaultTopic();
        for (const QString& path : {file.contentsPath(), file.indexPath()}) {
            if (const std::optional<QByteArray> text = file.read(path))
                (void)parseContents(*text);
        }
        for (const QString& path : file.files())
            (void)file.read(path);
    }
    ::close(fd);
    return 0;
}

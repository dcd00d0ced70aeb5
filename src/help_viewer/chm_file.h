#pragma once
// A compiled HTML help file (.chm), read through chmlib: its pages, pictures, and the names of its
// contents file, default page and title as the help project gave them.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct chmFile;

namespace cyclora::help {

class ChmFile {
public:
    explicit ChmFile(const QString& path);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // False when the file is missing, is no regular file (a FIFO would block the open) or chmlib
    // cannot read it.
    bool isOpen() const { return handle_ != nullptr; }
    const QString& path() const { return path_; }

    // The object at a path inside the file, e.g. "/html/About.htm" (case is ignored, as HTML
    // Help ignores it); nothing when the file has no such object, or when its stored length cannot
    // be true for a file of this size (a crafted length would otherwise size the buffer).
    std::optional<QByteArray> read(const QString& objectPath) const;
    bool contains(const QString& objectPath) const;
    // Every ordinary file inside (pages, pictures, contents and index), e.g. "/html/About.htm".
    QStringList files() const;

    // From the file's system data; empty when the project named none.
    QString title() const;
    QString defaultTopic() const; // e.g. "/html/About.htm"
    QString contentsPath() const; // e.g. "/pulsenta.hhc"; the first .hhc file when not named
    QString indexPath() const;    // e.g. "/pulsenta.hhk"; the first .hhk file when not named

private:
    QByteArray systemEntry(int code) const;
    QString namedOrFirst(int code, QLatin1String extension) const;

    struct Closer {
        void operator()(chmFile* file) const;
    };
    QString path_;
    qint64 fileSize_ = 0;
    std::unique_ptr<chmFile, Closer> handle_;
};

} // namespace cyclora::help

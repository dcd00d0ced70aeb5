#pragma once
// A QTextBrowser whose pages, pictures and style sheets come from a compiled help file. Pages
// have addresses "chm:///html/About.htm", so relative links resolve as they do inside the file.
#include <QTextBrowser>

namespace cyclora::help {

class ChmFile;

class ChmBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    ChmBrowser(const ChmFile& file, QWidget* parent = nullptr);

    static inline const QString scheme = QStringLiteral("chm");
    // The address of a page inside the file ("/html/About.htm" or "html/About.htm").
    static QUrl pageUrl(const QString& page);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmFile& file_;
};

} // namespace cyclora::help

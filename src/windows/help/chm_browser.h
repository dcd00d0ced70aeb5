#pragma once
// A QTextBrowser whose pages, pictures and style sheets come from a compiled help file, which it
// owns, so the file lives as long as anything may ask it for a page. Pages have addresses
// "chm:///html/About.htm", so relative links resolve as they do inside the file.
#include <QTextBrowser>

#include <memory>

namespace cyclora::help {

class ChmFile;

class ChmBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    ChmBrowser(std::unique_ptr<ChmFile> file, QWidget* parent = nullptr);
    ~ChmBrowser() override;

    const ChmFile& file() const { return *file_; }

    static inline const QString scheme = QStringLiteral("chm");
    // The address of a page inside the file ("/html/About.htm" or "html/About.htm").
    static QUrl pageUrl(const QString& page);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // Pages are drawn in night colours while the palette is dark.
    void changeEvent(QEvent* event) override;
    // Tab goes from link to link inside the page, which moves no focus a screen reader hears of:
    // the link reached is told as the page's selection, which it reads out.
    bool focusNextPrevChild(bool next) override;

private:
    bool paletteIsDark() const;

    std::unique_ptr<ChmFile> file_;
    bool dark_ = false;
};

} // namespace cyclora::help

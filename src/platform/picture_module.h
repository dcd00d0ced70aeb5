#pragma once
// Printing and SVG drawings, which need Qt Print Support and Qt Svg: they are in a module loaded
// when first asked for, so that no start of the window loads and relocates those libraries.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace cyclora::platform {

enum class PrintOutcome {
    Printed,
    Cancelled,
    NoPrinter, // none installed or usable, or the job could not be painted
};

class PictureModule {
public:
    virtual ~PictureModule() = default;

    // The SVG file drawn into an image of `pixels`, centred and keeping its proportions, on
    // transparency; all transparent when the file is no SVG.
    virtual QImage drawSvg(const QString& file, QSize pixels) const = 0;
    // The same stretched over the whole image, on `background`.
    virtual QImage drawSvgStretched(const QString& file, QSize pixels, QColor background) const = 0;
    // An SVG drawing of `size` (in pixels of `dpi`) painted by `paint`, written to `out`; false
    // when the drawing could not be begun.
    virtual bool writeSvg(QIODevice& out, QSize size, int dpi, const QString& title,
                          const QString& description,
                          const std::function<void(QPainter&)>& paint) const = 0;
    // Asks for a printer in the print dialog, window-modal over `parent`, and prints the job
    // named `documentName` by `paint`, which says whether it could paint on the page.
    virtual PrintOutcome print(QWidget* parent, const QString& documentName,
                               const std::function<bool(QPagedPaintDevice&)>& paint) const = 0;
};

// The module's one entry, which makes its PictureModule.
using MakePictureModule = PictureModule* (*)();
inline constexpr char makePictureModuleName[] = "cyclora_make_picture_module";

// The module given to usePictureModule, else the one beside this program (a build tree, a
// portable install), else the installed one, loaded on the first call; null when none loads,
// with the reason in pictureModuleError().
const PictureModule* pictureModule();
QString pictureModuleError();

// For a program that has the module's code linked in (the tests): that one, instead of loading.
void usePictureModule(const PictureModule* module);

} // namespace cyclora::platform

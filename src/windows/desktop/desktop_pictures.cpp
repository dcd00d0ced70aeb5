#include "windows/desktop/desktop_pictures.h"

#include "artwork/svg_drawing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

namespace cyclora::platform {

QImage DesktopPictures::drawSvg(const QString& file, QSize pixels) const {
    return artwork::drawSvg(file, pixels);
}

QImage DesktopPictures::drawSvgStretched(const QString& file, QSize pixels,
                                         QColor background) const {
    return artwork::drawSvgStretched(file, pixels, background);
}

bool DesktopPictures::writeSvg(QIODevice& out, QSize size, int dpi, const QString& title,
                               const QString& description,
                               const std::function<void(QPainter&)>& paint) const {
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dpi);
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(painter);
    painter.end();
    return true;
}

PrintOutcome DesktopPictures::print(QWidget* parent, const QString& documentName,
                                    const std::function<bool(QPagedPaintDevice&)>& paint) const {
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintOutcome::NoPrinter;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowModality(Qt::WindowModal); // a help window opened meanwhile stays usable
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    // Print to a PDF file counts as a printer; a system printer needs one to be installed.
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        (QPrinterInfo::availablePrinterNames().isEmpty() || !printer.isValid()))
        return PrintOutcome::NoPrinter;
    // The job's name in the printer queue (and the title of a PDF it makes).
    printer.setDocName(documentName);
    return paint(printer) ? PrintOutcome::Printed : PrintOutcome::NoPrinter;
}

} // namespace cyclora::platform

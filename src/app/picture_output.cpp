// Printing, saving and copying the chart shown.
#include "app/main_window.h"

#include "app/chart_surface.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"
#include "session/session.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace cyclora::app {

charts::PictureSource MainWindow::pictureSource() const {
    charts::PictureSource source;
    source.page = session_.page();
    source.geometry = geometry_;
    source.input = chartInput();
    source.input.scheme = appearance::ColourScheme::Light; // paper is white
    source.surfaceFont = chartSurface(source.page).font();
    source.personName = session_.personName();
    return source;
}

void MainWindow::printChart() {
    const QString noPrinter = QStringLiteral("Please check if your printer is installed");
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid()) {
        session_.context().messages.showMessage(noPrinter);
        return;
    }
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowModality(Qt::WindowModal); // a help window opened meanwhile stays usable
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Print to a PDF file counts as a printer; a system printer needs one to be installed.
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        (QPrinterInfo::availablePrinterNames().isEmpty() || !printer.isValid())) {
        session_.context().messages.showMessage(noPrinter);
        return;
    }
    const charts::PictureSource source = pictureSource();
    // The job's name in the printer queue (and the title of a PDF it makes).
    printer.setDocName(charts::personLine(source.personName, source.input.birthDate));
    if (!picture_->print(printer, source))
        session_.context().messages.showMessage(noPrinter);
}

void MainWindow::saveChartPicture() {
    platform::FileDialogRequest request;
    request.folder = session_.context().programFolder;
    request.filter = QStringLiteral("Bitmaps (*.bmp);;PNG images (*.png);;SVG drawings (*.svg)");
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<QString> fileName = session_.context().dialogs.saveFileName(request);
    if (!fileName)
        return;
    if (!picture_->saveToFile(*fileName, pictureSource()))
        session_.context().messages.showMessage(QStringLiteral("Cann't save image to file ") +
                                                *fileName);
}

void MainWindow::copyChart() {
    if (!picture_->copyToClipboard(pictureSource()))
        session_.context().messages.showMessage(
            QStringLiteral("Failed to copy image to clipboard"));
}

} // namespace cyclora::app

// Printing, saving and copying the chart shown.
#include "app/main_form.h"

#include "app/charts/chart_surface.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace cyclora::app {

PictureSource TMainForm::pictureSource() const {
    PictureSource source;
    source.page = shownPage();
    source.geometry = geometry_;
    source.input = chartInput();
    if (const ChartSurface* surface = chartSurface(source.page))
        source.surfaceFont = surface->font();
    source.personName = selectedPersonName();
    return source;
}

void TMainForm::Print2Click() {
    const QString noPrinter = QStringLiteral("Please check if your printer is installed");
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid()) {
        context_.messages.showMessage(noPrinter);
        return;
    }
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Print to a PDF file counts as a printer; a system printer needs one to be installed.
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        (QPrinterInfo::availablePrinterNames().isEmpty() || !printer.isValid())) {
        context_.messages.showMessage(noPrinter);
        return;
    }
    RedrawChart();
    if (!picture_->print(printer, pictureSource()))
        context_.messages.showMessage(noPrinter);
}

void TMainForm::SavePicture1Click() {
    platform::FileDialogRequest request;
    request.folder = context_.programFolder;
    request.filter = QStringLiteral("Bitmaps (*.bmp);;PNG images (*.png);;SVG drawings (*.svg)");
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<QString> fileName = context_.dialogs.saveFileName(request);
    if (!fileName)
        return;
    RedrawChart();
    if (!picture_->saveToFile(*fileName, pictureSource()))
        context_.messages.showMessage(QStringLiteral("Cann't save image to file ") + *fileName);
}

void TMainForm::Copy1Click() {
    if (!picture_->copyToClipboard(pictureSource()))
        context_.messages.showMessage(QStringLiteral("Failed to copy image to clipboard"));
}

} // namespace cyclora::app

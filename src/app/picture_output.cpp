// Printing, saving and copying the chart shown.
#include "app/main_window.h"

#include "app/chart_surface.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"
#include "platform/picture_module.h"
#include "session/session.h"

namespace cyclora::app {

// Gathers what the picture module needs to draw the chart on the current page. A fresh source is
// built for every print, save and copy, so each one uses the session's page, person and chart
// input as they are at that moment.
charts::PictureSource MainWindow::pictureSource() const {
    charts::PictureSource source;
    source.page = session_.page();
    source.geometry = geometry_;
    source.input = chartInput();
    // The scheme is set to Light after chartInput() is copied, so printed, saved and copied
    // pictures use light colours even while the window shows the dark scheme.
    source.input.scheme = appearance::ColourScheme::Light; // paper is white
    source.surfaceFont = chartSurface(source.page).font();
    source.personName = session_.personName();
    return source;
}

void MainWindow::printChart() {
    const QString noPrinter = QStringLiteral("Please check if your printer is installed");
    const platform::PictureModule* module = platform::pictureModule();
    // With no picture module, the module's error text is shown and nothing is printed.
    if (!module) {
        session_.context().messages.showMessage(QStringLiteral("Printing is not available: ") +
                                                platform::pictureModuleError());
        return;
    }
    const charts::PictureSource source = pictureSource();
    // The module gets a line built from the person's name and birth date, and a callback that
    // paints the chart onto each paged device it supplies. Only a NoPrinter outcome gets a
    // message; other outcomes pass without one.
    const platform::PrintOutcome outcome =
        module->print(this, charts::personLine(source.personName, source.input.birthDate),
                      [&](QPagedPaintDevice& page) { return picture_->print(page, source); });
    if (outcome == platform::PrintOutcome::NoPrinter)
        session_.context().messages.showMessage(noPrinter);
}

void MainWindow::saveChartPicture() {
    platform::FileDialogRequest request;
    request.folder = session_.context().programFolder;
    request.filter = QStringLiteral("Bitmaps (*.bmp);;PNG images (*.png);;SVG drawings (*.svg)");
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<QString> fileName = session_.context().dialogs.saveFileName(request);
    // With no file name returned, the save is dropped without a message.
    if (!fileName)
        return;
    // A failed save names the file in the message.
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

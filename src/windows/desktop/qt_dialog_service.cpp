/*
 * Implements the dialog service with Qt's file and colour dialogs, each parented to the active
 * window. Opening and saving share one runner that builds a QFileDialog from the request; when
 * saving, it keeps the default suffix in step with the filter the user picks. A cancelled dialog
 * or an empty choice comes back as nullopt.
 */
#include "windows/desktop/qt_dialog_service.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace cyclora::platform {

namespace {

// "png" of "PNG images (*.png)"; empty for a filter of no one suffix ("All files (*)").
QString suffixOfFilter(const QString& filter) {
    // Matches only a filter ending in a single "(*.x)" group: "PNG images (*.png)" gives "png",
    // while "Images (*.png *.jpg)" and "All files (*)" give an empty string.
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.(\\w+)\\)\\s*$"));
    const QRegularExpressionMatch match = onePattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<QString> runFileDialog(const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    // The dialog starts on the request's file name joined to its folder; with no active window it
    // has no parent.
    QFileDialog dialog(QApplication::activeWindow(), request.caption,
                       QDir(request.folder).filePath(request.fileName), request.filter);
    // Modal to the window that asked only, so a help window opened meanwhile stays usable.
    if (dialog.parentWidget())
        dialog.setWindowModality(Qt::WindowModal);
    dialog.setAcceptMode(mode);
    // Only an open dialog that asks for an existing file refuses names that do not exist; a save
    // dialog accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && request.mustExist
                           ? QFileDialog::ExistingFile
                           : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without a suffix gets the chosen filter's: the filter decides the format.
        if (!request.defaultSuffix.isEmpty()) {
            // The lambda holds the dialog and request by reference; both stay alive until exec
            // returns. A filter without a single suffix falls back to the request's default
            // suffix.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog, &request](const QString& filter) {
                                 const QString suffix = suffixOfFilter(filter);
                                 dialog.setDefaultSuffix(suffix.isEmpty() ? request.defaultSuffix
                                                                          : suffix);
                             });
        }
        // Qt asks before overwriting by default; the option turns that off unless the request
        // wants the question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    }
    // Only the first chosen file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtDialogService::openFileName(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogService::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QColor> QtDialogService::colour(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    // The colour dialog gives an invalid colour when cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace cyclora::platform

// The desktop's save dialog: the filter the user chooses gives a name typed without a suffix its
// suffix.
#include "modal_helper.h"
#include "temp_folder.h"

#include "windows/desktop/qt_dialog_service.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Answers the save dialog: picks the filter at `filterIndex`, types `name` and accepts. A question
// that follows is answered No and noted, and the dialog given up.
struct SaveAnswer {
    int filterIndex = 0;
    QString name;
    bool asked = false;
};

std::optional<QString> save(const platform::FileDialogRequest& request, SaveAnswer& answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answer.asked = true;
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog->property("answered").toBool()) {
            if (answer.asked)
                dialog->reject(); // back from the question: give up
            return;
        }
        dialog->setProperty("answered", true);
        auto* types = dialog->findChild<QComboBox*>(s("fileTypeCombo"));
        types->setCurrentIndex(answer.filterIndex);
        Q_EMIT types->textActivated(types->currentText()); // as a user's choice does
        dialog->findChild<QLineEdit*>(s("fileNameEdit"))->setText(answer.name);
        QMetaObject::invokeMethod(dialog, "accept"); // as the Save button does
    });
    timer->start();
    platform::QtDialogService dialogs;
    const std::optional<QString> chosen = dialogs.saveFileName(request);
    delete timer;
    return chosen;
}

platform::FileDialogRequest pictureRequest(const QString& folder) {
    platform::FileDialogRequest request;
    request.folder = folder;
    request.filter = s("Bitmaps (*.bmp);;PNG images (*.png);;SVG drawings (*.svg)");
    request.defaultSuffix = s("bmp");
    return request;
}

} // namespace

// With the PNG or SVG filter and a name without suffix, a BMP named ".bmp" was written.
TEST(FileDialogTest, TheChosenFilterGivesTheSuffix) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    cyclora::testing::TempFolder folder;
    struct Case {
        int filter;
        const char* suffix;
    };
    for (const Case& c : {Case{1, ".png"}, Case{2, ".svg"}, Case{0, ".bmp"}}) {
        SaveAnswer answer{c.filter, s("chart"), false};
        const std::optional<QString> chosen = save(pictureRequest(folder.path()), answer);
        ASSERT_TRUE(chosen.has_value()) << c.suffix;
        EXPECT_EQ(*chosen, folder.path(s("chart")) + s(c.suffix));
    }
}

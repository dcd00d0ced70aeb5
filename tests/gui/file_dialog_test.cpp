// The desktop's file dialogs: the filter the user chooses gives a name typed without a suffix its
// suffix; an open dialog that need not name an existing file takes a name that is not there.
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

// Answers the dialog: picks the filter at `filterIndex`, types `name` and accepts. A question
// that follows is answered No and noted, and the dialog given up.
struct SaveAnswer {
    int filterIndex = 0;
    QString name;
    bool asked = false;
};

enum class Mode { Open, Save };

std::optional<QString> answerDialog(const platform::FileDialogRequest& request, SaveAnswer& answer,
                                    Mode mode = Mode::Save) {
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
        // As the Save or Open button does; queued, so a question it asks is not shown inside this
        // timer's own slot, where the timer could not fire again to answer it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start();
    platform::QtDialogService dialogs;
    const std::optional<QString> chosen =
        mode == Mode::Save ? dialogs.saveFileName(request) : dialogs.openFileName(request);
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
        const std::optional<QString> chosen = answerDialog(pictureRequest(folder.path()), answer);
        ASSERT_TRUE(chosen.has_value()) << c.suffix;
        EXPECT_EQ(*chosen, folder.path(s("chart")) + s(c.suffix));
    }
}

// Typing persons.rec in a folder that holds only celebr.rec gave "File not found" and no import.
TEST(FileDialogTest, AnOpenDialogMayTakeANameThatIsNotThere) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    cyclora::testing::TempFolder folder;
    platform::FileDialogRequest request;
    request.folder = folder.path();
    request.filter = s("Old Name Database (persons.rec celebr.rec)");
    for (const bool mustExist : {false, true}) {
        request.mustExist = mustExist;
        SaveAnswer answer{0, s("persons.rec"), false};
        const std::optional<QString> chosen = answerDialog(request, answer, Mode::Open);
        if (mustExist) {
            EXPECT_FALSE(chosen.has_value());
        } else {
            ASSERT_TRUE(chosen.has_value());
            EXPECT_EQ(*chosen, folder.path(s("persons.rec")));
        }
    }
}

// The chart settings window opened by the "Charts" command: colours, styles, widths, Monochrome,
// By default, Notes, and what Cancel, Ok and the close box leave behind.
#include "main_window_fixture.h"

#include "appearance/rhythm_pen.h"
#include "windows/chart_settings/chart_settings_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace cyclora;
using appearance::ChartAttributes;

namespace {

// Fixture for the chart settings window: SetUp writes a database of one group holding one person
// and sets Main_ShowPrompt to 0, both before start(), so the main window is created over them.
class ChartSettingsTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeDatabase({QStringLiteral("#My profiles"), QStringLiteral("Anna Berg|07.03.1970|F")});
        setSetting(QStringLiteral("Main_ShowPrompt"), 0);
        start();
    }

    // Runs the "Charts" command and acts inside the modal window.
    void withSettingsWindow(const std::function<void(QDialog&)>& act) {
        // The lambda runs inside the modal window's own event loop. The timer is queued before
        // trigger() because trigger() blocks until that window closes. If the ASSERT inside fails,
        // it leaves only the lambda, acted stays false, and the check after trigger() reports it.
        bool acted = false;
        QTimer::singleShot(0, &form(), [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->objectName(), QStringLiteral("CColors"));
            act(*window);
            acted = true;
            // If the action did not close the window, reject() ends its loop so that trigger() can
            // return and the next test is not left blocked.
            if (window->isVisible())
                window->reject();
        });
        form().command(app::Command::ChartSettings).trigger();
        EXPECT_TRUE(acted);
    }

    // Looks up a child by object name and records a failure carrying that name when none is found;
    // in that case it returns nullptr.
    template <typename T>
    static T* in(QDialog& window, const char* name) {
        T* control = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // QComboBox emits activated() only for user choices, not for setCurrentIndex(). Emitting it by
    // hand makes the window react as if the entry had been picked.
    static void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }

    static void click(QDialog& window, const char* button) {
        in<QPushButton>(window, button)->click();
    }

    // Returns the session's live attributes, read again on each call, so a check made while the
    // window is open sees its changes at once.
    const ChartAttributes& attributes() { return session().chartAttributes(); }
};

} // namespace

// Row 1 gets colour 0x123456, style 3 and width 2. The EM controls show row 1, so its style list
// must read "DashDot" (entry 3) and its width list "2". Row 0, untouched, keeps its default red.
TEST_F(ChartSettingsTest, WindowShowsTheAttributesInItsRows) {
    ChartAttributes changed = attributes();
    changed[1] = {0x123456, 3, 2};
    session().setChartAttributes(changed);
    withSettingsWindow([&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral(" Chart Settings"));
        EXPECT_EQ(window.size(), QSize(569, 462));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(in<QLabel>(window, "EML")->palette().color(QPalette::WindowText),
                  appearance::windowsColour(0x123456));
        EXPECT_EQ(in<QLabel>(window, "PHL")->palette().color(QPalette::WindowText),
                  QColor(255, 0, 0));
        EXPECT_TRUE(in<QLabel>(window, "SPL")->font().bold());
        EXPECT_EQ(in<QComboBox>(window, "EMST")->currentText(), QStringLiteral("DashDot"));
        EXPECT_EQ(in<QComboBox>(window, "EMSZ")->currentText(), QStringLiteral("2"));
        EXPECT_EQ(in<QComboBox>(window, "AWST")->count(), 5);
        EXPECT_EQ(in<QComboBox>(window, "AWSZ")->count(), 3);
        EXPECT_EQ(in<QPushButton>(window, "MAB")->text(), QStringLiteral("Color"));
        EXPECT_EQ(in<QWidget>(window, "Example1")->size(), QSize(181, 101));
        EXPECT_EQ(in<QWidget>(window, "Example3")->size(), QSize(181, 75));
        // Every button must have a caption and every list an accessible name, so that nothing
        // reaches a screen reader unnamed.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
        for (QComboBox* list : window.findChildren<QComboBox*>())
            EXPECT_FALSE(list->accessibleName().isEmpty()) << list->objectName().toStdString();
        // A screenshot is saved only when CYCLORA_SHOTS names a folder; otherwise the test draws
        // nothing to disk.
        if (const QByteArray dir = qgetenv("CYCLORA_SHOTS"); !dir.isEmpty())
            window.grab().save(
                QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("chart-settings.png")));
    });
}

// The colour answer is queued before the window opens, so the first colour request (EMB, row 1)
// receives (10, 20, 30).
TEST_F(ChartSettingsTest, CancelPutsBackWhatWasThereBeforeTheWindowOpened) {
    const ChartAttributes before = attributes();
    QSignalSpy redraws(&session(), &session::Session::attributesChanged);
    dialogs_.queueColour(QColor(10, 20, 30));
    withSettingsWindow([&](QDialog& window) {
        click(window, "EMB");
        choose(in<QComboBox>(window, "PHST"), 2);
        choose(in<QComboBox>(window, "SPSZ"), 2);
        // The stored colour packs red in the low byte: 10 | 20 << 8 | 30 << 16 = 1971210.
        EXPECT_EQ(attributes()[1].colour, 10 | 20 << 8 | 30 << 16); // live at once
        EXPECT_EQ(attributes()[0].style, 2);
        // Width entry 2 of SPSZ gives width 3, so a width is its list index plus one. SP is row 9.
        EXPECT_EQ(attributes()[9].width, 3);
        click(window, "CancelBtn");
        EXPECT_FALSE(window.isVisible());
    });
    // Cancel restores every row to the copy taken before the window opened.
    EXPECT_EQ(attributes(), before);
    EXPECT_GE(redraws.count(), 1); // the charts followed every change, and the cancel
}

// Ok and the close box run the same choices on row 4 (the WS controls). The style rises by one per
// case, so the second close must store 2 and not keep the first case's 1.
TEST_F(ChartSettingsTest, OkAndTheCloseBoxKeepTheChanges) {
    struct Case {
        const char* how;
        std::function<void(QDialog&)> close;
    };
    const Case cases[] = {
        {"Ok", [](QDialog& w) { click(w, "OkBtn"); }},
        {"close box", [](QDialog& w) { w.close(); }},
    };
    int style = 1;
    for (const Case& c : cases) {
        withSettingsWindow([&](QDialog& window) {
            choose(in<QComboBox>(window, "WSST"), style);
            // Width entry 1 gives width 2.
            choose(in<QComboBox>(window, "WSSZ"), 1);
            c.close(window);
            EXPECT_FALSE(window.isVisible()) << c.how;
        });
        EXPECT_EQ(attributes()[4].style, style) << c.how;
        EXPECT_EQ(attributes()[4].width, 2) << c.how;
        ++style;
    }
    // A dashed line of width 2 is accepted and kept.
    EXPECT_EQ(session().chartAttributes()[4].style, 2);
    // Closing the window also writes its Left value under the CColors key.
    EXPECT_EQ(
        storedSetting(QStringLiteral("Left"), QStringLiteral("SOFTWARE\\Wexlo\\Cyclora\\CColors"))
            .isValid(),
        true);
}

// Two colour answers are queued: blue for AEB (row 7), then a cancelled dialog for INTVB (row 3).
TEST_F(ChartSettingsTest, ColourDialogStartsFromTheLastConfirmedColour) {
    dialogs_.queueColour(QColor(0, 0, 200));
    dialogs_.queueColour(std::nullopt); // cancelled: nothing changes
    withSettingsWindow([&](QDialog& window) {
        click(window, "AEB");
        const ChartAttributes afterFirst = attributes();
        click(window, "INTVB");
        // A cancelled colour dialog leaves every row as it was, and row 3 keeps its default.
        EXPECT_EQ(attributes(), afterFirst);
        EXPECT_EQ(in<QLabel>(window, "AEL")->palette().color(QPalette::WindowText),
                  QColor(0, 0, 200));
        click(window, "OkBtn");
    });
    ASSERT_EQ(dialogs_.colourRequests().size(), 2);
    // Before any colour has been confirmed, the dialog starts from black. The second request
    // starts from the blue just confirmed for row 7, even though it is for row 3.
    EXPECT_EQ(dialogs_.colourRequests()[0], QColor(Qt::black));
    EXPECT_EQ(dialogs_.colourRequests()[1], QColor(0, 0, 200));
    // 200 << 16 is blue in the packed form, whose high byte holds blue.
    EXPECT_EQ(attributes()[7].colour, 200 << 16);
    EXPECT_EQ(attributes()[3].colour, appearance::defaultColour(3));
}

// Renaming the MAB button to "Physical" must not redirect it: the colour still goes to row 5, and
// row 0 keeps its default.
TEST_F(ChartSettingsTest, TheRhythmOfAButtonComesFromTheButtonNotItsCaption) {
    dialogs_.queueColour(QColor(1, 2, 3));
    withSettingsWindow([&](QDialog& window) {
        auto* button = in<QPushButton>(window, "MAB");
        button->setText(QStringLiteral("Physical"));
        button->click();
        click(window, "OkBtn");
    });
    EXPECT_EQ(attributes()[5].colour, 1 | 2 << 8 | 3 << 16);
    EXPECT_EQ(attributes()[0].colour, appearance::defaultColour(0));
}

TEST_F(ChartSettingsTest, MonochromeChangesOnlyStylesAndWidths_ByDefaultRestoresAll) {
    dialogs_.queueColour(QColor(9, 9, 9));
    withSettingsWindow([&](QDialog& window) {
        click(window, "PAB");
        choose(in<QComboBox>(window, "AWSZ"), 2);
        click(window, "SetMonoBtn");
        // After SetMonoBtn, each page's rows take styles 0, 1, 2… counted from that page's start:
        // rows 0–3, 4–6 and 7–9. Every width becomes 1, replacing the 3 just chosen in AWSZ.
        const int styles[] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2};
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(attributes()[r].style, styles[r]) << r;
            EXPECT_EQ(attributes()[r].width, 1) << r;
        }
        // Monochrome leaves colours alone, so row 6 keeps the (9, 9, 9) just chosen through PAB.
        EXPECT_EQ(attributes()[6].colour, 9 | 9 << 8 | 9 << 16);
        EXPECT_EQ(in<QComboBox>(window, "INTVST")->currentText(), QStringLiteral("DashDot"));
        EXPECT_EQ(in<QComboBox>(window, "AWSZ")->currentText(), QStringLiteral("1"));

        // By default restores colours too, and the lists and labels are refreshed to match.
        click(window, "LoadDefBtn");
        EXPECT_EQ(attributes(), appearance::defaultAttributes());
        EXPECT_EQ(in<QComboBox>(window, "INTVST")->currentText(), QStringLiteral("Solid"));
        EXPECT_EQ(in<QLabel>(window, "PAL")->palette().color(QPalette::WindowText),
                  appearance::windowsColour(appearance::defaultColour(6)));
        click(window, "OkBtn");
    });
}

TEST_F(ChartSettingsTest, NotesTellsTheStyleRestrictions) {
    withSettingsWindow([&](QDialog& window) {
        messages_.clear(); // only what the button shows
        click(window, "NotesBtn");
    });
    ASSERT_EQ(messages_.shown().size(), 1);
    const auto& shown = messages_.shown().constFirst();
    EXPECT_EQ(shown.caption, QStringLiteral("Chart notes"));
    // The text is compared exactly, including the space before each line break.
    EXPECT_EQ(shown.text, QStringLiteral("Dotted or dashed styles are not available on Win95/98 \n"
                                         "Dotted or dashed styles are not available when the Width "
                                         "property is not 1 \n"));
    EXPECT_EQ(shown.buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(shown.icon, platform::MessageIcon::None);
}

TEST_F(ChartSettingsTest, ExamplesDrawTheFamiliesInTheirLines) {
    ChartAttributes awarenessInRed = attributes();
    // 0x0000FF in the packed form is pure red, which is what the scan below counts.
    awarenessInRed[8].colour = 0x0000FF;
    session().setChartAttributes(awarenessInRed);
    withSettingsWindow([&](QDialog& window) {
        const QImage example = in<QWidget>(window, "Example3")->grab().toImage();
        int red = 0;
        for (int y = 0; y < example.height(); ++y)
            for (int x = 0; x < example.width(); ++x)
                red += example.pixelColor(x, y) == QColor(255, 0, 0);
        // More than 150 red pixels show that row 8's curve is drawn in Example3. The white corner
        // shows a white background behind it.
        EXPECT_GT(red, 150);
        EXPECT_EQ(example.pixelColor(0, 0), QColor(Qt::white));
    });
}

// "Colour-blind safe": every rhythm in an Okabe–Ito colour, no two rhythms of a page alike in
// colour and style; the colours reach the settings file at close.
TEST_F(ChartSettingsTest, ColourBlindSafeTakesOkabeItoColoursAndStoresThem) {
    QList<QColor> okabeIto;
    for (const char* name :
         {"#E69F00", "#56B4E9", "#009E73", "#F0E442", "#0072B2", "#D55E00", "#CC79A7", "#000000"})
        okabeIto << QColor(QString::fromLatin1(name));
    withSettingsWindow([&](QDialog& window) {
        auto* button = in<QPushButton>(window, "ColourBlindBtn");
        EXPECT_EQ(button->text(), QStringLiteral("Colour-blind safe"));
        button->click();
        click(window, "OkBtn");
    });
    // Pages as half-open ranges of rows: 0–3, 4–6 and 7–9. No two rows of a page may share a
    // colour or a style, but rows on different pages may.
    const std::pair<int, int> pages[] = {{0, 4}, {4, 7}, {7, 10}};
    for (const auto& [first, end] : pages) {
        for (int r = first; r < end; ++r) {
            const QColor colour = appearance::windowsColour(attributes()[r].colour);
            EXPECT_TRUE(okabeIto.contains(colour)) << r << " " << colour.name().toStdString();
            // Each row is compared only with the earlier rows of its own page, so each pair is
            // checked once.
            for (int other = first; other < r; ++other) {
                EXPECT_NE(attributes()[r].colour, attributes()[other].colour) << r << other;
                EXPECT_NE(attributes()[r].style, attributes()[other].style) << r << other;
            }
        }
    }
    // Closing the main window writes the attributes. Each stored value must equal
    // formatAttribute() of its row.
    form().close();
    for (int r = 0; r < 10; ++r) {
        const QString stored = storedSetting(appearance::attributeValueName(r)).toString();
        EXPECT_EQ(stored, appearance::formatAttribute(attributes()[r])) << r;
    }
}

// Date moves by buttons, keys and the mouse wheel.
#include "activation.h"
#include "main_window_fixture.h"

#include "app/chart_surface.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

using namespace cyclora;

namespace {

// Turns a UTF-8 C string into a QString.
QString s(const char* text) { return QString::fromUtf8(text); }

class NavigationTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
        start();
    }
    // Sets the date through the picker widget, the way a user would change it.
    void setDate(QDate date) { child<QDateEdit>("CDate")->setDate(date); }
    QDate date() { return session().calculationDate(); }
    // As the system delivers it: to the top-level window, at the centre of the widget.
    void wheelOver(QWidget* widget, int delta) {
        const QPoint global =
            widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2));
        QWindow* window = widget->window()->windowHandle();
        QWheelEvent event(window->mapFromGlobal(global), global, QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    }
    // Key clicks go to this QWindow, so they pass through the application's own delivery, not
    // straight to a widget.
    QWindow* window() { return form().windowHandle(); }
};

} // namespace

// Month steps keep to the last day of the target month. 31 Jan 2026 plus one month is 28 Feb,
// since 2026 is no leap year, and 31 Mar 2024 minus one month is 29 Feb. Day steps cross year
// ends. TodayBtn is expected to give 12 Dec 2026 and DOBBtn 7 Mar 1970, whatever the start date.
TEST_F(NavigationTest, ButtonsMoveTheDate) {
    struct Case {
        const char* button;
        QDate from;
        QDate to;
    };
    const Case cases[] = {
        {"MonthPlus", QDate(2026, 1, 31), QDate(2026, 2, 28)},
        {"MonthMinus", QDate(2024, 3, 31), QDate(2024, 2, 29)},
        {"DayPlus", QDate(2026, 12, 31), QDate(2027, 1, 1)},
        {"DayMinus", QDate(2026, 3, 1), QDate(2026, 2, 28)},
        {"TodayBtn", QDate(2000, 5, 5), QDate(2026, 12, 12)},
        {"DOBBtn", QDate(2000, 5, 5), QDate(1970, 3, 7)},
    };
    for (const Case& c : cases) {
        setDate(c.from);
        QTest::mouseClick(child<QToolButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(date(), c.to) << c.button;
    }
}

TEST_F(NavigationTest, TheDatePickerShowsEnglishMonthAbbreviations) {
    // The default locale is set to German, yet the picker must still show "Mar". The C locale is
    // restored afterwards, and that line also runs when the EXPECT fails, since EXPECT does not
    // return.
    QLocale::setDefault(QLocale(QLocale::German));
    setDate(QDate(2026, 3, 5));
    EXPECT_EQ(child<QDateEdit>("CDate")->text(), s("05 Mar 2026"));
    QLocale::setDefault(QLocale::c());
}

TEST_F(NavigationTest, KeysOfTheMainWindow) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDate from;
        QDate to;
    };
    // Case by case: PageDown and PageUp clamp to 28 Feb. A plain B leaves the date alone while
    // Alt+B jumps to the birth date. Shift does not stop Right from moving one day.
    const Case cases[] = {
        {Qt::Key_PageDown, Qt::NoModifier, QDate(2026, 1, 31), QDate(2026, 2, 28)},
        {Qt::Key_PageUp, Qt::NoModifier, QDate(2026, 3, 31), QDate(2026, 2, 28)},
        {Qt::Key_Right, Qt::NoModifier, QDate(2026, 5, 5), QDate(2026, 5, 6)},
        {Qt::Key_Left, Qt::NoModifier, QDate(2026, 5, 5), QDate(2026, 5, 4)},
        {Qt::Key_End, Qt::NoModifier, QDate(2026, 5, 5), QDate(2026, 12, 12)},
        {Qt::Key_Home, Qt::NoModifier, QDate(2026, 5, 5), QDate(1970, 3, 7)},
        {Qt::Key_B, Qt::AltModifier, QDate(2026, 5, 5), QDate(1970, 3, 7)},
        {Qt::Key_T, Qt::AltModifier, QDate(2026, 5, 5), QDate(2026, 12, 12)},
        {Qt::Key_B, Qt::NoModifier, QDate(2026, 5, 5), QDate(2026, 5, 5)},
        {Qt::Key_Right, Qt::ShiftModifier, QDate(2026, 5, 5), QDate(2026, 5, 6)},
    };
    // The person list holds focus, so every key must be handled at window level before a focused
    // control could take it.
    QWidget* focus = child<QComboBox>("PName");
    focus->setFocus();
    for (const Case& c : cases) {
        setDate(c.from);
        QTest::keyClick(window(), c.key, c.modifiers);
        EXPECT_EQ(date(), c.to) << "key " << c.key;
    }
}

TEST_F(NavigationTest, TableLettersNeverReachTheFocusedControl) {
    // The person list would jump to a name starting with the typed letter.
    writeDatabase({s("#My profiles"), s("Anna|07.03.1970|F"), s("Bea|01.01.1990|F"),
                   s("Cid|01.01.1991|M"), s("Tom|01.01.1992|M"), s("Uma|01.01.1993|F"),
                   s("#Celebrities"), s("Ada Lovelace|10.12.1815|F")});
    // The window is rebuilt so that it reads the larger database written just above.
    form_.reset();
    start();
    auto* persons = child<QComboBox>("PName");
    persons->setFocus();
    persons->setCurrentIndex(0);
    // B, C and T are in the key table and are consumed, so the list's type-to-select never sees
    // them. U is not in the table, so it reaches the list and selects "Uma".
    for (Qt::Key letter : {Qt::Key_B, Qt::Key_C, Qt::Key_T})
        QTest::keyClick(window(), letter);
    EXPECT_EQ(persons->currentIndex(), 0);
    QTest::keyClick(window(), Qt::Key_U); // not in the table: reaches the list
    EXPECT_EQ(persons->currentText(), s("Uma"));
}

TEST_F(NavigationTest, EscapeAsksAndNoKeepsTheWindowOpen) {
    // Each queued answer replies to the next message shown. No keeps the window, and the message's
    // caption, text, buttons and icon are checked.
    messages_.queueAnswer(platform::MessageAnswer::No);
    QTest::keyClick(window(), Qt::Key_Escape);
    ASSERT_EQ(messages_.shown().size(), 1);
    const auto& shown = messages_.shown()[0];
    EXPECT_EQ(shown.caption, s("Close program"));
    EXPECT_EQ(shown.text, s("Exit now?"));
    EXPECT_EQ(shown.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(shown.icon, platform::MessageIcon::Question);
    EXPECT_TRUE(form().isVisible());

    messages_.queueAnswer(platform::MessageAnswer::Yes);
    QTest::keyClick(window(), Qt::Key_Escape);
    // Answering Yes closes the window, and Person_Group is expected among the stored settings
    // afterwards.
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(storedSetting(s("Person_Group")).isValid());
}

TEST_F(NavigationTest, WheelMovesTheDateOnlyOverTheChartsOfTheActiveWindow) {
    setDate(QDate(2026, 5, 5));
    QWidget* chart = &form().chartSurface(engine::RhythmFamily::Primary);
    // One notch up moves forward one day to 6 May. Two notches down then go back to 4 May.
    wheelOver(chart, 120);
    EXPECT_EQ(date(), QDate(2026, 5, 6));
    wheelOver(chart, -120);
    wheelOver(chart, -120);
    EXPECT_EQ(date(), QDate(2026, 5, 4));

    // Four deltas of 30 add up to 120, one notch, so the date moves exactly one day, to 5 May.
    for (int step = 0; step < 4; ++step) // a touchpad's small steps add up to one day
        wheelOver(chart, 30);
    EXPECT_EQ(date(), QDate(2026, 5, 5));
    wheelOver(chart, -120);

    // The status bar and Panel1 are outside the chart pages, so the date stays at 4 May.
    wheelOver(form().statusBar(), 120);
    wheelOver(child<QWidget>("Panel1"), 120);
    EXPECT_EQ(date(), QDate(2026, 5, 4));

    // Activating another top-level widget makes the main window inactive. A wheel over its chart
    // must then change nothing.
    QWidget other;
    other.show();
    ASSERT_TRUE(cyclora::testing::activateAndWait(other));
    wheelOver(chart, 120);
    EXPECT_EQ(date(), QDate(2026, 5, 4));
}

TEST_F(NavigationTest, OptionsMenuShowsOnlyChartsThePromptRemindersAndAppearance) {
    // Alt+O is sent to the main window to open the Options menu.
    QTest::keyClick(window(), Qt::Key_O, Qt::AltModifier);
    auto* menu = child<QMenu>("OptionsMenu");
    ASSERT_TRUE(menu->isVisible());
    QStringList visible;
    // Collects the names of visible, non-separator actions, so Describe must be hidden here even
    // though the menu holds it.
    for (QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            visible << action->objectName();
    EXPECT_EQ(visible,
              (QStringList{s("ChartSettings1"), s("Prompt"), s("Remind"), s("Appearance")}));
    // Just below the toolbar, at the Options button.
    auto* button = child<QToolButton>("ToolButton8");
    // The menu's left edge must match the Options button's global left.
    EXPECT_EQ(menu->geometry().left(), button->mapToGlobal(QPoint(0, 0)).x());
    menu->close();
    // GetDayinfo1, an entry of the chart menu, must still be visible after the Options menu
    // closes.
    EXPECT_TRUE(child<QAction>("GetDayinfo1")->isVisible());
}

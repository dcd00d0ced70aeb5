// Keys, wheel and clicks that must reach what the user looks at: an open popup keeps its keys,
// the wheel moves the date only over the chart pages, an unfocused list ignores the wheel.
#include "main_window_fixture.h"

#include "app/chart_surface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

using namespace cyclora;

namespace {

// Turns a UTF-8 C string into a QString.
QString s(const char* text) { return QString::fromUtf8(text); }

class InputTest : public MainWindowTest {
protected:
    // Lines starting with '#' open a group and the lines after them are its persons. The date is
    // then fixed at 5 May 2026, so each test can see whether a key or the wheel moved it.
    void SetUp() override {
        writeDatabase({s("#My profiles"), s("Anna Berg|07.03.1970|F"), s("Bea|01.01.1990|F"),
                       s("Cid|01.01.1991|M"), s("#Celebrities"), s("Ada Lovelace|10.12.1815|F")});
        storeMainSettings();
        start();
        child<QDateEdit>("CDate")->setDate(QDate(2026, 5, 5));
    }
    QDate date() { return session().calculationDate(); }
    // As the system delivers it: to the top-level window under the pointer.
    void wheelAt(QWidget* topLevel, const QPoint& global, int delta) {
        QWindow* window = topLevel->windowHandle();
        QWheelEvent event(window->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    }
    // Gives the global screen point at the centre of the widget.
    QPoint centreOf(QWidget* widget) {
        return widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2));
    }
    // A key as the system delivers it while a popup is open: to the popup's window.
    void keyToPopup(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup->windowHandle(), key, modifiers);
    }
};

} // namespace

// The menu is opened over the chart. Left and Home would move the date if they reached the main
// window, so an unchanged date shows the popup kept them. Escape must close only the menu, without
// the exit question.
TEST_F(InputTest, KeysGoToAnOpenMenuNotBehindIt) {
    auto* menu = child<QMenu>("PopupMenuCommon");
    QWidget* chart = &form().chartSurface(engine::RhythmFamily::Primary);
    menu->popup(centreOf(chart));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    keyToPopup(Qt::Key_Left);
    keyToPopup(Qt::Key_Home);
    EXPECT_EQ(date(), QDate(2026, 5, 5));
    keyToPopup(Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(messages_.shown().isEmpty()) << "Esc on a menu must not ask to exit";
    EXPECT_TRUE(form().isVisible());
}

TEST_F(InputTest, EscapeOnTheOptionsMenuClosesOnlyTheMenu) {
    // Alt+O is sent to the main window, which opens the Options menu as a popup.
    QTest::keyClick(form().windowHandle(), Qt::Key_O, Qt::AltModifier);
    auto* menu = child<QMenu>("OptionsMenu");
    ASSERT_TRUE(menu->isVisible());
    keyToPopup(Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(messages_.shown().isEmpty());
}

TEST_F(InputTest, KeysGoToAnOpenPersonList) {
    auto* persons = child<QComboBox>("PName");
    persons->setFocus();
    persons->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Home and End while the person list is open must stay with its popup and leave the date
    // unchanged.
    keyToPopup(Qt::Key_Home);
    keyToPopup(Qt::Key_End);
    EXPECT_EQ(date(), QDate(2026, 5, 5)) << "Home and End belong to the list while it is open";
    keyToPopup(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(messages_.shown().isEmpty());
}

TEST_F(InputTest, EscapeOnTheCalendarClosesOnlyTheCalendar) {
    auto* picker = child<QDateEdit>("CDate");
    picker->setFocus();
    // The drop-down arrow at the right end opens the calendar.
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      QPoint(picker->width() - 6, picker->height() / 2));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    keyToPopup(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_TRUE(form().isVisible());
}

TEST_F(InputTest, TheWheelZoneIsThePageArea) {
    auto* pages = child<QTabWidget>("PageControl");
    const QPoint topLeft = pages->mapToGlobal(QPoint(0, 0));
    // The first rows of the page area (the tabs) count, wherever the title bar is.
    wheelAt(&form(), topLeft + QPoint(pages->width() / 2, 2), 120);
    EXPECT_EQ(date(), QDate(2026, 5, 6));
    // Just below the page area lies the lower panel: no move.
    wheelAt(&form(), topLeft + QPoint(pages->width() / 2, pages->height() + 5), 120);
    EXPECT_EQ(date(), QDate(2026, 5, 6));
}

TEST_F(InputTest, AnUnfocusedListIgnoresTheWheel) {
    auto* persons = child<QComboBox>("PName");
    auto* groups = child<QComboBox>("Group1");
    // Focus is put on the date picker so neither list has it. Scrolling down over either list must
    // then leave both on their first entry.
    child<QDateEdit>("CDate")->setFocus();
    wheelAt(&form(), centreOf(persons), -120);
    wheelAt(&form(), centreOf(groups), -120);
    EXPECT_EQ(persons->currentIndex(), 0);
    EXPECT_EQ(groups->currentIndex(), 0);

    persons->setFocus();
    // Once focused, one notch down moves the person list from entry 0 to entry 1.
    wheelAt(&form(), centreOf(persons), -120);
    EXPECT_EQ(persons->currentIndex(), 1) << "a focused list still scrolls";
}

TEST_F(InputTest, TheWheelOverTheTabsNeverChangesThePage) {
    auto* tabs = child<QTabWidget>("PageControl")->tabBar();
    // Scrolling over the tab bar must not switch from the Primary page.
    wheelAt(&form(), centreOf(tabs), -120);
    EXPECT_EQ(session().page(), engine::RhythmFamily::Primary);
}

TEST_F(InputTest, ASingleClickInTheDatePickerLetsDigitsReplaceTheDay) {
    auto* picker = child<QDateEdit>("CDate");
    auto* line = picker->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // "05 May 2026": the day is the first two characters.
    const int x = line->fontMetrics().horizontalAdvance(s("0")) + 2;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
    QApplication::processEvents();
    QTest::keyClicks(line, s("31"));
    EXPECT_EQ(picker->date(), QDate(2026, 5, 31));
}

TEST_F(InputTest, AStoredPlaceOffEveryScreenCentresTheWindow) {
    const QString key = s("SOFTWARE\\Wexlo\\Cyclora\\MainForm");
    // A stored place at negative top and left is off every screen. form_.reset() destroys the
    // running window, so start() builds a new one that reads this place.
    setSetting(s("Top"), -176, key);
    setSetting(s("Left"), -82, key);
    setSetting(s("Height"), 575, key);
    setSetting(s("Width"), 722, key);
    form_.reset();
    app::MainWindow& w = start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's top-left must fall within the primary screen's available area, and its centre
    // must be within 2 pixels of that area's horizontal centre.
    EXPECT_TRUE(screen.contains(w.frameGeometry().topLeft()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y();
    EXPECT_NEAR(w.frameGeometry().center().x(), screen.center().x(), 2);
}

TEST_F(InputTest, StatusPanelsSitSideBySide) {
    // right holds the x just past the previous panel: its left plus its width. Each panel must
    // start at or after it and end inside the window.
    int right = 0;
    for (int panel = 1; panel <= 4; ++panel) {
        auto* label = form().findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        const QRect place(label->mapTo(&form(), QPoint(0, 0)), label->size());
        EXPECT_GE(place.left(), right) << "panel " << panel << " overlaps the one before";
        EXPECT_LE(place.right(), form().width()) << "panel " << panel;
        right = place.left() + place.width();
    }
}

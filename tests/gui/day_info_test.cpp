// The day info window: opening from the main window, views, stepping, keys, the wheel, the
// description and the painted table.
#include "main_window_fixture.h"

#include "app/chart_surface.h"
#include "engine/day_rows.h"
#include "engine/rhythms.h"
#include "platform/qt_dates.h"
#include "windows/day_info/day_info_window.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

using namespace cyclora;
using dayinfo::DayInfoWindow;

namespace {

// Turns a UTF-8 literal into a QString; object names, expected texts and settings keys below all
// go through it.
QString s(const char* text) { return QString::fromUtf8(text); }

// Fixture: a person database with two groups, stored main settings, then the main window started,
// with the random source replaced afterwards so that each test can count the descriptions drawn.
// The helpers reach the day info window's children by object name and wait for activation events.
class DayInfoTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The first person's birth, 07.03.1970, is the `birth` member below; tests that trigger
        // BirthDate expect the calculation date to land on it.
        writeDatabase({s("#My profiles"), s("Anna Berg|07.03.1970|F"), s("Bo Lind|01.01.1990|M"),
                       s("#Celebrities"), s("Ada Lovelace|10.12.1815|F")});
        storeMainSettings();
        start();
        // Count the draws: each new description takes exactly one.
        context_->random = [this] { return draws_++ * 37; };
    }

    DayInfoWindow& dayInfo() { return form().dayInfo(); }
    QAction* command(app::Command name) { return &form().command(name); }
    // findChild returns null when no action carries that name; callers use the result at once.
    QAction* dayInfoAction(const char* name) { return dayInfo().findChild<QAction*>(s(name)); }
    QTextEdit* memo() { return dayInfo().findChild<QTextEdit*>(s("Memo")); }
    QWidget* dayInfoChild(const char* name) { return dayInfo().findChild<QWidget*>(s(name)); }
    // Sets the calculation date through the main window's date editor, as a user would, so the
    // main window reacts to the editor's change.
    void setDate(QDate date) { child<QDateEdit>("CDate")->setDate(date); }
    // The window keeps its day as a serial number; fromSerial turns it into a QDate so it can be
    // compared with literal dates.
    QDate shownDate() { return platform::fromSerial(dayInfo().shownDate()); }
    // Activation arrives as an event; wait for the widget layer to see it.
    static bool becomesActive(QWidget& window) {
        // qWaitFor keeps processing events until the predicate holds or its timeout passes, and
        // returns false on timeout.
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }
    // A failed ASSERT here only leaves this helper; the calling test goes on, with the failure
    // already recorded.
    void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(becomesActive(window));
    }
    // Opens the window from the toolbar and waits until it is active.
    void openFromToolbar() {
        command(app::Command::DayInfo)->trigger();
        ASSERT_TRUE(becomesActive(dayInfo()));
    }
    // The y is half the chart's height, so only x chooses the day column; x may lie outside the
    // chart, as the clamping cases below use.
    void clickChart(int x, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* chart = &form().chartSurface(engine::RhythmFamily::Primary);
        QTest::mouseClick(chart, button, Qt::NoModifier, QPoint(x, chart->height() / 2));
    }
    // 297×309 is the size of Image4, the table's place in the window, so this off-screen image
    // gets the same layout as the window's own painting.
    QImage paintedTable() {
        QImage image(297, 309, QImage::Format_RGB32);
        QPainter painter(&image);
        dayInfo().paintTable(painter);
        return image;
    }
    // The event goes to the window handle at a global point, so the window's own routing decides
    // which child is under it; a delta of 120 is one wheel notch in Qt's eighths of a degree.
    void wheelAt(const QPoint& global, int delta) {
        QWindow* window = dayInfo().windowHandle();
        QWheelEvent event(window->mapFromGlobal(global), global, QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    }

    const QDate birth{1970, 3, 7};
    // Incremented by the replaced random source, so it counts every description chosen since
    // SetUp.
    int draws_ = 0;
};

// Pixels of pure red: the critical marks (and Physical's name unless its colour is changed).
int redPixels(const QImage& image) {
    // Red above 200 with green and blue under 60, so blended edges of red marks count as well as
    // pure red.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

} // namespace

TEST_F(DayInfoTest, CreatedHiddenWithItsControlsAndFonts) {
    DayInfoWindow& w = dayInfo();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.objectName(), s("DayInfo"));
    EXPECT_EQ(w.windowTitle(), s(" Pulsenta: Day Info"));
    EXPECT_EQ(w.size(), QSize(594, 337));
    // A default-constructed view: no rhythm family has been chosen before the first opening.
    EXPECT_EQ(w.view(), dayinfo::DayInfoView());
    EXPECT_EQ(w.lastStateKey(), 0);
    EXPECT_EQ(w.lastVariant(), 0);
    EXPECT_FALSE(w.regularFont().bold());
    EXPECT_TRUE(w.boldFont().bold());
    EXPECT_EQ(w.regularFont().pointSize(), 8);
    EXPECT_EQ(w.boldFont().pointSize(), 8);

    // One control's object name, its expected geometry and its tooltip; a null hint skips the
    // tooltip check.
    struct Place {
        const char* name;
        QRect rect;
        const char* hint;
    };
    // Image2 and Memo share the same rectangle; the tests below show one of them visible per view,
    // the Memo for Primary and Image2 for I-Ching.
    const Place places[] = {
        {"Image4", QRect(0, 0, 297, 309), nullptr},
        {"Image2", QRect(297, 0, 297, 309), nullptr},
        {"Memo", QRect(297, 0, 297, 309), nullptr},
        {"PrimaryBtn", QRect(32, 314, 20, 20), "Primary rhythms info (Alt + 1)"},
        {"SecondaryBtn", QRect(56, 314, 20, 20), "Secondary rhythms info (Alt + 2)"},
        {"IchingBtn", QRect(80, 314, 20, 20), "I-Ching rhythms info (Alt + 3)"},
        {"PreviousBtn", QRect(463, 314, 20, 20), "Previous day (Left)"},
        {"NextBtn", QRect(487, 314, 20, 20), "Next day (Right)"},
        {"HelpBtn", QRect(542, 314, 20, 20), "Help (F1)"},
        {"ExitBtn", QRect(567, 314, 20, 20), "Close Day Info (ESC)"},
    };
    for (const Place& place : places) {
        QWidget* control = dayInfoChild(place.name);
        // Stops the test at the first missing control, since the next lines dereference it.
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.rect) << place.name;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << place.name;
        if (place.hint) {
            EXPECT_EQ(control->toolTip(), s(place.hint)) << place.name;
        }
    }
    EXPECT_TRUE(dayInfoAction("PrimaryBtn")->isChecked());
    EXPECT_TRUE(memo()->isReadOnly());
    EXPECT_EQ(memo()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(DayInfoTest, BirthDateDayFromTheToolbar) {
    command(app::Command::BirthDate)->trigger();
    ASSERT_EQ(session().calculationDate(), birth);
    openFromToolbar();
    DayInfoWindow& w = dayInfo();
    // Offset 16 is the calculation date's column: a click at x = 0 gives offset 0 and 2026-05-30,
    // sixteen days before 2026-06-15.
    EXPECT_EQ(w.dayOffset(), 16);
    EXPECT_EQ(w.view(), dayinfo::DayInfoView(engine::RhythmFamily::Primary));
    EXPECT_EQ(shownDate(), birth);
    const engine::DayRecord& r = w.dayRecord();
    EXPECT_EQ((std::array{r.physical, r.emotional, r.intellectual, r.intuitive, r.overall}),
              (std::array{57, 56, 55, 54, 56}));
    // Four critical rhythms agree with the loop below: on the birth day each primary rhythm's
    // cycle text starts with "1/", its first day.
    EXPECT_EQ(r.criticalCount, 4);
    const engine::RhythmRows rows = engine::rhythmRows(r, 0);
    for (const engine::Rhythm rhythm : engine::primaryRhythms)
        EXPECT_EQ(rows[rhythm].cycleText().substr(0, 2), "1/");

    EXPECT_TRUE(memo()->isVisible());
    EXPECT_FALSE(dayInfoChild("Image2")->isVisible());
    // All four primary rhythms are critical, so the sentence names each instability.
    EXPECT_TRUE(memo()->toPlainText().contains(
        s("You should pay close attention to the physical and emotional and intellectual and "
          "intuitive instability.")));
    EXPECT_TRUE(memo()->toPlainText().startsWith(s("+ + + +")));
    EXPECT_EQ(memo()->verticalScrollBar()->value(), 0);
    // After opening, focus is on the Exit button, not on the Memo.
    EXPECT_EQ(QApplication::focusWidget(), dayInfoChild("ExitBtn"));
    EXPECT_EQ(w.lastStateKey(), 15);
}

TEST_F(DayInfoTest, CriticalMarksArePaintedOnlyWhereTheyBelong) {
    // Physical in blue, so every pure red pixel is a critical mark.
    appearance::ChartAttributes attributes = session().chartAttributes();
    attributes[engine::Physical].colour = 0xFF0000;
    session().setChartAttributes(attributes);
    command(app::Command::BirthDate)->trigger();
    openFromToolbar();
    // The calculation date is the birth, so this is the day with four critical primary rhythms.
    const int birthDay = redPixels(paintedTable()); // four rows, four on Overall, the legend
    dayInfoAction("NextBtn")->trigger();
    dayInfoAction("NextBtn")->trigger();
    // Two steps from offset 16 reach offset 18, two days after the birth.
    const int quietDay = redPixels(paintedTable()); // day 2: none critical, only the legend
    EXPECT_GT(quietDay, 0);
    // The quiet day's red comes only from the legend, so more than six times that amount means the
    // marks themselves must be painted.
    EXPECT_GT(birthDay, 6 * quietDay);
    dayInfoAction("IchingBtn")->trigger();
    EXPECT_EQ(redPixels(paintedTable()), 0); // no marks and no critical line in the legend
    dayInfoAction("SecondaryBtn")->trigger();
    EXPECT_EQ(redPixels(paintedTable()), 0);
}

// Clicking column 0 moves the window to offset 0; Alt+D from the main window must bring it back to
// offset 16, the calculation date.
TEST_F(DayInfoTest, AltDOpensTheCalculationDateAgain) {
    setDate(QDate(2026, 6, 15));
    clickChart(0);
    ASSERT_TRUE(becomesActive(dayInfo()));
    ASSERT_EQ(dayInfo().dayOffset(), 0);
    // The main window must be active for the key to reach its shortcut rather than the day info
    // window.
    activate(form());
    QTest::keyClick(form().windowHandle(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(becomesActive(dayInfo()));
    EXPECT_EQ(dayInfo().dayOffset(), 16);
    EXPECT_EQ(shownDate(), QDate(2026, 6, 15));
}

// The chart spans offsets 0 to 31: 2026-05-30 to 2026-06-30 is 32 days with 2026-06-15 at offset
// 16. Points left of the chart give the first column and points right of it give the last.
TEST_F(DayInfoTest, ChartClicksOpenTheDayUnderThePointer) {
    setDate(QDate(2026, 6, 15));
    QWidget* chart = &form().chartSurface(engine::RhythmFamily::Primary);
    struct Case {
        int x;
        QDate shown;
    };
    for (const Case& c :
         {Case{0, QDate(2026, 5, 30)}, Case{chart->width() - 1, QDate(2026, 6, 30)},
          Case{-50, QDate(2026, 5, 30)}, Case{chart->width() + 80, QDate(2026, 6, 30)}}) {
        // Each round starts with the window hidden and the main window active, so each click opens
        // it again.
        dayInfo().hide();
        activate(form());
        clickChart(c.x);
        EXPECT_TRUE(dayInfo().isVisible()) << c.x;
        EXPECT_EQ(shownDate(), c.shown) << c.x;
    }
}

TEST_F(DayInfoTest, RightClickOnlyRemembersTheDayForTheMenu) {
    setDate(QDate(2026, 6, 15));
    const charts::ChartGeometry& g = form().chartGeometry();
    // Three pixels inside column 20, so the day is offset 20: 2026-06-15 plus four days,
    // 2026-06-19.
    const int x = g.columnLeft(20) + 3;
    // The right click shows a popup menu; this zero timer runs once the menu's event loop is
    // running and closes it, so the click returns.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    clickChart(x, Qt::RightButton);
    EXPECT_EQ(form().lastChartX(), x);
    EXPECT_FALSE(dayInfo().isVisible());
    activate(form());
    // The remembered x, not the calculation date, picks the day: offset 20.
    command(app::Command::DayInfoAtPointer)->trigger();
    EXPECT_TRUE(dayInfo().isVisible());
    EXPECT_EQ(dayInfo().dayOffset(), 20);
    EXPECT_EQ(shownDate(), QDate(2026, 6, 19));
}

// Where the style closes a menu on Alt (Windows' does, and desktops that follow it), Alt+D in the
// chart menu once closed it, and D then opened the calculation date in the window behind; the menu
// keeps Alt and takes Alt+D as its own "day info": the day right-clicked.
TEST_F(DayInfoTest, AltLetterInTheChartMenuTakesTheMenusOwnItem) {
    setDate(QDate(2026, 6, 15));
    // The test owns the style; the menu's own style is restored below before this pointer destroys
    // it at the end of the test.
    const std::unique_ptr<QStyle> closesOnAlt(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(closesOnAlt);
    // Without Alt key navigation in this style the menu would not close on Alt, and the case under
    // test would not arise.
    ASSERT_TRUE(closesOnAlt->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
    auto* menu = child<QMenu>("PopupMenuCommon");
    menu->setStyle(closesOnAlt.get());
    QWidget* chart = &form().chartSurface(engine::RhythmFamily::Primary);
    const QPoint at(form().chartGeometry().columnLeft(20) + 3, chart->height() / 2);
    // Pressed first, as a real right click is, before the context menu event that opens the menu.
    QTest::mousePress(chart, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &event);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyPress(menu, Qt::Key_Alt, Qt::AltModifier);
    // Where the menu closed, the letter goes where a user's would: to the window behind.
    QWidget* target = menu->isVisible() ? static_cast<QWidget*>(menu) : QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key_D, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt);
    // Restores the menu's style before the owned style is destroyed at the end of the scope.
    menu->setStyle(nullptr);
    menu->close();
    EXPECT_TRUE(becomesActive(dayInfo()));
    // 2026-06-19 is the right-clicked column 20, not the calculation date 2026-06-15 that the main
    // window's Alt+D opens.
    EXPECT_EQ(shownDate(), QDate(2026, 6, 19));
}

TEST_F(DayInfoTest, NextTwentyTimesGoesPastTheChart) {
    setDate(QDate(2026, 6, 15));
    openFromToolbar();
    auto* next = qobject_cast<QToolButton*>(dayInfoChild("NextBtn"));
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(next, Qt::LeftButton);
    // From 16, twenty steps reach offset 36, 2026-07-05, past the chart's last column 31: stepping
    // is not clamped as clicks are.
    EXPECT_EQ(dayInfo().dayOffset(), 36);
    EXPECT_EQ(shownDate(), QDate(2026, 7, 5));
    auto* previous = qobject_cast<QToolButton*>(dayInfoChild("PreviousBtn"));
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(previous, Qt::LeftButton);
    // Forty steps back from 36 reach -4, four days before the chart's first day 2026-05-30.
    EXPECT_EQ(dayInfo().dayOffset(), -4);
    EXPECT_EQ(shownDate(), QDate(2026, 5, 26));
}

TEST_F(DayInfoTest, ActivationFollowsTheMainWindowsPage) {
    auto* pages = child<QTabWidget>("PageControl");
    // Page 2 gives the I-Ching view on activation; below, page 1 gives Secondary.
    pages->setCurrentIndex(2);
    openFromToolbar();
    EXPECT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::IChing));
    EXPECT_TRUE(dayInfoAction("IchingBtn")->isChecked());
    EXPECT_FALSE(memo()->isVisible());
    EXPECT_TRUE(dayInfoChild("Image2")->isVisible());

    activate(form());
    pages->setCurrentIndex(1);
    EXPECT_EQ(
        dayInfo().view(),
        dayinfo::DayInfoView(engine::RhythmFamily::IChing)); // only activation follows the page
    activate(dayInfo());
    EXPECT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::Secondary));
    EXPECT_TRUE(dayInfoAction("SecondaryBtn")->isChecked());
}

// Clicks cycle Primary, Secondary, I-Ching and back to Primary, with the matching button checked.
TEST_F(DayInfoTest, ClicksOnTheTableAndThePictureCycleTheViews) {
    openFromToolbar();
    ASSERT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::Primary));
    QWidget* table = dayInfoChild("Image4");
    QTest::mouseClick(table, Qt::LeftButton);
    EXPECT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::Secondary));
    QTest::mouseClick(dayInfoChild("Image2"), Qt::LeftButton);
    EXPECT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::IChing));
    EXPECT_TRUE(dayInfoAction("IchingBtn")->isChecked());
    QTest::mouseClick(table, Qt::LeftButton);
    EXPECT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::Primary));
    EXPECT_TRUE(dayInfoAction("PrimaryBtn")->isChecked());
}

TEST_F(DayInfoTest, SecondaryViewOnTheWisdomHalfDay) {
    // 671 days after the birth; the tooltip test shows this is 07 Jan 1972.
    setDate(QDate(1970, 3, 7).addDays(671));
    openFromToolbar();
    dayInfoAction("SecondaryBtn")->trigger();
    ASSERT_EQ(dayInfo().view(), dayinfo::DayInfoView(engine::RhythmFamily::Secondary));
    const engine::DayRecord& r = dayInfo().dayRecord();
    // These asserts pin the record's inputs, so a failure in the last line points at the Wisdom
    // row and not at the record.
    ASSERT_EQ(r.emotional, 44);
    ASSERT_EQ(r.intellectual, 91);
    // The row is built with the same day number, 671, that was used to set the date.
    EXPECT_EQ(engine::rhythmRows(r, 671)[engine::Wisdom].percent, 68);
}

TEST_F(DayInfoTest, TheDescriptionChangesWithTheDayNotWithARepaint) {
    setDate(QDate(2026, 6, 15));
    openFromToolbar();
    const QString text = memo()->toPlainText();
    const int draws = draws_;
    // Opening draws one description.
    ASSERT_EQ(draws, 1);

    dayInfo().repaint();
    dayInfoChild("Image4")->repaint();
    memo()->viewport()->repaint();
    (void)dayInfo().grab();
    QApplication::processEvents();
    // Neither the repaints above nor this command change the day, so no new draw may happen.
    command(app::Command::ShowDetails)
        ->trigger(); // the main window repaints its chart: nothing shown changed
    EXPECT_EQ(draws_, draws);
    EXPECT_EQ(memo()->toPlainText(), text);

    // A new day means one new description.
    dayInfoAction("NextBtn")->trigger();
    EXPECT_EQ(draws_, draws + 1);

    // The main window's date changes while the window is open: shown at once, with new words.
    activate(form());
    const QDate before = shownDate();
    // The main window steps its own date; the open day info window follows at once and draws for
    // the new day.
    command(app::Command::DayForward)->trigger();
    EXPECT_EQ(shownDate(), before.addDays(1));
    EXPECT_EQ(draws_, draws + 2);
    // Coming back to the window after that needs no second choice.
    activate(dayInfo());
    EXPECT_EQ(draws_, draws + 2);
    // Coming back with nothing changed keeps the words: the help promises new ones only when
    // the table changes (they changed at every return).
    const QString words = memo()->toPlainText();
    for (int round = 0; round < 4; ++round) {
        activate(form());
        activate(dayInfo());
    }
    EXPECT_EQ(draws_, draws + 2);
    EXPECT_EQ(memo()->toPlainText(), words);

    // Another person.
    activate(form());
    auto* persons = child<QComboBox>("PName");
    persons->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which QComboBox sends only on user interaction, so
    // the test emits it as a user's choice would.
    Q_EMIT persons->activated(1);
    // The record is recomputed from the new person's birth for the same shown day, and one more
    // description is drawn.
    EXPECT_EQ(dayInfo().dayRecord(),
              engine::computeDayRecord(session().birthDate(), dayInfo().shownDate(), false));
    EXPECT_EQ(draws_, draws + 3);
}

TEST_F(DayInfoTest, KeysOfTheWindow) {
    setDate(QDate(2026, 6, 15));
    openFromToolbar();
    QWindow* window = dayInfo().windowHandle();
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Left);
    // From 16, two Right presses and one Left press give 17.
    EXPECT_EQ(dayInfo().dayOffset(), 17);
    EXPECT_EQ(session().calculationDate(), QDate(2026, 6, 15)); // the main window's keys stay there
    struct Case {
        Qt::Key key;
        dayinfo::DayInfoView view;
        const char* button;
    };
    for (const Case& c :
         {Case{Qt::Key_2, dayinfo::DayInfoView(engine::RhythmFamily::Secondary), "SecondaryBtn"},
          Case{Qt::Key_3, dayinfo::DayInfoView(engine::RhythmFamily::IChing), "IchingBtn"},
          Case{Qt::Key_1, dayinfo::DayInfoView(engine::RhythmFamily::Primary), "PrimaryBtn"}}) {
        // Keys 2, 3 and 1 choose the views without Alt; the tooltips' Alt forms are the main
        // window's.
        QTest::keyClick(window, c.key);
        EXPECT_EQ(dayInfo().view(), c.view);
        EXPECT_TRUE(dayInfoAction(c.button)->isChecked());
    }
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(dayInfo().isVisible());
}

TEST_F(DayInfoTest, HelpAsksForTopicFive) {
    // Writes an empty help file in the program folder before opening.
    QFile help(QDir(programFolder()).filePath(s("pulsenta.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    openFromToolbar();
    QTest::mouseClick(qobject_cast<QToolButton*>(dayInfoChild("HelpBtn")), Qt::LeftButton);
    QTest::keyClick(dayInfo().windowHandle(), Qt::Key_F1);
    // The button and F1 each make one help request, both for the day info page.
    ASSERT_EQ(help_.shown.size(), 2);
    for (const QString& shown : help_.shown)
        EXPECT_TRUE(shown.endsWith(s("::/html/GetDayInfo.htm"))) << shown.toStdString();
    QTest::mouseClick(qobject_cast<QToolButton*>(dayInfoChild("ExitBtn")), Qt::LeftButton);
    EXPECT_FALSE(dayInfo().isVisible());
}

TEST_F(DayInfoTest, WheelStepsOnlyOverTheTableOfTheActiveWindow) {
    setDate(QDate(2026, 6, 15));
    openFromToolbar();
    const QPoint table = dayInfoChild("Image4")->mapToGlobal(QPoint(100, 100));
    // From offset 16, two notches forward and one back give 17: a positive delta steps forward.
    wheelAt(table, 120);
    wheelAt(table, 120);
    wheelAt(table, -120);
    EXPECT_EQ(dayInfo().dayOffset(), 17);
    const QPoint overMemo = memo()->mapToGlobal(QPoint(100, 100));
    // Over the Memo the wheel does not step the day.
    wheelAt(overMemo, 120);
    EXPECT_EQ(dayInfo().dayOffset(), 17);
    activate(form());
    // With the main window active, a wheel over the table moves neither the day info window nor
    // the calculation date.
    wheelAt(table, 120);
    EXPECT_EQ(dayInfo().dayOffset(), 17);
    EXPECT_EQ(session().calculationDate(), QDate(2026, 6, 15));
}

TEST_F(DayInfoTest, PositionIsStoredAtCloseAndRestoredAtCreation) {
    openFromToolbar();
    dayInfo().move(120, 90);
    dayInfo().close();
    const QString key = s("SOFTWARE\\Wexlo\\Cyclora\\DayInfo");
    // Close writes Left and Top under the DayInfo settings key.
    EXPECT_EQ(storedSetting(s("Left"), key).toInt(), dayInfo().x());
    EXPECT_EQ(storedSetting(s("Top"), key).toInt(), dayInfo().y());
    const QPoint stored = dayInfo().pos();
    // Destroying and restarting the main window creates the day info window again, which must read
    // the stored position.
    form_.reset();
    start();
    EXPECT_EQ(dayInfo().pos(), stored);
}

// Pictures of the three views, in CYCLORA_SCREENSHOTS=<folder> when set, else in a folder of the
// test's own: each view draws and saves.
TEST_F(DayInfoTest, Screenshots) {
    // QTemporaryDir removes its folder when it goes out of scope, so without the variable the
    // pictures do not outlive the test.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("CYCLORA_SCREENSHOTS", scratch.path());
    setDate(QDate(2026, 12, 12));
    openFromToolbar();
    for (const char* view : {"PrimaryBtn", "SecondaryBtn", "IchingBtn"}) {
        dayInfoAction(view)->trigger();
        // Lets the switched view finish its layout and painting before the window is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(
            dayInfo().grab().save(QDir(folder).filePath(s("day-info-%1.png").arg(s(view)))));
    }
}

// What a screen reader finds: the chart pages and the day info table as tables of the day's values,
// the forecast window's kinds as a page tab list and its choices as radio buttons, the day info
// window as a dialog; and the Tab order of the forecast window.
#include "activation.h"
#include "main_window_fixture.h"

#include "app/chart_surface.h"
#include "charts/chart_table.h"
#include "engine/date.h"
#include "windows/day_info/day_info_window.h"
#include "windows/forecast/forecast_window.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

const engine::Date birth = *engine::makeDate(1970, 3, 7);

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString currentCellName(QAccessibleInterface* table) {
    const QList<QAccessibleInterface*> cells = table->tableInterface()->selectedCells();
    return cells.size() == 1 ? cells.front()->text(QAccessible::Name) : QString();
}

} // namespace

TEST(ChartTable, ACellSaysTheRhythmTheDayItsPercentTideAndCriticalDay) {
    const struct {
        engine::RhythmFamily page;
        engine::Date day;
        const char* heading;
        const char* firstCell;
        int cells;
    } cases[] = {
        // The birthday: every primary rhythm starts its cycle, critical and rising.
        {engine::RhythmFamily::Primary, birth, "Sa 07 Mar 1970",
         "Physical, Sa 07 Mar 1970: 57%, rising, critical day", 4},
        // The secondary rhythms have no cycle of their own, so no tide.
        {engine::RhythmFamily::Secondary, birth + 671, "Fr 07 Jan 1972",
         "Wisdom, Fr 07 Jan 1972: 68%", 3},
        {engine::RhythmFamily::IChing, birth, "Sa 07 Mar 1970",
         "Aesthetic, Sa 07 Mar 1970: 54%, rising", 3},
        // Wednesday is "Wd"; Physical crosses the middle line falling on its day 12 of 23.
        {engine::RhythmFamily::Primary, birth + 11, "Wd 18 Mar 1970",
         "Physical, Wd 18 Mar 1970: 50%, falling, critical day", 4},
    };
    for (const auto& c : cases) {
        const charts::ChartTableColumn column = charts::chartTableColumn(c.page, c.day, birth);
        EXPECT_EQ(column.heading, s(c.heading));
        EXPECT_EQ(charts::dayHeading(c.day), s(c.heading));
        ASSERT_EQ(column.cells.size(), c.cells) << c.heading;
        EXPECT_EQ(column.cells.front().toStdString(), c.firstCell);
    }
}

class AccessibilityTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
        start();
        child<QDateEdit>("CDate")->setDate(QDate(1970, 3, 7));
        ASSERT_EQ(session().birthDate(), birth);
    }
};

TEST_F(AccessibilityTest, AChartIsATableOfRhythmsByDayWhoseCurrentCellFollowsTheDate) {
    app::ChartSurface& surface = form().chartSurface(engine::RhythmFamily::Primary);
    QAccessibleInterface* table = accessible(&surface);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), s("Primary rhythms chart"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 4);
    EXPECT_EQ(cells->columnCount(), 32);
    EXPECT_EQ(table->childCount(), 4 * 32);
    // Column 16 is the calculation date; the first column is 16 days before it.
    EXPECT_EQ(cells->columnDescription(16), s("Sa 07 Mar 1970"));
    EXPECT_EQ(cells->columnDescription(0), s("Th 19 Feb 1970"));
    EXPECT_EQ(cells->rowDescription(2), s("Intellectual"));
    QAccessibleInterface* cell = cells->cellAt(0, 16);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(table->indexOfChild(cell), 16);
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Name), s("Sa 07 Mar 1970"));
    // Every cell says what the tooltip over its column says, for its rhythm.
    for (int column = 0; column < 32; ++column) {
        const charts::ChartTableColumn expected =
            charts::chartTableColumn(engine::RhythmFamily::Primary, birth - 16 + column, birth);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(cells->cellAt(row, column)->text(QAccessible::Name), expected.cells[row]);
    }
    EXPECT_EQ(currentCellName(table), s("Physical, Sa 07 Mar 1970: 57%, rising, critical day"));
    EXPECT_TRUE(cell->state().selected);

    // With the focus, the current cell is focused; Down moves it to the next rhythm.
    form().activateWindow();
    surface.setFocus();
    ASSERT_TRUE(surface.hasFocus());
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_TRUE(table->focusChild()->state().focused);
    QTest::keyClick(&surface, Qt::Key_Down);
    EXPECT_EQ(currentCellName(table), s("Emotional, Sa 07 Mar 1970: 56%, rising, critical day"));
    QTest::keyClick(&surface, Qt::Key_Up);
    QTest::keyClick(&surface, Qt::Key_Up); // round to the last row
    EXPECT_EQ(currentCellName(table).left(10), s("Intuitive,"));

    // The next day is the current cell's now.
    child<QDateEdit>("CDate")->setDate(QDate(1970, 3, 8));
    EXPECT_EQ(currentCellName(table),
              charts::chartTableColumn(engine::RhythmFamily::Primary, birth + 1, birth).cells[3]);
    EXPECT_EQ(cells->columnDescription(16), s("Su 08 Mar 1970"));
}

TEST_F(AccessibilityTest, TheDayInfoWindowIsADialogWithATableOfTheDay) {
    dayinfo::DayInfoWindow& window = form().dayInfo();
    window.showDayOffset(16);
    ASSERT_TRUE(cyclora::testing::activateAndWait(window));
    QAccessibleInterface* dialog = accessible(&window);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), s(" Pulsenta: Day Info"));
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < dialog->childCount() && !table; ++i)
        if (dialog->child(i)->role() == QAccessible::Table)
            table = dialog->child(i);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    EXPECT_EQ(table->tableInterface()->columnCount(), 1);
    EXPECT_EQ(currentCellName(table), s("Physical, Sa 07 Mar 1970: 57%, rising, critical day"));
    // The three views are one choice.
    for (const char* view : {"PrimaryBtn", "SecondaryBtn", "IchingBtn"})
        EXPECT_EQ(accessible(window.findChild<QWidget*>(s(view)))->role(), QAccessible::RadioButton)
            << view;
    window.close();
}

TEST_F(AccessibilityTest, TheForecastKindsAreTabsItsChoicesRadioButtonsAndTabLeavesGo) {
    forecast::ui::ForecastWindow window(session());
    window.show();
    ASSERT_TRUE(cyclora::testing::activateAndWait(window));
    auto* go = window.findChild<QPushButton*>(s("GoBtn"));
    ASSERT_EQ(QApplication::focusWidget(), go);

    QWidget* rows = window.findChild<QWidget*>(s("ShowDaysTabs"));
    QAccessibleInterface* kinds = accessible(rows);
    EXPECT_EQ(kinds->role(), QAccessible::PageTabList);
    QStringList tabs;
    for (int i = 0; i < kinds->childCount(); ++i) {
        EXPECT_EQ(kinds->child(i)->role(), QAccessible::PageTab);
        tabs << kinds->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(tabs,
              (QStringList{s("Sunny days"), s("Rainy days"), s("Critical days"), s("Stresses")}));
    EXPECT_TRUE(kinds->child(0)->state().selected);
    // Pressing a tab shows its page; the arrow keys go along the tabs.
    kinds->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.shownKind(), forecast::ForecastKind::Stresses);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Left);
    EXPECT_EQ(window.shownKind(), forecast::ForecastKind::Critical);
    EXPECT_TRUE(kinds->child(2)->state().focused);

    for (const char* name : {"S_OR", "S_AND", "C_OR", "Str_all", "Str_women", "Str_men"})
        EXPECT_EQ(accessible(window.findChild<QRadioButton*>(s(name)))->role(),
                  QAccessible::RadioButton)
            << name;
    // One of a pair stays selected; selecting the other clears it.
    auto* orButton = window.findChild<QRadioButton*>(s("C_OR"));
    auto* andButton = window.findChild<QRadioButton*>(s("C_AND"));
    andButton->click();
    EXPECT_TRUE(andButton->isChecked());
    EXPECT_FALSE(orButton->isChecked());
    andButton->click();
    EXPECT_TRUE(andButton->isChecked());

    // Tab from Go! goes round the window back to Go!, through the tab rows, never stuck.
    go->setFocus();
    QStringList reached;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == go)
            break;
        // A pair of radio buttons is one stop; the arrow keys choose within it.
        reached << (now->objectName().endsWith(s("_OR")) || now->objectName().endsWith(s("_AND"))
                        ? s("search mode")
                        : now->objectName());
    }
    EXPECT_EQ(reached,
              (QStringList{s("ShowDaysTabs"), s("Showallcritical"), s("Cphcheck"), s("Cemcheck"),
                           s("Cinlcheck"), s("Cinvcheck"), s("search mode"), s("DaysAmnt"),
                           s("LoadDefBtn"), s("CalendarAlarm"), s("CanxBtn"), s("CalendarBtn")}));
    window.close();
}

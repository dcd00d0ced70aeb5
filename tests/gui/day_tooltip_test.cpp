// The tooltip over a chart column.
#include "main_window_fixture.h"

#include "app/chart_surface.h"
#include "charts/day_tooltip.h"
#include "engine/date.h"

#include <QApplication>
#include <QDateEdit>
#include <QHelpEvent>
#include <QTabWidget>
#include <QToolTip>

using namespace cyclora;

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

// The first line is the abbreviated weekday and the date, then one line per rhythm of the family
// with its percentage; on Primary a trailing " *" marks each critical rhythm, as all four are on
// the birth day.
TEST(DayToolTip, NamesTheDayAndThePagesRhythms) {
    const engine::Date birth = *engine::makeDate(1970, 3, 7);
    EXPECT_EQ(charts::dayToolTip(engine::RhythmFamily::Primary, birth, birth),
              s("Sa 07 Mar 1970\nPhysical 57% *\nEmotional 56% *\nIntellectual 55% *\n"
                "Intuitive 54% *"));
    EXPECT_EQ(charts::dayToolTip(engine::RhythmFamily::IChing, birth, birth),
              s("Sa 07 Mar 1970\nAesthetic 54%\nAwareness 53%\nSpiritual 53%"));
    // Day 671: Wisdom of Emotional 44 and Intellectual 91 is 68; Wednesday is "Wd".
    EXPECT_TRUE(charts::dayToolTip(engine::RhythmFamily::Secondary, birth + 671, birth)
                    .startsWith(s("Fr 07 Jan 1972\nWisdom 68%\n")));
    // 07 Mar 1970 is a Saturday ("Sa"), so four days later falls on a Wednesday.
    EXPECT_TRUE(
        charts::dayToolTip(engine::RhythmFamily::Primary, birth + 4, birth).startsWith(s("Wd ")));
}

class ChartToolTipTest : public MainWindowTest {};

TEST_F(ChartToolTipTest, HoveringAColumnShowsThatDay) {
    writeTwoGroups();
    storeMainSettings();
    start();
    child<QDateEdit>("CDate")->setDate(QDate(1970, 3, 7));
    QWidget* chart = &form().chartSurface(engine::RhythmFamily::Primary);
    const charts::ChartGeometry& g = form().chartGeometry();
    // Column 16 holds the calculation date, here the birth day; four pixels in keeps the point
    // inside that column.
    const QPoint at(g.columnLeft(16) + 4, chart->height() / 2);
    // Sending the help event directly shows the tooltip without waiting for a hover delay.
    QHelpEvent event(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &event);
    const engine::Date birth = *engine::makeDate(1970, 3, 7);
    ASSERT_EQ(session().birthDate(), birth);
    EXPECT_EQ(QToolTip::text(), charts::dayToolTip(engine::RhythmFamily::Primary, birth, birth));
    // Hides the tooltip so it does not carry over into later tests.
    QToolTip::hideText();
}

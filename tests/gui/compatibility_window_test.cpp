// The compatibility window: opened from the chart menu and by Alt+M, the second person chosen in
// its lists, the numbers of the engine, the two people's curves, following the session, help,
// keys, accessible names and its remembered place.
#include "activation.h"
#include "main_window_fixture.h"

#include "appearance/rhythm_pen.h"
#include "charts/chart_images.h"
#include "engine/compatibility.h"
#include "windows/compatibility/compatibility_chart.h"
#include "windows/compatibility/compatibility_window.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace cyclora;
using compatibility::CompatibilityWindow;

namespace {

// Converts a UTF-8 literal to a QString.
QString s(const char* text) { return QString::fromUtf8(text); }

engine::Date born(int y, int m, int d) { return *engine::makeDate(y, m, d); }

// Fixture for the compatibility window. It uses two groups: My profiles (Anna Berg, Bo Lind) and
// Celebrities (Ada Lovelace, and Bad Date with an impossible date of birth). Unlike the other
// fixtures, it starts the main window in SetUp.
class CompatibilityWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeDatabase({s("#My profiles"), s("Anna Berg|07.03.1970|F"), s("Bo Lind|01.01.1990|M"),
                       s("#Celebrities"), s("Ada Lovelace|10.12.1815|F"),
                       s("Bad Date|31.02.1970|M")});
        storeMainSettings();
        start();
    }

    CompatibilityWindow& window() { return form().compatibilityWindow(); }
    template <typename T>
    T* windowChild(const char* name) {
        return window().findChild<T*>(s(name));
    }
    QComboBox* groupList() { return windowChild<QComboBox>(CompatibilityWindow::groupListName); }
    QComboBox* personList() { return windowChild<QComboBox>(CompatibilityWindow::personListName); }
    QTableWidget* table() { return windowChild<QTableWidget>(CompatibilityWindow::tableName); }
    QString overall() { return windowChild<QLineEdit>(CompatibilityWindow::overallName)->text(); }
    QString words() { return windowChild<QLabel>("OverallWords")->text(); }
    // The table's Percent column, rhythms and overall.
    QStringList percentColumn() {
        QStringList column;
        for (int row = 0; row < table()->rowCount(); ++row)
            column.append(table()->item(row, 1)->text());
        return column;
    }
    // Builds what the Percent column should hold: the engine's percents in their order, then the
    // overall as the last row.
    static QStringList expectedColumn(engine::Date first, engine::Date second) {
        const engine::Compatibility c = engine::compareBirths(first, second);
        QStringList column;
        for (int percent : c.percents)
            column.append(QString::number(percent));
        column.append(QString::number(c.overall));
        return column;
    }
    void openByKey() {
        // Alt+M reaches the window only once it is active. The helper then waits until the
        // compatibility window itself has become active.
        ASSERT_TRUE(cyclora::testing::activateAndWait(form()));
        QTest::keyClick(form().windowHandle(), Qt::Key_M, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window(); }));
    }
    // Paints the chart through paintOn() onto a white RGB32 image of the chart's size, so the
    // comparisons do not depend on what is on screen.
    QImage chartImage() {
        auto* chart = windowChild<compatibility::CompatibilityChart>(CompatibilityWindow::chartName);
        QImage image(chart->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart->paintOn(painter);
        return image;
    }
};

} // namespace

TEST_F(CompatibilityWindowTest, AltMOpensItOnTheNextPersonWithTheEnginesNumbers) {
    openByKey();
    EXPECT_EQ(window().objectName(), s("CompatibilityForm"));
    EXPECT_EQ(window().windowTitle(), s(" Compatibility"));
    // The first person is Anna Berg, so the window opens on the next person in her group, Bo Lind,
    // with the focus in the person list.
    EXPECT_EQ(personList()->currentText(), s("Bo Lind"));
    EXPECT_EQ(personList()->hasFocus(), true);
    EXPECT_EQ(percentColumn(), expectedColumn(born(1970, 3, 7), born(1990, 1, 1)));
    const engine::Compatibility c = engine::compareBirths(born(1970, 3, 7), born(1990, 1, 1));
    EXPECT_EQ(overall(), QString::number(c.overall) + s(" %"));
    EXPECT_TRUE(windowChild<QLabel>("FirstPerson")->text() == s("Anna Berg, born 07 Mar 1970"));
    EXPECT_EQ(windowChild<QLabel>("SecondBirth")->text(), s("born 01 Jan 1990"));
}

TEST_F(CompatibilityWindowTest, TheChartMenuOpensIt) {
    auto* menu = child<QMenu>("PopupMenuCommon");
    QAction* compare = commandNamed("CompareWith1");
    ASSERT_TRUE(menu->actions().contains(compare));
    compare->trigger();
    EXPECT_TRUE(window().isVisible());
}

TEST_F(CompatibilityWindowTest, TheListsChooseTheSecondPersonByKeyboard) {
    openByKey();
    // Down in the group list moves to Celebrities, and the person list jumps to that group's first
    // person.
    QTest::keyClick(groupList(), Qt::Key_Down); // Celebrities: its first person
    EXPECT_EQ(window().secondGroup(), 1);
    EXPECT_EQ(personList()->currentText(), s("Ada Lovelace"));
    EXPECT_EQ(percentColumn(),
              (QStringList{s("21"), s("99"), s("86"), s("0"), s("93"), s("54"), s("60"), s("87"),
                           s("20"), s("94"), s("69")}));
    EXPECT_EQ(overall(), s("69 %"));
    // Row 3 shows 0 percent, which the third column calls "out of step".
    EXPECT_EQ(table()->item(3, 2)->text(), s("out of step"));
    EXPECT_TRUE(words().startsWith(s("Rather in step:"))) << words().toStdString();

    // A date of birth that cannot be read: no numbers, and why.
    QTest::keyClick(personList(), Qt::Key_Down);
    EXPECT_EQ(window().secondPerson(), 1);
    EXPECT_FALSE(window().shown());
    EXPECT_TRUE(overall().isEmpty());
    EXPECT_EQ(table()->item(0, 1)->text(), QString());
    EXPECT_TRUE(words().startsWith(s("The date of birth of Bad Date cannot be read"))) 
        << words().toStdString();
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(CompatibilityWindowTest, FollowsThePersonDatePageAndDatabaseOfTheSession) {
    openByKey();
    window().chooseSecondPerson(1, 0); // Ada Lovelace
    const QImage before = chartImage();

    // Changing the first person, then the date, then the page must each repaint the chart
    // differently from the step before.
    session().selectPerson(0, 1); // Bo Lind in the main window
    EXPECT_EQ(windowChild<QLabel>("FirstPerson")->text(), s("Bo Lind, born 01 Jan 1990"));
    EXPECT_EQ(percentColumn(), expectedColumn(born(1990, 1, 1), born(1815, 12, 10)));
    const QImage otherPerson = chartImage();
    EXPECT_NE(otherPerson, before);

    session().setCalculationDate(session().calculationDate().addDays(3));
    const QImage otherDate = chartImage();
    EXPECT_NE(otherDate, otherPerson);
    session().setPage(engine::RhythmFamily::IChing);
    EXPECT_NE(chartImage(), otherDate);

    // The chosen group goes: the choice falls back to the first person of the first group.
    session().database().groups().removeLast();
    session().databaseEdited();
    EXPECT_EQ(window().secondGroup(), 0);
    EXPECT_EQ(window().secondPerson(), 0);
    EXPECT_EQ(groupList()->currentIndex(), 0);
    EXPECT_EQ(personList()->currentText(), s("Anna Berg"));
    EXPECT_EQ(percentColumn(), expectedColumn(born(1990, 1, 1), born(1970, 3, 7)));
}

TEST_F(CompatibilityWindowTest, TheSecondPersonsCurvesAreDashed) {
    openByKey();
    const QColor physical = appearance::windowsColour(session().chartAttributes()[engine::Physical].colour);
    const charts::ChartGeometry geometry = charts::computeChartGeometry(640, 240, 14);
    // Pixels of the Physical colour between the highs and lows of the waves, where no text is.
    const auto count = [&physical, &geometry](const QImage& image) {
        int n = 0;
        for (int y = geometry.midY - geometry.amplitude + 10;
             y < geometry.midY + geometry.amplitude - 10; ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == physical ? 1 : 0;
        return n;
    };
    // The chart is painted straight from an input built from the session: first with one person,
    // then again once secondBirth is set.
    compatibility::CompatibilityChartInput input;
    input.page = session().page();
    input.calculationDate = session().calculationSerial();
    input.firstBirth = session().birthDate();
    input.attributes = &session().chartAttributes();
    const auto paint = [&input, &geometry] {
        QImage image(640, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        compatibility::paintCompatibilityChart(painter, geometry, input,
                                               charts::loadChartImages(1), QFont());
        return image;
    };
    const int alone = count(paint());
    input.secondBirth = born(1815, 12, 10);
    const int both = count(paint());
    // A dashed curve of the same wave, with its gaps: more pixels, but far from twice as many
    // (a solid one adds nine tenths).
    EXPECT_GT(both - alone, alone * 3 / 10);
    EXPECT_LT(both - alone, alone * 7 / 10);
    // personPen() with false gives a solid pen.
    EXPECT_EQ(
        compatibility::personPen(session().chartAttributes()[engine::Physical], false).style(),
        Qt::SolidLine);
}

TEST_F(CompatibilityWindowTest, HelpEscapeAndAccessibleNames) {
    // An empty pulsenta.chm in the program folder makes help available, so the Help button and F1
    // have a file to open.
    QFile help(QDir(programFolder()).filePath(s("pulsenta.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    openByKey();
    for (QWidget* widget : window().findChildren<QWidget*>()) {
        // Only widgets that take focus, are visible in the window, and are not Qt's internal "qt_"
        // children must have an accessible name. The chart is checked separately below.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&window()) ||
            widget->objectName().startsWith(s("qt_")))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(
                     windowChild<QWidget>(CompatibilityWindow::chartName))
                     ->text(QAccessible::Name)
                     .isEmpty());

    QTest::mouseClick(windowChild<QPushButton>("HelpBtn"), Qt::LeftButton);
    QTest::keyClick(window().windowHandle(), Qt::Key_F1);
    // The button and F1 each make exactly one request, and both must ask for the Compatibility
    // topic.
    ASSERT_EQ(help_.shown.size(), 2);
    for (const QString& shown : help_.shown)
        EXPECT_TRUE(shown.endsWith(s("::/html/Compatibility.htm"))) << shown.toStdString();
    // Escape hides only the compatibility window; the main window stays visible.
    QTest::keyClick(window().windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(form().isVisible());
}

TEST_F(CompatibilityWindowTest, PlaceAndSizeAreStoredAtCloseAndRestoredAtCreation) {
    openByKey();
    window().setGeometry(130, 95, 760, 640);
    window().close();
    const QString key = s("SOFTWARE\\Wexlo\\Cyclora\\CompatibilityForm");
    // Left and Top are compared with x() and y() as read back, not with 130 and 95. setGeometry()
    // places the area inside the frame, while x() and y() include the frame.
    EXPECT_EQ(storedSetting(s("Left"), key).toInt(), window().x());
    EXPECT_EQ(storedSetting(s("Top"), key).toInt(), window().y());
    EXPECT_EQ(storedSetting(s("Width"), key).toInt(), 760);
    const QPoint place = window().pos();
    // Resetting form_ and starting again creates a new window, which must read back the stored
    // place and size.
    form_.reset();
    start();
    EXPECT_EQ(window().pos(), place);
    EXPECT_EQ(window().size(), QSize(760, 640));
}

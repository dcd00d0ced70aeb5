// The forecast window: its boxes, its count box, its stored options, and Go.
#include "activation.h"
#include "main_window_fixture.h"

#include "app/help/help_topics.h"
#include "forecast/options_storage.h"
#include "windows/forecast/forecast_window.h"
#include "windows/forecast/tab_rows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace cyclora;
using forecast::ui::ForecastWindow;

namespace {

// Converts a UTF-8 literal to a QString. Every object name, caption and stored value below goes
// through it.
QString s(const char* text) { return QString::fromUtf8(text); }

// Fixture for the forecast window, built on the main-window fixture. SetUp only prepares data and
// settings. Each test calls start() itself, so it can first store forecast options of its own.
class ForecastWindowTest : public MainWindowTest {
protected:
    // Runs before each test's own start(). It writes two groups and the main settings, so the
    // program has data to forecast for once it starts.
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
    }

    // The window alone, shown and active, with its beeps counted.
    std::unique_ptr<ForecastWindow> openWindow() {
        // Built straight from the session rather than through the main window's command. The test
        // owns it through the unique_ptr and can inspect it between calls, with no nested event
        // loop.
        auto window = std::make_unique<ForecastWindow>(session());
        // Replaces the window's beep with a counter, so tests can count how often typed input was
        // refused.
        window->setBeep([this] { ++beeps_; });
        window->show();
        // Focus and key events go to the active window. Without this, focusWidget checks and key
        // clicks would miss the window.
        activate(*window);
        return window;
    }

    // The offscreen platform activates a new window only when asked.
    static void activate(QWidget& window) {
        // Waits until the window really is active. A failure is recorded, but the test goes on.
        EXPECT_TRUE(cyclora::testing::activateAndWait(window));
    }

    // The window as the program opens it: modal, by `open`; `act` runs inside once it is shown,
    // then the window is closed.
    template <typename Open, typename Act>
    void inWindow(Open open, Act act) {
        // State shared by the polling callback: left caps the retries (200 tries, 10 ms apart,
        // about two seconds), ran records that act finished, and next is the callback itself,
        // queued again on each try.
        struct Attempt {
            int left = 200;
            bool ran = false;
            std::function<void()> next;
        };
        // Kept alive by this shared_ptr only while inWindow runs. The callback holds a weak_ptr,
        // so storing it in next forms no ownership cycle. A timer still queued after inWindow
        // returns finds lock() empty and does nothing.
        auto attempt = std::make_shared<Attempt>();
        attempt->next = [this, weak = std::weak_ptr<Attempt>(attempt), act] {
            const auto state = weak.lock();
            if (!state)
                return;
            // open() makes and runs the window inside its own event loop, so this callback finds
            // it by object name among the main form's children, not through a return value.
            auto* window = form().findChild<ForecastWindow*>(s("FindDays"));
            // Not created or not yet visible: try again in 10 ms while retries remain. After 200
            // misses the callback stops, ran stays false and the check after open() fails.
            if (!window || !window->isVisible()) {
                if (--state->left > 0)
                    QTimer::singleShot(10, &form(), state->next);
                return;
            }
            // The window opened by the program is activated like the one from openWindow, so act
            // can rely on focus and key delivery.
            activate(*window);
            act(*window);
            state->ran = true;
            // act may already have closed the window, as Esc does in the key test. Otherwise it is
            // closed here so that open() can return.
            if (window->isVisible())
                window->close();
        };
        // Queued with zero delay before open() is called, so it first runs inside the event loop
        // that open() starts.
        QTimer::singleShot(0, &form(), attempt->next);
        open();
        // ran is set only after act returns. False here means the window was never found visible,
        // or act never finished.
        EXPECT_TRUE(attempt->ran);
    }
    template <typename Act>
    void throughCommand(app::Command command, Act act) {
        // Opens the window the way a menu or toolbar click does, by triggering the main form's
        // action for the command.
        inWindow([&] { form().command(command).trigger(); }, act);
    }

    void setForecastSetting(const char* name, const QVariant& value) {
        // Forecast options live under their own key path, apart from the main settings the
        // fixture's setSetting writes by default.
        setSetting(s(name), value, forecast::forecastKeyPath());
    }
    QVariant storedForecastSetting(const char* name) const {
        return storedSetting(s(name), forecast::forecastKeyPath());
    }
    void setCalculationDate(QDate date) { child<QDateEdit>("CDate")->setDate(date); }
    // Go writes the report as forecast.htm in the program folder. report() reads that same path
    // back.
    QString reportPath() const { return QDir(programFolder()).filePath(s("forecast.htm")); }
    QByteArray report() const {
        QFile file(reportPath());
        // A missing or unreadable report yields an empty array. Content checks then fail instead
        // of the helper throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template <typename T>
    static T* in(const QWidget& window, const char* name) {
        // findChild filters by type as well as name. A missing widget is recorded as a failure
        // that carries its name, and the null result is still returned.
        T* widget = window.findChild<T*>(s(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    static bool shown(const QWidget& window, const char* name) {
        // isHidden reads the widget's own hidden flag. A list on a page that is not current still
        // counts as shown if it was not hidden itself.
        return !in<QWidget>(window, name)->isHidden();
    }
    static bool ticked(const QWidget& window, const char* name) {
        // Any QAbstractButton works here: check boxes and radio buttons alike.
        return in<QAbstractButton>(window, name)->isChecked();
    }
    // click() goes through the button's own click handling and emits its signals, just as a mouse
    // click would.
    static void click(const QWidget& window, const char* name) {
        in<QAbstractButton>(window, name)->click();
    }
    // Sends one key click per character, so the count box's per-key filter and beep see typed
    // input. toLatin1 limits this to Latin-1, which covers every case here.
    static void typeInto(QWidget* widget, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(widget, c.toLatin1());
    }

    // Incremented by the beep hook set in openWindow. Tests that compare it reset it first.
    int beeps_ = 0;
};

} // namespace

// With no stored forecast options, the window shows its defaults: its name, caption, fixed size,
// the Sunny tab, the count 20 and the default boxes.
TEST_F(ForecastWindowTest, FirstStartShowsTheDefaultsOnTheSunnyTab) {
    start();
    const auto window = openWindow();
    EXPECT_EQ(window->objectName(), s("FindDays"));
    EXPECT_EQ(window->windowTitle(), s(" Personal Forecast"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->size(), QSize(302, 349));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // None of the minimize, maximize or context-help buttons may appear in the title bar.
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                  Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(in<QTabWidget>(*window, "ShowDays")->currentWidget()->objectName(), s("Sunny"));
    EXPECT_EQ(in<QLineEdit>(*window, "DaysAmnt")->text(), s("20"));
    EXPECT_EQ(in<QLineEdit>(*window, "DaysAmnt")->maxLength(), 3);
    // The show-all boxes, the OR buttons and the all-people stress choice start ticked. Their
    // counterparts in the next loop start clear.
    for (const char* box :
         {"Showallsunny", "Showallrainy", "Showallcritical", "S_OR", "R_OR", "C_OR", "Str_all"})
        EXPECT_TRUE(ticked(*window, box)) << box;
    for (const char* box :
         {"Sphcheck", "Rinvcheck", "Cemcheck", "S_AND", "R_AND", "C_AND", "Str_men"})
        EXPECT_FALSE(ticked(*window, box)) << box;
    // While show-all is ticked, a tab shows its single threshold list and hides the per-rhythm
    // lists.
    EXPECT_TRUE(shown(*window, "Sday"));
    EXPECT_TRUE(shown(*window, "Rday"));
    for (const char* list : {"Sphday", "Semday", "Sinlday", "Sinvday", "Rphday", "Rinvday"})
        EXPECT_FALSE(shown(*window, list)) << list;

    // Captions, items and hints as the user reads them.
    const auto* sday = in<QComboBox>(*window, "Sday");
    const auto* rday = in<QComboBox>(*window, "Rday");
    // Three thresholds. The rainy list reverses the sense: "less than" where the sunny one reads
    // "or higher".
    ASSERT_EQ(sday->count(), 3);
    EXPECT_EQ(sday->itemText(0), s("75% or higher"));
    EXPECT_EQ(sday->itemText(2), s("25% or higher"));
    EXPECT_EQ(rday->itemText(0), s("less than 25%"));
    EXPECT_EQ(rday->itemText(2), s("less than 75%"));
    EXPECT_FALSE(sday->itemIcon(0).isNull());
    EXPECT_FALSE(sday->isEditable());
    EXPECT_EQ(in<QGroupBox>(*window, "SBox")->title(), s(" Advanced search: show days when  "));
    EXPECT_EQ(in<QGroupBox>(*window, "GroupBox1")->title(), s(" Stressful days "));
    EXPECT_EQ(in<QCheckBox>(*window, "Cinlcheck")->text(), s("Intellectual rhythm is unstable"));
    EXPECT_EQ(in<QRadioButton>(*window, "Str_women")->text(),
              s("Show days, stressful for women only"));
    EXPECT_EQ(in<QPushButton>(*window, "GoBtn")->toolTip(),
              s("Generate Personal forecast (Alt+G)"));
    EXPECT_EQ(in<QPushButton>(*window, "LoadDefBtn")->toolTip(),
              s("Set all options into initial values (Alt+C)"));
    EXPECT_EQ(in<QPushButton>(*window, "CanxBtn")->toolTip(), s("Close form (ESC)"));
    const auto* tabs = in<QTabWidget>(*window, "ShowDays");
    const QStringList tabTexts{s("Sunny days"), s("Rainy days"), s("Critical days"), s("Stresses")};
    // The four captions in tab order, each with an icon.
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), tabTexts[i]);
        EXPECT_FALSE(tabs->tabIcon(i).isNull());
    }
    // The tabs stand in two rows, all of them whole, and a click shows the page.
    auto* rows = in<forecast::ui::TabRows>(*window, "ShowDaysTabs");
    // TabRows draws the tab bar. Each tab's rectangle must lie wholly inside it, so no caption is
    // clipped.
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(rows->rect().contains(rows->tabRect(i))) << i;
    // The fourth tab sits lower than the first, which proves the tabs wrap into a second row.
    EXPECT_GT(rows->tabRect(3).top(), rows->tabRect(0).top());
    // Clicking by position checks that the hit test matches the drawn rows. shownKind follows the
    // page that the click selects.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(3).center());
    EXPECT_EQ(window->shownKind(), forecast::ForecastKind::Stresses);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(0).center());
    EXPECT_EQ(window->shownKind(), forecast::ForecastKind::Sunny);

    // Every control can be named by a screen reader.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Only buttons, combo boxes and line edits are checked. A button's own text counts as its
        // name; the other controls need an accessible name.
        if (qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget)) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            EXPECT_FALSE(widget->accessibleName().isEmpty() &&
                         (!button || button->text().isEmpty()))
                << widget->objectName().toStdString();
        }
    }
}

// The show-all rules on each tab, the AND/OR and stress radio pairs, and the defaults button.
TEST_F(ForecastWindowTest, BoxesFollowTheShowAllRules) {
    start();
    const auto window = openWindow();
    // A rhythm box takes show-all off and shows its own list; the last one off brings it back.
    click(*window, "Sphcheck");
    EXPECT_FALSE(ticked(*window, "Showallsunny"));
    EXPECT_FALSE(shown(*window, "Sday"));
    EXPECT_TRUE(shown(*window, "Sphday"));
    click(*window, "Sphcheck");
    EXPECT_TRUE(ticked(*window, "Showallsunny"));
    EXPECT_TRUE(shown(*window, "Sday"));
    EXPECT_FALSE(shown(*window, "Sphday"));

    // A ticked show-all box cannot be cleared by clicking it.
    click(*window, "Showallrainy");
    EXPECT_TRUE(ticked(*window, "Showallrainy"));

    // Show-all unticks the rhythm boxes.
    click(*window, "Cphcheck");
    click(*window, "Cinvcheck");
    EXPECT_FALSE(ticked(*window, "Showallcritical"));
    click(*window, "Showallcritical");
    EXPECT_TRUE(ticked(*window, "Showallcritical"));
    EXPECT_FALSE(ticked(*window, "Cphcheck"));
    EXPECT_FALSE(ticked(*window, "Cinvcheck"));

    // Ticking from code runs the same rules, once.
    in<QCheckBox>(*window, "Remcheck")->setChecked(true);
    EXPECT_FALSE(ticked(*window, "Showallrainy"));
    EXPECT_TRUE(shown(*window, "Remday"));
    EXPECT_FALSE(shown(*window, "Rday"));
    EXPECT_TRUE(window->options().rhythmUsed(forecast::ForecastKind::Rainy, 1));

    // A radio pair: one selected clears the other; the selected one stays selected.
    click(*window, "R_AND");
    EXPECT_TRUE(ticked(*window, "R_AND"));
    EXPECT_FALSE(ticked(*window, "R_OR"));
    click(*window, "R_AND");
    EXPECT_TRUE(ticked(*window, "R_AND"));
    EXPECT_EQ(window->options().mode(forecast::ForecastKind::Rainy), forecast::SearchMode::And);
    click(*window, "Str_men");
    EXPECT_TRUE(ticked(*window, "Str_men"));
    EXPECT_FALSE(ticked(*window, "Str_all"));

    // The options mirror the combo box: rainy items[1] takes Remday's index 2.
    in<QComboBox>(*window, "Remday")->setCurrentIndex(2);
    EXPECT_EQ(window->options().rainy().items[1], 2);

    // "By default" puts all back but leaves the tab shown.
    in<QTabWidget>(*window, "ShowDays")->setCurrentIndex(2);
    // LoadDefBtn names both a QAction and a QPushButton. The typed lookup picks the action here.
    in<QAction>(*window, "LoadDefBtn")->trigger();
    // Comparing with a default-constructed ForecastOptions checks every option at once. The lines
    // after it check that the controls follow.
    EXPECT_EQ(window->options(), forecast::ForecastOptions());
    EXPECT_TRUE(ticked(*window, "Showallrainy"));
    EXPECT_TRUE(ticked(*window, "R_OR"));
    EXPECT_TRUE(ticked(*window, "Str_all"));
    EXPECT_FALSE(shown(*window, "Remday"));
    EXPECT_EQ(in<QComboBox>(*window, "Remday")->currentIndex(), 0);
    EXPECT_EQ(window->shownKind(), forecast::ForecastKind::Critical);
}

// The count box takes digits only, up to three, and beeps at the rest. Paste and Enter are checked
// after the typing cases.
TEST_F(ForecastWindowTest, CountBoxTakesDigitsOnly) {
    start();
    const auto window = openWindow();
    auto* count = in<QLineEdit>(*window, "DaysAmnt");
    count->setFocus();
    count->selectAll();
    // Each row types text in turn and gives the expected text and beeps. Traced: "a" beeps and
    // keeps the selected "20". "7" replaces it. "5x-" gives "75" with two beeps. "31" gives "753"
    // and drops the 1 silently at the length limit. "9" is dropped the same way.
    const struct {
        const char* typed;
        const char* text;
        int beeps;
    } cases[] = {
        {"a", "20", 1},                     // refused, with a beep, the selection kept
        {"7", "7", 0},                      // replaces the selection
        {"5x-", "75", 2}, {"31", "753", 0}, // three characters at most
        {"9", "753", 0},
    };
    for (const auto& c : cases) {
        // Reset before each case, so beeps counts that case alone.
        beeps_ = 0;
        typeInto(count, s(c.typed));
        EXPECT_EQ(count->text(), s(c.text)) << c.typed;
        EXPECT_EQ(beeps_, c.beeps) << c.typed;
    }
    // Backspace on "753" leaves "75". The options take the new text at once, with no Go needed.
    QTest::keyClick(count, Qt::Key_Backspace);
    EXPECT_EQ(count->text(), s("75"));
    EXPECT_EQ(window->options().dayCountText(), s("75"));
    // Pasted text is not filtered; Go corrects it.
    QApplication::clipboard()->setText(s("x"));
    QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(count->text(), s("75x"));
    EXPECT_EQ(beeps_, 0);
    // Enter moves on to the next control.
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), in<QPushButton>(*window, "LoadDefBtn"));
    EXPECT_EQ(beeps_, 0);
}

TEST_F(ForecastWindowTest, StoredOptionsAreShownAndDefaultsReplaceABrokenStore) {
    // The sunny tab is stored with show-all off and the ph and inv rhythms on. The other tabs get
    // show-all on and zeros.
    setForecastSetting("Showallsunny", 0);
    setForecastSetting("Sphcheck", 1);
    setForecastSetting("Semcheck", 0);
    setForecastSetting("Sinlcheck", 0);
    setForecastSetting("Sinvcheck", 1);
    setForecastSetting("Sday", 1);
    setForecastSetting("Sphday", 2);
    setForecastSetting("Semday", 0);
    setForecastSetting("Sinlday", 0);
    setForecastSetting("Sinvday", 9); // out of range: the first item
    for (const char* name : {"Showallrainy", "Showallcritical"})
        setForecastSetting(name, 1);
    for (const char* name :
         {"Rphcheck", "Remcheck", "Rinlcheck", "Rinvcheck", "Rday", "Rphday", "Remday", "Rinlday",
          "Rinvday", "Cphcheck", "Cemcheck", "Cinlcheck", "Cinvcheck"})
        setForecastSetting(name, 0);
    // The count is stored as text. The check below shows the stored Str_mode 7 is read as the
    // men-only choice.
    setForecastSetting("DaysAmnt", s("35"));
    setForecastSetting("Str_mode", 7);
    start();
    {
        const auto window = openWindow();
        EXPECT_FALSE(ticked(*window, "Showallsunny"));
        EXPECT_TRUE(ticked(*window, "Sphcheck"));
        EXPECT_TRUE(ticked(*window, "Sinvcheck"));
        EXPECT_TRUE(shown(*window, "Sphday"));
        EXPECT_FALSE(shown(*window, "Sday"));
        EXPECT_EQ(in<QComboBox>(*window, "Sphday")->currentIndex(), 2);
        EXPECT_EQ(in<QComboBox>(*window, "Sinvday")->currentIndex(), 0);
        // Sday keeps its stored index 1 even while hidden.
        EXPECT_EQ(in<QComboBox>(*window, "Sday")->currentIndex(), 1);
        EXPECT_TRUE(ticked(*window, "Str_men"));
        // The AND/OR choice is not read from the store.
        EXPECT_TRUE(ticked(*window, "S_OR")); // OR after every start
        EXPECT_EQ(in<QLineEdit>(*window, "DaysAmnt")->text(), s("35"));

        // Closing stores the options as shown, the count as typed, and the place.
        click(*window, "S_AND");
        click(*window, "Str_women");
        // "0" is stored at close exactly as typed, without correction.
        in<QLineEdit>(*window, "DaysAmnt")->setText(s("0"));
        // The place is stored as Left and Top under a key of the window's own. No Width is stored,
        // since the size is fixed.
        window->move(40, 60);
        window->close();
    }
    EXPECT_EQ(storedForecastSetting("Sphcheck").toInt(), 1);
    EXPECT_EQ(storedForecastSetting("Sinvday").toInt(), 0);
    EXPECT_EQ(storedForecastSetting("Str_mode").toInt(), 2);
    EXPECT_EQ(storedForecastSetting("DaysAmnt").toString(), s("0"));
    EXPECT_EQ(storedSetting(s("Left"), s("SOFTWARE\\Wexlo\\Cyclora\\FindDays")).toInt(), 40);
    EXPECT_EQ(storedSetting(s("Top"), s("SOFTWARE\\Wexlo\\Cyclora\\FindDays")).toInt(), 60);
    EXPECT_FALSE(storedSetting(s("Width"), s("SOFTWARE\\Wexlo\\Cyclora\\FindDays")).isValid());

    // One value of the wrong type: every option takes its default.
    setForecastSetting("Rday", s("two"));
    // The program is already started. The new window reads the store again when it is constructed.
    const auto fresh = openWindow();
    EXPECT_EQ(fresh->options(), forecast::ForecastOptions());
    EXPECT_TRUE(ticked(*fresh, "Showallsunny"));
    EXPECT_EQ(in<QLineEdit>(*fresh, "DaysAmnt")->text(), s("20"));
}

// Go writes the report, hands it to the shell and keeps the window open. An over-large count is
// corrected first.
TEST_F(ForecastWindowTest, GoWritesTheReportAndTheShellOpensIt) {
    start();
    throughCommand(app::Command::Forecast, [&](ForecastWindow& window) {
        // Focus starts on Go. The streamed text names the focused widget, its class, the active
        // window and the window's own focus widget, to explain a failure.
        EXPECT_EQ(QApplication::focusWidget(), in<QPushButton>(window, "GoBtn"))
            << QApplication::focusWidget()->objectName().toStdString()
            << QApplication::focusWidget()->metaObject()->className() << " active "
            << (QApplication::activeWindow()
                    ? QApplication::activeWindow()->objectName().toStdString()
                    : "none")
            << " winfocus "
            << (window.focusWidget() ? window.focusWidget()->objectName().toStdString() : "none");
        in<QTabWidget>(window, "ShowDays")->setCurrentIndex(2);
        // 250 is more than Go accepts: it rewrites the count to 100 before searching.
        in<QLineEdit>(window, "DaysAmnt")->setText(s("250"));
        click(window, "GoBtn");
        EXPECT_EQ(in<QLineEdit>(window, "DaysAmnt")->text(), s("100"));
        EXPECT_TRUE(window.isVisible()); // the window stays open
    });
    // The shell hook receives exactly one path, that of the written report.
    EXPECT_EQ(shell_.opened, QStringList{reportPath()});
    const QByteArray page = report();
    // The report names the person and the birth date. Part of the page is printed to help diagnose
    // a mismatch.
    EXPECT_TRUE(page.contains("Anna Berg, 07 Mar 1970")) << page.mid(600, 400).toStdString();
    EXPECT_TRUE(page.contains("Show all critical days</p>"));
    EXPECT_TRUE(page.contains("From 12 Dec 2026 to "));
    // Each day found fills one table cell of width 109. 100 cells means the corrected count of
    // days was written in full.
    EXPECT_EQ(page.count("<td width=\"109\""), 100);
    EXPECT_TRUE(messages_.shown().isEmpty());
    // The corrected count is what the close stored.
    EXPECT_EQ(storedForecastSetting("DaysAmnt").toString(), s("100"));
}

TEST_F(ForecastWindowTest, KeysOfTheForecastWindow) {
    // An empty file with the help file's name is enough: F1 then reaches the help hook instead of
    // the "not found" message.
    QFile help(QDir(programFolder()).filePath(help::helpFileName));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    start();
    // Alt+C in the main window opens the window too; inside, Alt+C sets the defaults, Alt+G runs
    // the search, C or G alone do nothing, F1 opens the forecast topic and Esc closes.
    const auto press = [](QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Keys go to the QWindow, so shortcuts are matched as for real keyboard input, not by a
        // single widget.
        QTest::keyClick(window.windowHandle(), key, modifiers);
    };
    // Opened by Alt+C in the main form instead of through a command.
    inWindow([&] { QTest::keyClick(form().windowHandle(), Qt::Key_C, Qt::AltModifier); },
             [&](ForecastWindow& window) {
                 click(window, "Cemcheck");
                 in<QLineEdit>(window, "DaysAmnt")->setText(s("2"));
                 in<QTabWidget>(window, "ShowDays")->setCurrentIndex(2);
                 // C and G alone trigger nothing: the box stays ticked and no report is opened.
                 press(window, Qt::Key_C, Qt::NoModifier);
                 press(window, Qt::Key_G, Qt::NoModifier);
                 EXPECT_TRUE(ticked(window, "Cemcheck"));
                 EXPECT_TRUE(shell_.opened.isEmpty());
                 // Alt+G runs Go. The report states the single condition, the emotional rhythm on
                 // the critical tab.
                 press(window, Qt::Key_G, Qt::AltModifier);
                 EXPECT_EQ(shell_.opened.size(), 1);
                 EXPECT_TRUE(
                     report().contains("Show days when Emotional abilities are unstable</p>"));
                 // Alt+C restores the defaults: the box is cleared and the count goes back to 20.
                 press(window, Qt::Key_C, Qt::AltModifier);
                 EXPECT_FALSE(ticked(window, "Cemcheck"));
                 EXPECT_EQ(in<QLineEdit>(window, "DaysAmnt")->text(), s("20"));
                 press(window, Qt::Key_F1, Qt::NoModifier);
                 ASSERT_EQ(help_.shown.size(), 1);
                 EXPECT_TRUE(help_.shown[0].contains(help::topicPage(help::HelpTopic::Forecast)))
                     << help_.shown[0].toStdString();
                 // Esc closes the window, so inWindow finds it hidden and does not close it again.
                 press(window, Qt::Key_Escape, Qt::NoModifier);
                 EXPECT_FALSE(window.isVisible());
             });
    EXPECT_TRUE(messages_.shown().isEmpty()); // Esc in the forecast window asks nothing
}

TEST_F(ForecastWindowTest, GoThatFindsNothingSaysSo) {
    start();
    // All four rhythms are critical together once, on 08.02.2048; from the day after, not for a
    // century and more.
    setCalculationDate(QDate(2048, 2, 9));
    throughCommand(app::Command::Forecast, [&](ForecastWindow& window) {
        in<QTabWidget>(window, "ShowDays")->setCurrentIndex(2);
        for (const char* box : {"Cphcheck", "Cemcheck", "Cinlcheck", "Cinvcheck"})
            click(window, box);
        // With AND, all four ticked rhythms must be critical on the same day. From the set date
        // the search finds no such day.
        click(window, "C_AND");
        click(window, "GoBtn");
        EXPECT_TRUE(window.isVisible());
    });
    // The only result is the message: no report is written or opened, and the window stays open.
    EXPECT_EQ(messages_.texts(),
              QStringList{s("Nothing was found. Please try another options for a query.")});
    EXPECT_TRUE(shell_.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(reportPath()));
}

TEST_F(ForecastWindowTest, SearchesStopAtTheCalendarsEnd) {
    start();
    // Starts so near the end of the calendar that 100 critical days cannot fit. The report's range
    // ends at the calendar's last day.
    setCalculationDate(QDate(9999, 12, 1));
    throughCommand(app::Command::Forecast, [&](ForecastWindow& window) {
        in<QTabWidget>(window, "ShowDays")->setCurrentIndex(2);
        in<QLineEdit>(window, "DaysAmnt")->setText(s("100"));
        click(window, "GoBtn");
    });
    const QByteArray page = report();
    EXPECT_TRUE(page.contains("From 01 Dec 9999 to 31 Dec 9999"))
        << page.mid(1200, 900).toStdString();
    EXPECT_TRUE(page.contains("Dec 9999</font></td>"));
    // A row with no date would leave an empty cell of this form. None may appear.
    EXPECT_FALSE(page.contains("height=\"22\"></font>")); // no row without a date
}

TEST_F(ForecastWindowTest, AddToCalendarSavesTheDaysFound) {
    start();
    const QString ics = QDir(programFolder()).filePath(s("critical.ics"));
    // One answer is queued per save dialog, in order: a path for the first click, nullopt for the
    // second, which is read as Cancel.
    dialogs_.queueFileName(ics);
    dialogs_.queueFileName(std::nullopt);
    throughCommand(app::Command::Forecast, [&](ForecastWindow& window) {
        in<QTabWidget>(window, "ShowDays")->setCurrentIndex(2);
        in<QLineEdit>(window, "DaysAmnt")->setText(s("4"));
        click(window, "CalendarBtn");
        click(window, "CalendarBtn"); // cancelled
    });
    ASSERT_EQ(dialogs_.fileRequests().size(), 2);
    // The dialog is asked to add ics when the name typed has no suffix.
    EXPECT_EQ(dialogs_.fileRequests()[0].defaultSuffix, s("ics"));
    QFile file(ics);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray calendar = file.readAll();
    // One event per day found, four for the count of 4. Lines end in CRLF.
    EXPECT_EQ(calendar.count("BEGIN:VEVENT\r\n"), 4);
    EXPECT_TRUE(calendar.contains("SUMMARY:Critical day for Anna Berg\r\n"));
    EXPECT_TRUE(calendar.contains("DTSTAMP:20261212T"));
    // The calendar needs no HTML report.
    EXPECT_TRUE(shell_.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(reportPath()));
}

// "Alarm" beside "Add to calendar..." gives every day an alarm the evening before.
TEST_F(ForecastWindowTest, TheAlarmBoxAddsAnAlarmToEveryDay) {
    start();
    const QString ics = QDir(programFolder()).filePath(s("alarms.ics"));
    dialogs_.queueFileName(ics);
    throughCommand(app::Command::Forecast, [&](ForecastWindow& window) {
        auto* alarm = in<QCheckBox>(window, "CalendarAlarm");
        EXPECT_FALSE(alarm->isChecked());
        EXPECT_EQ(alarm->text(), s("Alarm"));
        EXPECT_FALSE(alarm->accessibleName().isEmpty());
        // Beside the button, inside the window, overlapping no other control.
        const QRect box = alarm->geometry();
        EXPECT_TRUE(window.rect().contains(box));
        for (const char* other : {"CanxBtn", "CalendarBtn", "GoBtn", "DaysAmnt"})
            EXPECT_FALSE(box.intersects(in<QWidget>(window, other)->geometry())) << other;
        alarm->click();
        in<QTabWidget>(window, "ShowDays")->setCurrentIndex(2);
        in<QLineEdit>(window, "DaysAmnt")->setText(s("3"));
        click(window, "CalendarBtn");
    });
    QFile file(ics);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray calendar = file.readAll();
    EXPECT_EQ(calendar.count("BEGIN:VEVENT\r\n"), 3);
    // Each of the 3 events carries one display alarm with the event's summary. TRIGGER -PT360M is
    // 360 minutes, six hours before the event.
    EXPECT_EQ(calendar.count("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT360M\r\n"
                             "DESCRIPTION:Critical day for Anna Berg\r\nEND:VALARM\r\n"),
              3);
}

// One picture per tab, in CYCLORA_SCREENSHOTS=<folder> when set, else in a folder of the test's
// own: each tab draws and saves.
TEST_F(ForecastWindowTest, Screenshots) {
    QTemporaryDir scratch;
    // Falls back to the temporary folder when the variable is unset. QTemporaryDir removes that
    // folder when the test ends.
    const QString folder = qEnvironmentVariable("CYCLORA_SCREENSHOTS", scratch.path());
    start();
    const auto window = openWindow();
    // Several boxes are ticked first, so the pages show lists and choices other than the defaults.
    click(*window, "Sphcheck");
    click(*window, "Sinvcheck");
    in<QComboBox>(*window, "Sinvday")->setCurrentIndex(2);
    click(*window, "S_AND");
    click(*window, "Cemcheck");
    auto* tabs = in<QTabWidget>(*window, "ShowDays");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Each file is named after the page's object name in lower case, for example
        // forecast-sunny.png.
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(
            s("forecast-") + tabs->currentWidget()->objectName().toLower() + s(".png"))));
    }
}

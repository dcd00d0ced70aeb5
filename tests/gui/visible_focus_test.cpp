// What the keyboard user sees: in every window, each control Tab reaches looks different while it
// has the focus, so the eye finds where the next key goes.
#include "activation.h"
#include "main_window_fixture.h"

#include "platform/shell.h"
#include "windows/chart_settings/chart_settings_window.h"
#include "windows/compatibility/compatibility_window.h"
#include "windows/day_info/day_info_window.h"
#include "windows/forecast/forecast_window.h"
#include "windows/help/chm_help_viewer.h"
#include "windows/help/help_window.h"
#include "windows/names/names_editor.h"
#include "windows/names/startup_selector.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The controls Tab stops at, in the window's focus chain.
QList<QWidget*> tabStops(QWidget& window) {
    QList<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->window() == &window && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << w;
    }
    return stops;
}

QRect placeIn(QWidget& window, QWidget* widget) {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// The window's pixels inside `area` with the focus on `widget`.
QImage lookWith(QWidget& window, QWidget* widget, const QRect& area) {
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return window.grab(area).toImage();
}

// Names the controls that look the same with and without the focus.
std::string controlsWithoutVisibleFocus(QWidget& window) {
    if (!cyclora::testing::activateAndWait(window))
        return "<the window never became active>";
    // What a Tab press sets: styles draw focus frames once the keyboard has moved the focus.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    const QList<QWidget*> stops = tabStops(window);
    QStringList unseen;
    if (stops.size() < 2)
        return "<fewer than two controls take the focus>";
    for (QWidget* stop : stops) {
        const QRect area = placeIn(window, stop);
        // The focus elsewhere, on a control that does not overlap this one.
        QWidget* other = nullptr;
        for (QWidget* candidate : stops) {
            if (candidate != stop && !placeIn(window, candidate).intersects(area)) {
                other = candidate;
                break;
            }
        }
        if (!other)
            continue;
        const QImage without = lookWith(window, other, area);
        const QImage with = lookWith(window, stop, area);
        if (QApplication::focusWidget() != stop)
            unseen << stop->objectName() + s(" (never took the focus)");
        else if (with == without)
            unseen << (stop->objectName().isEmpty() ? s(stop->metaObject()->className())
                                                    : stop->objectName());
    }
    return unseen.join(s(", ")).toStdString();
}

class VisibleFocusTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
        start();
    }
};

} // namespace

TEST_F(VisibleFocusTest, EveryControlOfEveryWindowShowsWhenItHasTheFocus) {
    EXPECT_EQ(controlsWithoutVisibleFocus(form()), "") << "main window";

    dayinfo::DayInfoWindow& info = form().dayInfo();
    info.show();
    EXPECT_EQ(controlsWithoutVisibleFocus(info), "") << "day info";
    info.close();

    forecast::ui::ForecastWindow forecast(session());
    forecast.show();
    EXPECT_EQ(controlsWithoutVisibleFocus(forecast), "") << "forecast";
    forecast.close();

    appearance::ChartSettingsWindow chartSettings(session(), &form());
    chartSettings.show();
    EXPECT_EQ(controlsWithoutVisibleFocus(chartSettings), "") << "chart settings";
    chartSettings.close();

    compatibility::CompatibilityWindow& compatibility = form().compatibilityWindow();
    compatibility.show();
    EXPECT_EQ(controlsWithoutVisibleFocus(compatibility), "") << "compatibility";
    compatibility.close();

    namesdb::ui::NamesEditor editor(session(), &form());
    editor.show();
    EXPECT_EQ(controlsWithoutVisibleFocus(editor), "") << "names editor";
    editor.close();

    namesdb::ui::StartupSelector selector(session(), &form());
    selector.show();
    EXPECT_EQ(controlsWithoutVisibleFocus(selector), "") << "start-up selector";
    selector.close();

    platform::RecordingShell shell;
    help::ChmHelpViewer viewer(shell);
    viewer.showTopic(s(CYCLORA_HELP_FILE) + s("::/html/Overview.htm"));
    help::HelpWindow* help = viewer.window(s(CYCLORA_HELP_FILE));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(controlsWithoutVisibleFocus(*help), "") << "help";
}

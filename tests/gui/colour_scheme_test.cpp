// Light and dark: the desktop's wish followed live, the Options menu's "Appearance" overriding it
// both ways and stored as Main_ColorScheme, dark windows and charts, and pictures that stay light.
#include "main_window_fixture.h"

#include "activation.h"
#include "modal_helper.h"

#include "app/chart_surface.h"
#include "appearance/colour_blind_safe.h"
#include "appearance/colour_contrast.h"
#include "appearance/colour_scheme.h"
#include "windows/chart_settings/chart_settings_window.h"
#include "windows/compatibility/compatibility_window.h"
#include "windows/day_info/day_info_window.h"
#include "windows/help/chm_help_viewer.h"
#include "windows/help/help_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QProxyStyle>
#include <QTemporaryDir>

using namespace cyclora;
using appearance::ColourScheme;

namespace {

// Converts a UTF-8 literal to a QString.
QString s(const char* text) { return QString::fromUtf8(text); }

// A colour counts as dark when its relative luminance is below 0.18.
bool looksDark(const QColor& colour) { return appearance::relativeLuminance(colour) < 0.18; }

// Fixture for the colour scheme tests. SetUp writes the database and settings but does not start,
// so each test can first set the desktop's preference or a stored Main_ColorScheme and then call
// start().
class ColourSchemeTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
    }
    // The guard matters because a test may end with form_ reset, as TheStoredChoiceIsReadAtStart
    // does after its last case; there is then no command to trigger.
    void TearDown() override {
        // The application's palette outlives the window: leave it light for the next test.
        if (form_)
            commandNamed("AppearanceLight")->trigger();
    }

    ColourScheme scheme() { return session().colourScheme(); }
    // Judges the whole application by the Window colour of QApplication's palette.
    bool windowsDark() { return looksDark(QApplication::palette().color(QPalette::Window)); }
    // Returns the name of the first checked Appearance entry, or an empty string when none is
    // checked.
    QString checkedChoice() {
        for (const char* name : {"AppearanceSystem", "AppearanceLight", "AppearanceDark"})
            if (commandNamed(name)->isChecked())
                return s(name);
        return {};
    }
    // Grabs the Primary chart as it is painted on screen in the current scheme.
    QImage chart() { return form().chartSurface(engine::RhythmFamily::Primary).grab().toImage(); }
};

} // namespace

TEST_F(ColourSchemeTest, ADarkDesktopStartsDarkAndSwitchingItSwitchesLive) {
    desktopScheme_.setPrefersDark(true);
    // The desktop prefers dark before start(), so the window opens dark. The style is a proxy over
    // Fusion.
    start();
    EXPECT_EQ(scheme(), ColourScheme::Dark);
    EXPECT_TRUE(windowsDark());
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), s("fusion"));
    EXPECT_EQ(checkedChoice(), s("AppearanceSystem"));
    EXPECT_TRUE(looksDark(chart().pixelColor(2, 2)));

    // Flipping the desktop's preference must change scheme, palette and chart without a restart.
    desktopScheme_.setPrefersDark(false);
    EXPECT_EQ(scheme(), ColourScheme::Light);
    EXPECT_FALSE(windowsDark());
    EXPECT_EQ(chart().pixelColor(2, 2), QColor(Qt::white));

    desktopScheme_.setPrefersDark(true);
    EXPECT_EQ(scheme(), ColourScheme::Dark);
    EXPECT_TRUE(windowsDark());
    // Following the desktop is no choice of the user's: nothing is written.
    EXPECT_FALSE(storedSetting(s("Main_ColorScheme")).isValid());
}

TEST_F(ColourSchemeTest, AppearanceOverridesTheDesktopBothWaysAndIsStored) {
    start();
    auto* menu = child<QMenu>("AppearanceMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), s("Appearance"));
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{s("System"), s("Light"), s("Dark")}));

    // Each step either triggers a menu entry or switches the desktop. In menu steps desktopDark is
    // not applied; it only repeats the desktop state left by the step before. The stored codes are
    // 0 System, 1 Light and 2 Dark.
    struct Step {
        const char* choose; // null: the desktop switches
        bool desktopDark;
        ColourScheme expected;
        int stored; // -1: nothing stored yet
    };
    const Step steps[] = {
        {nullptr, false, ColourScheme::Light, -1},
        {"AppearanceDark", false, ColourScheme::Dark, 2},
        {nullptr, true, ColourScheme::Dark, 2},
        {nullptr, false, ColourScheme::Dark, 2}, // a light desktop leaves "Dark" dark
        {nullptr, true, ColourScheme::Dark, 2},
        {"AppearanceLight", true, ColourScheme::Light, 1}, // and "Light" light on a dark one
        {nullptr, false, ColourScheme::Light, 1},
        {nullptr, true, ColourScheme::Light, 1},
        {"AppearanceSystem", true, ColourScheme::Dark, 0},
        {nullptr, false, ColourScheme::Light, 0},
    };
    int n = 0;
    for (const Step& step : steps) {
        if (step.choose)
            commandNamed(step.choose)->trigger();
        else
            desktopScheme_.setPrefersDark(step.desktopDark);
        EXPECT_EQ(scheme(), step.expected) << "step " << n;
        EXPECT_EQ(windowsDark(), step.expected == ColourScheme::Dark) << "step " << n;
        const QVariant stored = storedSetting(s("Main_ColorScheme"));
        if (step.stored < 0)
            EXPECT_FALSE(stored.isValid()) << "step " << n;
        else
            EXPECT_EQ(stored.toInt(), step.stored) << "step " << n;
        ++n;
    }
    // No step may produce a message box.
    EXPECT_TRUE(messages_.shown().isEmpty()) << messages_.shown().value(0).text.toStdString();
}

TEST_F(ColourSchemeTest, TheStoredChoiceIsReadAtStart) {
    struct Case {
        QVariant stored;
        bool desktopDark;
        ColourScheme expected;
        const char* checked;
    };
    const Case cases[] = {
        {2, false, ColourScheme::Dark, "AppearanceDark"},
        {1, true, ColourScheme::Light, "AppearanceLight"},
        {0, true, ColourScheme::Dark, "AppearanceSystem"},
        {7, true, ColourScheme::Dark, "AppearanceSystem"},           // out of range: System
        {s("dark"), true, ColourScheme::Dark, "AppearanceSystem"},  // of another type
    };
    // Each case writes its stored value and the desktop's preference before start(), then resets
    // form_ so that the next case starts afresh. Values out of range, or of another type, fall
    // back to System and follow the desktop.
    for (const Case& c : cases) {
        setSetting(s("Main_ColorScheme"), c.stored);
        desktopScheme_.setPrefersDark(c.desktopDark);
        start();
        EXPECT_EQ(scheme(), c.expected) << c.stored.toString().toStdString();
        EXPECT_EQ(checkedChoice(), s(c.checked)) << c.stored.toString().toStdString();
        // The other settings are read as ever.
        EXPECT_EQ(session().personName(), s("Anna Berg"));
        form_.reset();
    }
}

TEST_F(ColourSchemeTest, ACopiedPictureStaysLightWhileTheScreenIsDark) {
    setSetting(s("Main_ColorScheme"), 2);
    start();
    ASSERT_EQ(scheme(), ColourScheme::Dark);
    EXPECT_TRUE(looksDark(chart().pixelColor(2, 2)));
    // Copy must put an image on the clipboard with a white background, even though the chart on
    // screen is dark.
    form().command(app::Command::Copy).trigger();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.pixelColor(8, 8), QColor(Qt::white));
    EXPECT_TRUE(messages_.shown().isEmpty()) << messages_.shown().value(0).text.toStdString();
}

TEST_F(ColourSchemeTest, TheDayInfoWindowTurnsDarkWithTheRest) {
    start();
    dayinfo::DayInfoWindow& info = form().dayInfo();
    form().command(app::Command::DayInfo).trigger();
    ASSERT_TRUE(info.isVisible());
    auto* table = info.findChild<QWidget*>(s("Image4"));
    ASSERT_NE(table, nullptr);
    // grab() repaints the table at once, so its colour can be checked right after the switch. The
    // memo's palette needs the events processed first.
    EXPECT_FALSE(looksDark(table->grab().toImage().pixelColor(3, 3)));
    commandNamed("AppearanceDark")->trigger();
    EXPECT_TRUE(looksDark(table->grab().toImage().pixelColor(3, 3)))
        << table->grab().toImage().pixelColor(3, 3).name().toStdString();
    QCoreApplication::processEvents(); // the palette reaches the controls by posted events
    auto* memo = info.findChild<QWidget*>(s("Memo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(looksDark(memo->palette().color(QPalette::Base)));
    info.close();
}

// The main window's pages, the day info, chart settings and help windows in both schemes, in CYCLORA_SCREENSHOTS=<folder>
// when set, else in a folder of the test's own.
TEST_F(ColourSchemeTest, Screenshots) {
    // The temporary folder is used only when CYCLORA_SCREENSHOTS is unset. It is removed when the
    // test ends, so those pictures are not kept.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("CYCLORA_SCREENSHOTS", scratch.path());
    start();
    auto* pages = child<QTabWidget>("PageControl");
    ASSERT_NE(pages, nullptr);
    for (const char* choice : {"AppearanceLight", "AppearanceDark"}) {
        commandNamed(choice)->trigger();
        QCoreApplication::processEvents();
        // The suffix follows the scheme actually in force, not the entry triggered.
        const QString suffix = scheme() == ColourScheme::Dark ? s("-dark.png") : s(".png");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            EXPECT_TRUE(form().grab().save(
                QDir(folder).filePath(s("main-window-%1").arg(page) + suffix)));
        }
        pages->setCurrentIndex(0);
        form().command(app::Command::DayInfo).trigger();
        EXPECT_TRUE(cyclora::testing::activateAndWait(form().dayInfo()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(form().dayInfo().grab().save(QDir(folder).filePath(s("day-info") + suffix)));
        form().dayInfo().close();
        // The chart settings window is constructed and shown non-modally here, so it can be
        // grabbed without a nested event loop.
        appearance::ChartSettingsWindow settings(session(), &form());
        settings.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(settings.grab().save(QDir(folder).filePath(s("chart-settings") + suffix)));
        settings.close();
        // The modal windows, each grabbed once it shows and closed again.
        const std::pair<app::Command, const char*> modals[] = {
            {app::Command::Forecast, "FindDays"}, {app::Command::NamesDatabase, "EditDBForm"}};
        for (const auto& [command, name] : modals) {
            // whenModal is set up before trigger(), because trigger() blocks while the modal
            // window is open. Closing the window inside the handler lets trigger() return.
            whenModal(s(name), [&](QWidget& window) {
                EXPECT_TRUE(window.grab().save(QDir(folder).filePath(s(name) + suffix)));
                window.close();
            });
            form().command(command).trigger();
        }
        form().command(app::Command::CompareWith).trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form().compatibilityWindow().grab().save(
            QDir(folder).filePath(s("compatibility") + suffix)));
        form().compatibilityWindow().close();
        help::ChmHelpViewer viewer(shell_);
        viewer.showTopic(s(CYCLORA_HELP_FILE "::/html/WhatAreBiorhythms.htm"));
        // The help window is grabbed only when the viewer returns one for the help file.
        if (help::HelpWindow* help = viewer.window(s(CYCLORA_HELP_FILE))) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(help->grab().save(QDir(folder).filePath(s("help-window") + suffix)));
        }
    }
    // A second pair of main-window pictures uses the colour-blind safe attributes. The wait lets
    // the charts repaint before each grab.
    session().setChartAttributes(appearance::colourBlindSafeAttributes());
    for (const char* choice : {"AppearanceLight", "AppearanceDark"}) {
        commandNamed(choice)->trigger();
        QTest::qWait(100);
        const QString suffix = scheme() == ColourScheme::Dark ? s("-dark.png") : s(".png");
        EXPECT_TRUE(
            form().grab().save(QDir(folder).filePath(s("main-window-colour-blind") + suffix)));
    }
}

// A window closed before the switch opens again in the new scheme.
TEST_F(ColourSchemeTest, AWindowClosedBeforeTheSwitchOpensAgain) {
    // The day info window is opened and closed while light, then opened again after the switch to
    // dark. It must show and become active.
    start();
    form().command(app::Command::DayInfo).trigger();
    dayinfo::DayInfoWindow& info = form().dayInfo();
    ASSERT_TRUE(info.isVisible());
    info.close();
    commandNamed("AppearanceDark")->trigger();
    QCoreApplication::processEvents();
    form().command(app::Command::DayInfo).trigger();
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(cyclora::testing::activateAndWait(info));
    info.close();
}

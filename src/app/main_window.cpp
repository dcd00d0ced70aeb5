/*
 * Builds the main window around a session and keeps it in step with it. At start the controls are
 * laid out, the stored settings and window place are restored, the names database is set up and
 * the remembered person is selected. After that, the session's change signals drive the chart
 * pages, lists and date box. Window events keep one chart geometry current, measured on the first
 * chart surface and passed to every page. Closing gathers the commands' and session's state and
 * writes it as a single batch.
 */
#include "app/main_window.h"

#include "app/chart_surface.h"
#include "charts/chart_images.h"
#include "engine/date_text.h"
#include "forecast/forecast_report.h"
#include "namesdb/database_setup.h"
#include "platform/clock.h"
#include "platform/desktop_colour_scheme.h"
#include "platform/help_viewer.h"
#include "platform/message_service.h"
#include "platform/qt_text.h"
#include "platform/settings_store.h"
#include "session/session.h"
#include "settings/main_settings.h"
#include "windows/day_info/day_info_window.h"
#include "windows/place/window_place.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>

#include <cstdlib>

namespace cyclora::app {

MainWindow::MainWindow(session::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QLatin1String(windowName));
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp() {
    // Loaded before buildLayout, which hands chartImages_ to each chart surface it creates.
    chartImages_ = charts::loadChartImages(devicePixelRatioF());
    buildLayout();
    // The picture's footer keeps the font the window had at creation.
    picture_.emplace(font());

    setMinimumSize(722, 463);
    resize(722, 575);
    session::AppContext& context = session_.context();
    // Runs after the default size is set, so a restored place is applied over that default.
    settings::restoreWindowPlace(*this, context.settings, true);

    // Settings are read all or nothing.
    const settings::MainSettings stored =
        settings::loadMainSettings(context.settings, context.programFolder);
    // The actions exist here because buildLayout has already run buildCommands.
    command(Command::ShowDetails).setChecked(stored.showDetails);
    command(Command::ShowStartupPrompt).setChecked(stored.showPrompt);
    command(Command::RemindCriticalDays).setChecked(settings::loadRemindSetting(context.settings));
    session_.setChartAttributes(stored.attributes);
    // Before the window shows, so a dark desktop never sees it light first.
    schemeChoice_ = settings::loadColourSchemeSetting(context.settings);
    // With no desktop scheme source, the stored choice is applied once below and never followed
    // afterwards.
    if (context.desktopScheme)
        connect(context.desktopScheme, &platform::DesktopColourScheme::preferenceChanged, this,
                &MainWindow::followColourScheme);
    followColourScheme();

    // Today, on the primary page.
    session_.setCalculationDate(context.clock.today());
    session_.setPage(engine::RhythmFamily::Primary);
    // Subscribing after the first date and page are set means any signals those setters raise
    // reach no handler, so showDate fills the date box explicitly.
    subscribe();
    showDate();

    // The set-up also falls back to db.rec when the stored file is gone.
    QString databaseFile = stored.dbName;
    // databaseFile may be replaced by the set-up, and the replacement is what the session keeps
    // below; the question is asked only if the set-up calls the callback.
    const QStringList problems = namesdb::setUpDatabase(
        context.programFolder, databaseFile, session_.database(), context.clock, [&context] {
            return context.messages.ask(
                namesdb::initialSetupCaption(), namesdb::initialSetupQuestion(),
                platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
        });
    for (const QString& problem : problems)
        context.messages.showMessage(problem);
    session_.setDatabaseFile(databaseFile);
    forecast::removeStaleReportFiles(context.programFolder);
    // Raised once the file is known, so listeners rebuild from the loaded database before a person
    // is selected.
    session_.databaseEdited();
    session_.selectPerson(stored.personGroup, stored.personIndex);

    setWindowTitle(platform::toQString(engine::productTitle));
    promptShown_ = false;
    // Clears array slots 1 to 3, which statusPanelText numbers 2 to 4, and leaves the first panel
    // as it is.
    for (int panel = 1; panel < 4; ++panel)
        statusPanels_[panel]->clear();
    showNextCriticalDay();

    // The day descriptions draw from the standard generator.
    std::srand(static_cast<unsigned>(context.clock.now().toSecsSinceEpoch()));
}

void MainWindow::subscribe() {
    auto repaintShown = [this] { chartSurface(session_.page()).update(); };
    // Only the page on show repaints; the hidden pages draw afresh when they are shown.
    connect(&session_, &session::Session::dateChanged, this, [this, repaintShown] {
        showDate();
        repaintShown();
        chartSurface(session_.page()).announceDay();
    });
    connect(&session_, &session::Session::personChanged, this, [this, repaintShown] {
        showPerson();
        repaintShown();
        chartSurface(session_.page()).announceDay();
    });
    connect(&session_, &session::Session::databaseChanged, this,
            &MainWindow::showPerson); // the models started afresh
    connect(&session_, &session::Session::attributesChanged, this, repaintShown);
    connect(&session_, &session::Session::colourSchemeChanged, this, repaintShown);
    connect(&session_, &session::Session::pageChanged, this, [this, repaintShown] {
        showPage();
        repaintShown();
    });
    connect(&session_, &session::Session::birthDateRefused, this,
            [this](const QString& reason) { session_.context().messages.showMessage(reason); });
}

dayinfo::DayInfoWindow& MainWindow::dayInfo() {
    // The QPointer becomes null if the window is destroyed, so a later call builds a new one.
    if (!dayInfo_) {
        dayInfo_ = new dayinfo::DayInfoWindow(session_, this);
        connect(dayInfo_, &dayinfo::DayInfoWindow::helpRequested, this, &MainWindow::openHelp);
    }
    return *dayInfo_;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Reacts only when the change leaves this window active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        onActivated();
}

void MainWindow::onActivated() {
    updateGeometry();
    // showStartupSelector returns at once after its first run, so later activations only refresh
    // the geometry.
    showStartupSelector();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    updateGeometry();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first paint needs a geometry even where the desktop never activates the window.
    if (geometry_.surfaceWidth == 0)
        computeGeometry();
}

void MainWindow::updateGeometry() {
    // While inactive the geometry is left as it is; showEvent and activation fill it in.
    if (isActiveWindow())
        computeGeometry();
}

void MainWindow::computeGeometry() {
    // Before buildChartPages has run there is no surface to measure.
    if (!surfaces_[0])
        return;
    const ChartSurface* surface = surfaces_[0];
    // The text height comes from the surface's font, so a font change alters the geometry on the
    // next computation.
    geometry_ = charts::computeChartGeometry(surface->width(), surface->height(),
                                             QFontMetrics(surface->font()).height());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveAtClose();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveAtClose() {
    session::AppContext& context = session_.context();
    settings::MainSettings current;
    current.showDetails = command(Command::ShowDetails).isChecked();
    current.showPrompt = command(Command::ShowStartupPrompt).isChecked();
    current.personIndex = session_.personIndex();
    current.personGroup = session_.groupIndex();
    current.dbName = session_.databaseFile();
    current.attributes = session_.chartAttributes();
    platform::SettingsBatch batch(context.settings); // the whole close is one write of the file
    const bool saved = settings::saveMainSettings(context.settings, current);
    context.help.closeAll();
    settings::storeWindowPlace(*this, context.settings, true);
    if (!batch.commit() || !saved)
        context.messages.showMessage(settings::saveSettingsErrorText); // once, whatever failed
}

void MainWindow::openHelp(help::HelpTopic topic) {
    session::AppContext& context = session_.context();
    const QString path = QDir(context.programFolder).filePath(help::helpFileName);
    // Checked first so a missing file produces a readable message instead of a help viewer error.
    if (!QFileInfo(path).isFile()) {
        context.messages.showMessage(QStringLiteral("Help file not found\n") + path);
        return;
    }
    context.help.showTopic(help::topicAddress(path, topic));
}

charts::ChartInput MainWindow::chartInput() const {
    // The surfaces call this through their callback each time they need input, so they always see
    // the session's current values.
    return {session_.calculationSerial(), session_.birthDate(), &session_.chartAttributes(), true,
            session_.colourScheme()};
}

ChartSurface& MainWindow::chartSurface(engine::RhythmFamily page) const {
    // Indexed by the page's enum value, which must lie below rhythmFamilyCount.
    return *surfaces_[static_cast<std::size_t>(page)];
}

QString MainWindow::statusPanelText(int panel) const {
    // Panels are numbered from 1, so panel 4 reads statusPanels_[3]; a number outside 1..4 is out
    // of range.
    return statusPanels_[static_cast<std::size_t>(panel - 1)]->text();
}

} // namespace cyclora::app

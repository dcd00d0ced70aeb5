/*
 * Builds and runs the main window. Creation assembles the controls, restores the stored settings,
 * database, person and date, and makes the day info window. Activation, show and resize recompute
 * one chart geometry from the first chart surface. Closing writes the settings and this window's
 * place in a single batch. Other windows reach it through the shared-state methods: restoring and
 * storing any window's place, opening a help topic from the help file in the program folder, and
 * redrawing the shown chart page.
 */
#include "app/main_form.h"

#include "app/charts/chart_images.h"
#include "app/charts/chart_surface.h"
#include "app/help/help_topics.h"
#include "app/settings/main_settings.h"
#include "app/settings/screen_placement.h"
#include "app/settings/window_position.h"
#include "appearance/ui/chart_settings_window.h"
#include "artwork/artwork.h"
#include "dayinfo/day_info.h"
#include "engine/date_text.h"
#include "forecast/forecast_report.h"
#include "namesdb/database_setup.h"
#include "namesdb/ui/edit_db_form.h"
#include "namesdb/ui/sel_form.h"
#include "platform/clock.h"
#include "platform/help_viewer.h"
#include "platform/message_service.h"
#include "platform/qt_dates.h"
#include "platform/qt_text.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>

#include <ctime>

namespace cyclora::app {

TMainForm::TMainForm(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    // The objectName is the settings key under which restoreWindowPosition and storeWindowPosition
    // keep this window's place.
    setObjectName(QStringLiteral("MainForm"));
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
    // The chart surfaces that buildLayout creates are handed chartImages_, so the images are
    // loaded first.
    smallWeather_ = artwork::smallWeatherIcons();
    chartImages_ = loadChartImages(devicePixelRatioF());
    buildLayout();
    // The picture's footer keeps the font the window had at creation.
    picture_.emplace(font());

    // The minimum comes before restoreWindowPosition, which clamps a stored width and height to
    // it.
    setMinimumSize(722, 463);
    resize(722, 575);
    restoreWindowPosition(*this, true);

    // Settings are read all or nothing.
    const settings::MainSettings stored =
        settings::loadMainSettings(context_.settings, context_.programFolder);
    // command() finds the actions that buildLayout made, so these lines depend on the layout
    // existing.
    command("Describe")->setChecked(stored.showDetails);
    command("Prompt")->setChecked(stored.showPrompt);
    chartAttributes_ = stored.attributes;
    dbFileName_ = stored.dbName;

    // Today, on the primary page.
    setCalculationDate(context_.clock.today());
    pageControl_->setCurrentIndex(0);

    // The set-up also falls back to db.rec when the stored file is gone.
    namesdb::setUpDatabase(context_.programFolder, dbFileName_, database_, context_.messages,
                           context_.clock);
    forecast::removeStaleReportFiles(context_.programFolder);

    selectPerson(stored.personGroup, stored.personIndex); // fills the group lists first

    setWindowTitle(platform::toQString(engine::productTitle));
    promptShown_ = false;
    // Clears panels 2 to 4 (indexes 1 to 3). Panel 1 is left as it is.
    for (int panel = 1; panel < 4; ++panel)
        statusPanels_[panel]->clear();

    // The day descriptions draw from the standard generator.
    std::srand(static_cast<unsigned>(context_.clock.now().toSecsSinceEpoch()));

    // The other windows live as long as this one and are shown again when asked for.
    dayInfo_ = std::make_unique<dayinfo::TDayInfo>(*this, this);
}

// Each stored value is optional and applied on its own. Width and height never go below the
// window's minimum: a stored width of 500 against a minimum of 722 gives 722. withSize is passed
// on to the loader.
void TMainForm::restoreWindowPosition(QWidget& window, bool withSize) {
    const settings::WindowPosition position =
        settings::loadWindowPosition(context_.settings, window.objectName(), withSize);
    // Values read before a failed one stay applied.
    if (position.top)
        window.move(window.x(), *position.top);
    if (position.left)
        window.move(*position.left, window.y());
    if (position.height)
        window.resize(window.width(), std::max(*position.height, window.minimumHeight()));
    if (position.width)
        window.resize(std::max(*position.width, window.minimumWidth()), window.height());
    // The placement is kept only if titleAreaOnScreen finds the frame's title area on some
    // screen's available area. Otherwise, or when the stored placement asks for it, the frame is
    // centred on the primary screen.
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const bool reachable = settings::titleAreaOnScreen(window.frameGeometry(), screens);
    if (position.placement == settings::Placement::CentreOnScreen || !reachable) {
        // With no primary screen, the window stays where the stored values put it.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window.move(frame.topLeft());
        }
    }
}

void TMainForm::storeWindowPosition(const QWidget& window, bool withSize) {
    // x() and y() are the frame's position, the same one move() sets on restore, so a stored place
    // comes back unchanged.
    settings::saveWindowPosition(context_.settings, window.objectName(),
                                 {window.y(), window.x(), window.height(), window.width()},
                                 withSize);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Losing activation also sends ActivationChange, but isActiveWindow is false then, so only
    // gaining it counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate() {
    FormResize();
    ShowStartupPrompt();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first paint needs a geometry even where the desktop never activates the window.
    if (geometry_.surfaceWidth == 0)
        computeGeometry();
}

void TMainForm::FormResize() {
    // Resizes of an inactive window leave the geometry as it was until the next activation
    // recomputes it.
    if (isActiveWindow())
        computeGeometry();
}

void TMainForm::computeGeometry() {
    // Before buildChartPages has made the surfaces, there is nothing to measure.
    if (!surfaces_[0])
        return;
    const ChartSurface* image1 = surfaces_[0];
    // All three pages share this geometry, taken from the first surface's size and its font's line
    // height.
    geometry_ = computeChartGeometry(image1->width(), image1->height(),
                                     QFontMetrics(image1->font()).height());
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TMainForm::FormClose() {
    settings::MainSettings current;
    current.showDetails = showDetailsChecked();
    current.showPrompt = showPromptChecked();
    // currentIndex is -1 for an empty list, and that value is stored as it is.
    current.personIndex = pName_->currentIndex();
    current.personGroup = group1_->currentIndex();
    current.dbName = dbFileName_;
    current.attributes = chartAttributes_;
    platform::SettingsBatch batch(context_.settings); // the whole close is one write of the file
    settings::saveMainSettings(context_.settings, current, context_.messages);
    // Help windows close and this window's place is recorded within the batch. Nothing reaches the
    // file until commitSettings.
    context_.help.closeAll();
    storeWindowPosition(*this, true);
    settings::commitSettings(batch, context_.messages);
}

void TMainForm::OpenHelpTopic(int topic) {
    const QString path = QDir(context_.programFolder).filePath(helpFileName);
    // The help file is checked on every call. A missing file shows its full path and opens
    // nothing.
    if (!QFileInfo(path).isFile()) {
        context_.messages.showMessage(QStringLiteral("Help file not found\n") + path);
        return;
    }
    context_.help.showTopic(helpTopicAddress(path, topic));
}

void TMainForm::RedrawChart() {
    // Only the shown page is asked to repaint. The chartChanged signal then reaches listeners in
    // other windows.
    if (ChartSurface* surface = chartSurface(shownPage()))
        surface->update();
    Q_EMIT notifier_.chartChanged();
}

ChartInput TMainForm::chartInput() const {
    // The calculation date becomes a serial day number. The attributes go by address and are not
    // copied.
    return {platform::toSerial(calculationDate()), birthDate_, &chartAttributes_};
}

ChartSurface* TMainForm::chartSurface(ChartPage page) const {
    // The ChartPage value indexes surfaces_, which buildChartPages fills in page order.
    return surfaces_[static_cast<int>(page)];
}

ChartPage TMainForm::shownPage() const {
    // currentIndex is -1 when there are no tabs; that is clamped to 0, the first page.
    return static_cast<ChartPage>(std::max(0, pageControl_->currentIndex()));
}

// Panels are numbered from 1 here, so panel 1 is statusPanels_[0].
QString TMainForm::statusPanelText(int panel) const { return statusPanels_[panel - 1]->text(); }

bool TMainForm::showPromptChecked() const { return command("Prompt")->isChecked(); }
bool TMainForm::showDetailsChecked() const { return command("Describe")->isChecked(); }

void TMainForm::PromptClick() {
    // QAction has toggled the check mark already.
    promptShown_ = true;
}

// A change of the Describe check takes effect through a redraw and the notifier.
void TMainForm::DescribeClick() { RedrawChart(); }

} // namespace cyclora::app

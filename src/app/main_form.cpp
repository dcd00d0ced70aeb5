#include "app/main_form.h"

#include "app/charts/chart_images.h"
#include "app/charts/chart_surface.h"
#include "app/resources/artwork.h"
#include "app/settings/main_settings.h"
#include "app/settings/window_position.h"
#include "engine/date_text.h"
#include "namesdb/database_setup.h"
#include "platform/clock.h"
#include "platform/qt_dates.h"
#include "platform/qt_text.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>

#include <ctime>

namespace cyclora::app {

TMainForm::TMainForm(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName(QStringLiteral("MainForm"));
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
    // 1-2: images, shared icon list, the window itself.
    smallWeather_ = smallWeatherIcons();
    chartImages_ = loadChartImages(devicePixelRatioF());
    buildLayout();

    // 3: position and size.
    loadWindowPlacement();

    // 4: settings, all or nothing.
    const settings::MainSettings stored = settings::loadMainSettings(context_.settings,
                                                                     context_.programFolder);
    describe_->setChecked(stored.showDetails);
    prompt_->setChecked(stored.showPrompt);
    chartAttributes_ = stored.attributes;
    dbFileName_ = stored.dbName;

    // 5: today on the primary page.
    setCalculationDate(context_.clock.today());
    pageControl_->setCurrentIndex(0);

    // 6-7: the names database; the set-up also falls back to db.rec when the stored file is gone.
    namesdb::setUpDatabase(context_.programFolder, dbFileName_, database_, context_.messages,
                           context_.clock);

    // 8: the remembered group and person.
    FillGroupLists();
    int group = stored.personGroup;
    if (group < 0 || group >= group1_->count())
        group = 0;
    group1_->setCurrentIndex(group);
    FillPersonList();
    int person = stored.personIndex;
    if (person < 0 || person >= pName_->count())
        person = 0;
    pName_->setCurrentIndex(person);
    ApplySelectedPerson();

    // 9: caption, prompt state, status panels.
    setWindowTitle(platform::toQString(engine::productTitle));
    promptShown_ = false;
    for (int panel = 1; panel < 4; ++panel)
        statusPanels_[panel]->clear();

    // 11: the day descriptions draw from the standard generator.
    std::srand(static_cast<unsigned>(context_.clock.now().toSecsSinceEpoch()));
}

void TMainForm::loadWindowPlacement() {
    setMinimumSize(722, 463);
    resize(722, 575);
    const settings::WindowPosition position =
        settings::loadWindowPosition(context_.settings, objectName(), true);
    // Values read before a failed one stay applied.
    if (position.top)
        move(x(), *position.top);
    if (position.left)
        move(*position.left, y());
    if (position.height)
        resize(width(), std::max(*position.height, minimumHeight()));
    if (position.width)
        resize(std::max(*position.width, minimumWidth()), height());
    if (position.placement == settings::Placement::CentreOnScreen) {
        if (const QScreen* screen = QApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate() {
    FormResize();
    // The start-up selector joins here once it exists.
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
    if (isActiveWindow())
        computeGeometry();
}

void TMainForm::computeGeometry() {
    if (!surfaces_[0])
        return;
    const ChartSurface* image1 = surfaces_[0];
    geometry_ = computeChartGeometry(image1->width(), image1->height(),
                                     QFontMetrics(image1->font()).height());
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TMainForm::FormClose() {
    settings::MainSettings current;
    current.showDetails = describe_->isChecked();
    current.showPrompt = prompt_->isChecked();
    current.personIndex = pName_->currentIndex();
    current.personGroup = group1_->currentIndex();
    current.dbName = dbFileName_;
    current.attributes = chartAttributes_;
    platform::SettingsBatch batch(context_.settings); // the whole close is one write of the file
    settings::saveMainSettings(context_.settings, current, context_.messages);
    // Help windows close here once help exists.
    settings::saveWindowPosition(context_.settings, objectName(),
                                 {y(), x(), height(), width()}, true);
    settings::commitSettings(batch, context_.messages);
}

void TMainForm::RedrawChart() {
    if (ChartSurface* surface = chartSurface(shownPage()))
        surface->update();
}

ChartInput TMainForm::chartInput() const {
    return {platform::toSerial(calculationDate()), birthDate_, &chartAttributes_};
}

ChartSurface* TMainForm::chartSurface(ChartPage page) const {
    return surfaces_[static_cast<int>(page)];
}

ChartPage TMainForm::shownPage() const {
    return static_cast<ChartPage>(std::max(0, pageControl_->currentIndex()));
}

QString TMainForm::statusPanelText(int panel) const {
    return statusPanels_[panel - 1]->text();
}

bool TMainForm::showPromptChecked() const { return prompt_->isChecked(); }
bool TMainForm::showDetailsChecked() const { return describe_->isChecked(); }

void TMainForm::PromptClick() {
    // QAction has toggled the check mark already.
    promptShown_ = true;
}

void TMainForm::DescribeClick() { RedrawChart(); }

} // namespace cyclora::app

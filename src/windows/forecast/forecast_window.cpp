/*
 * Runs the forecast window. The constructor builds the controls, wires each one to a setter of the
 * ForecastOptions model, and then loads the saved options. Every handler changes the model and
 * then calls showOptions, which writes the model back into all controls with their signals
 * blocked, so no write sets off another handler. Go and Add to calendar both call runForecast with
 * the tab shown; the calendar export then asks for a file and writes it. done saves the options
 * and the window's place once per close.
 */
#include "windows/forecast/forecast_window.h"

#include "forecast/calendar_export.h"
#include "forecast/options_storage.h"
#include "platform/clock.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"
#include "platform/qt_dates.h"
#include "session/session.h"
#include "windows/place/window_place.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace cyclora::forecast::ui {

namespace {

// The kinds that have a TabControls entry in tabs_; tab() indexes that array by each kind's value.
constexpr ForecastKind boxedKinds[] = {ForecastKind::Sunny, ForecastKind::Rainy,
                                       ForecastKind::Critical};
// In the order of stressButtons_: button i stands for stressModes[i].
constexpr StressMode stressModes[] = {StressMode::All, StressMode::Women, StressMode::Men};

void setChecked(QAbstractButton* button, bool checked) {
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

// Selects one of a group of radio buttons without a signal from any of them; selecting one clears
// the others, as radio buttons do.
void selectRadio(std::initializer_list<QRadioButton*> buttons, QRadioButton* selected) {
    // The blockers are kept in a vector, so every button stays blocked until setChecked has also
    // unchecked the others, which would otherwise send toggled(false).
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QRadioButton* button : buttons)
        blockers.push_back(std::make_unique<QSignalBlocker>(button));
    selected->setChecked(true);
}

void setItem(QComboBox* list, int item) {
    // Blocked, so that setting the list from the model does not send currentIndexChanged back to
    // the model.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(item);
}

} // namespace

ForecastWindow::ForecastWindow(session::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), beep_(&QApplication::beep) {
    setObjectName(QLatin1String(windowName));
    setWindowTitle(QStringLiteral(" Personal Forecast"));
    // A fixed single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(302, 349);
    // Modal to the main window only, so a help window opened meanwhile (F1) can still be used.
    setWindowModality(Qt::WindowModal);
    // Must come first: it creates every control that the connections below use.
    buildLayout();
    for (const ForecastKind kind : boxedKinds)
        connectTab(kind);
    // Only the button that becomes checked sets the stress mode; the one being unchecked still
    // calls showOptions, which just writes the model back.
    for (std::size_t i = 0; i < stressButtons_.size(); ++i) {
        connect(stressButtons_[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                options_.setStress(stressModes[i]);
            showOptions();
        });
    }
    // The text goes to the model as typed, without showOptions, so the edit is not rewritten while
    // the user types; search shows the corrected count afterwards.
    connect(dayCountEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { options_.setDayCountText(text); });
    // The window filters this edit's key presses in eventFilter, where refuseNonDigit lets only
    // digits in.
    dayCountEdit_->installEventFilter(this);
    // The buttons trigger the actions rather than the slots, so a click and any other trigger of
    // an action run the same slot.
    connect(defaultsButton_, &QPushButton::clicked, defaultsAction_, &QAction::trigger);
    connect(goButton_, &QPushButton::clicked, goAction_, &QAction::trigger);
    connect(defaultsAction_, &QAction::triggered, this, &ForecastWindow::restoreDefaults);
    connect(goAction_, &QAction::triggered, this, &ForecastWindow::search);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(calendarButton_, &QPushButton::clicked, this, &ForecastWindow::exportCalendar);
    // Loaded after the connections; showOptions blocks each control's signals, so loading sends
    // nothing back into the model.
    loadOptions();
}

void ForecastWindow::connectTab(ForecastKind kind) {
    TabControls& controls = tab(kind);
    // Each change goes to the model; showOptions then puts what the rules made of it back.
    connect(controls.showAll, &QCheckBox::toggled, this, [this, kind](bool ticked) {
        options_.setShowAll(kind, ticked);
        showOptions();
    });
    // Each slot's box, and its list where the tab has one, is tied to that slot's index in the
    // model.
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        connect(controls.boxes[i], &QCheckBox::toggled, this, [this, kind, slot](bool ticked) {
            options_.setRhythmUsed(kind, slot, ticked);
            showOptions();
        });
        // The critical tab has no lists, so its entries are null and stay unconnected.
        if (controls.lists[i]) {
            connect(controls.lists[i], &QComboBox::currentIndexChanged, this,
                    [this, kind, slot](int item) {
                        options_.setRhythmItem(kind, slot, item);
                        showOptions();
                    });
        }
    }
    if (controls.overallList) {
        connect(controls.overallList, &QComboBox::currentIndexChanged, this,
                [this, kind](int item) {
                    options_.setOverallItem(kind, item);
                    showOptions();
                });
    }
    // A pair of radio buttons: selecting one clears the other; a selected one stays selected.
    for (QRadioButton* button : {controls.orButton, controls.andButton}) {
        const SearchMode mode = button == controls.orButton ? SearchMode::Or : SearchMode::And;
        connect(button, &QRadioButton::toggled, this, [this, kind, mode](bool checked) {
            if (checked)
                options_.setMode(kind, mode);
            showOptions();
        });
    }
}

void ForecastWindow::showOptions() {
    for (const ForecastKind kind : boxedKinds) {
        TabControls& controls = tab(kind);
        setChecked(controls.showAll, options_.showAll(kind));
        // The critical tab gets null here; thresholds is read only where the tab has lists, which
        // the critical tab lacks.
        const ThresholdTab* thresholds = kind == ForecastKind::Sunny   ? &options_.sunny()
                                         : kind == ForecastKind::Rainy ? &options_.rainy()
                                                                       : nullptr;
        if (controls.overallList) {
            setItem(controls.overallList, thresholds->overallItem);
            // Shown or hidden as the model's rules say, every time the options are shown.
            controls.overallList->setVisible(options_.overallListVisible(kind));
        }
        for (int slot = 0; slot < rhythmSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            setChecked(controls.boxes[i], options_.rhythmUsed(kind, slot));
            if (controls.lists[i]) {
                setItem(controls.lists[i], thresholds->items[i]);
                controls.lists[i]->setVisible(options_.rhythmListVisible(kind, slot));
            }
        }
        selectRadio({controls.orButton, controls.andButton},
                    options_.mode(kind) == SearchMode::Or ? controls.orButton : controls.andButton);
    }
    // Selects the button whose mode matches the model's; if none matches, the buttons stay as they
    // are.
    for (std::size_t i = 0; i < stressButtons_.size(); ++i)
        if (options_.stress() == stressModes[i])
            selectRadio({stressButtons_[0], stressButtons_[1], stressButtons_[2]},
                        stressButtons_[i]);
    // Rewritten only when the text differs, so the cursor does not jump while the user types.
    if (dayCountEdit_->text() != options_.dayCountText()) {
        const QSignalBlocker blocker(dayCountEdit_);
        dayCountEdit_->setText(options_.dayCountText());
    }
}

ForecastKind ForecastWindow::shownKind() const {
    // The tab index is clamped to between 0 and 3 and cast to a kind; an index of -1 (no tab)
    // gives the first kind.
    return static_cast<ForecastKind>(std::clamp(kindTabs_->currentIndex(), 0, 3));
}

void ForecastWindow::loadOptions() {
    // The place comes back before the options; the controls are then filled and the first tab is
    // shown whichever tab was open before.
    settings::restoreWindowPlace(*this, session_.context().settings, false);
    options_ = loadForecastOptions(session_.context().settings);
    showOptions();
    kindTabs_->setCurrentIndex(0);
}

void ForecastWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Go! has the focus as the window opens; later activations keep the control the user was on.
    goButton_->setFocus();
}

void ForecastWindow::done(int result) {
    // Esc, the Close button and the title bar all end here; a second call finds the window hidden.
    if (isVisible())
        saveOptions();
    QDialog::done(result);
}

void ForecastWindow::saveOptions() {
    saveForecastOptions(options_, session_.context().settings);
    // Called from done on each close, so the options and the window's place are stored together.
    settings::storeWindowPlace(*this, session_.context().settings, false);
}

void ForecastWindow::restoreDefaults() {
    // The defaults replace the whole model and showOptions puts them into every control; they are
    // stored only when the window closes.
    options_.loadDefaults();
    showOptions();
}

ForecastContext ForecastWindow::searchContext(const QString& reportPath) const {
    // The person's name and birth date, the calculation's serial, today as a serial day, the
    // report path, and a last flag that is always true here.
    return {{session_.personName(), session_.birthDate()},
            session_.calculationSerial(),
            platform::toSerial(session_.context().clock.today()),
            reportPath,
            true};
}

void ForecastWindow::search() {
    session::AppContext& context = session_.context();
    const ForecastRun run = runForecast(
        options_, shownKind(), searchContext(reportFilePath(context.programFolder)), context.shell);
    if (!run.message.isEmpty())
        context.messages.showMessage(run.message);
    showOptions(); // the corrected count
}

void ForecastWindow::exportCalendar() {
    session::AppContext& context = session_.context();
    // The same run with an empty report path; its report is what the calendar file is made from.
    const ForecastRun run =
        runForecast(options_, shownKind(), searchContext(QString()), context.shell);
    // The corrected count is in the controls before any message appears.
    showOptions();
    if (!run.message.isEmpty())
        context.messages.showMessage(run.message);
    // No days found: no file is asked for.
    if (!run.found())
        return;
    // Starts on forecast.ics in the home folder, with ics as the suffix given to a name typed
    // without one.
    const std::optional<QString> path = context.dialogs.saveFileName(
        {QStringLiteral("Add to calendar"), QDir::homePath(), QStringLiteral("forecast.ics"),
         QStringLiteral("iCalendar files (*.ics);;All files (*)"), QStringLiteral("ics")});
    // With the alarm box ticked each event gets an alarm calendarAlarmMinutes minutes ahead;
    // unticked, no alarm.
    const std::optional<int> alarm =
        alarmBox_->isChecked() ? std::optional<int>(calendarAlarmMinutes) : std::nullopt;
    // Cancelling the file dialog writes nothing and says nothing; only a failed write shows a
    // message.
    if (path && !saveCalendar(*path, run.report, context.clock.now(), alarm))
        context.messages.showMessage(unableToCreateMessage(*path));
}

bool ForecastWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the day count are filtered; true from refuseNonDigit swallows the key.
    if (watched == dayCountEdit_ && event->type() == QEvent::KeyPress)
        return refuseNonDigit(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool ForecastWindow::refuseNonDigit(QKeyEvent* event) {
    // Enter moves the focus on and is swallowed, so it never reaches the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    // Keys that type nothing (arrows, Delete, Tab) and shortcuts such as paste are not filtered.
    const QString text = event->text();
    // Backspace, keys with no text or unprintable text, and Ctrl or Meta chords pass through.
    if (event->key() == Qt::Key_Backspace || text.isEmpty() || !text.front().isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // A single ASCII digit passes; anything else printable, such as a letter, a space or a
    // non-ASCII digit, beeps and is dropped.
    if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9')
        return false;
    beep_();
    return true;
}

} // namespace cyclora::forecast::ui

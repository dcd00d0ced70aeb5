#pragma once
// The forecast window: what the search looks for, and the Go button that runs it.
//
// The window shows a ForecastOptions model and sends every change of a control to it; after each
// change every control is set from the model again (with its signals blocked), so the rules
// between the boxes live in the model only and a box ticked from code runs them exactly when its
// state really changes. The options are loaded once, when the window is made, and saved at every
// close together with the window's top and left edges.
#include "forecast/forecast_go.h"
#include "forecast/forecast_options.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace cyclora::session {
class Session;
}

namespace cyclora::forecast::ui {

class ForecastWindow final : public QDialog {
    Q_OBJECT
public:
    // The objectNames the settings, the key table and the help topics know it and its commands by.
    static constexpr char windowName[] = "FindDays";
    static constexpr char goCommandName[] = "GoBtn";
    static constexpr char defaultsCommandName[] = "LoadDefBtn";
    static constexpr char alarmBoxName[] = "CalendarAlarm";
    // "Alarm" beside "Add to calendar...": each day's event reminds at 18:00 the evening before.
    static constexpr int calendarAlarmMinutes = 6 * 60;

    explicit ForecastWindow(session::Session& session, QWidget* parent = nullptr);

    const ForecastOptions& options() const { return options_; }
    // The tab shown in ShowDays.
    ForecastKind shownKind() const;
    // What sounds when DaysAmnt refuses a key; QApplication::beep unless a test listens.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of the sunny, rainy or critical tab; the critical tab has no lists.
    struct TabControls {
        QCheckBox* showAll = nullptr;
        QComboBox* overallList = nullptr;
        QGroupBox* box = nullptr;
        std::array<QCheckBox*, rhythmSlots> boxes{};
        std::array<QComboBox*, rhythmSlots> lists{};
        QRadioButton* orButton = nullptr;
        QRadioButton* andButton = nullptr;
    };

    void buildLayout();
    QWidget* buildThresholdPage(ForecastKind kind);
    QWidget* buildCriticalPage();
    QWidget* buildStressPage();
    void buildBottom();
    void connectTab(ForecastKind kind);
    QComboBox* thresholdList(ForecastKind kind, const QString& name, const QString& accessibleName,
                             QWidget* parent);
    TabControls& tab(ForecastKind kind) { return tabs_[static_cast<std::size_t>(kind)]; }

    void loadOptions();
    void saveOptions();
    void search();
    void restoreDefaults();
    void exportCalendar();
    // Lets only digits into the day count; true when the key was refused.
    bool refuseNonDigit(QKeyEvent* event);
    // Every control set from the model.
    void showOptions();
    ForecastContext searchContext(const QString& reportPath) const;

    session::Session& session_;
    ForecastOptions options_;
    std::function<void()> beep_;

    QTabWidget* kindTabs_ = nullptr;
    std::array<TabControls, 3> tabs_{};
    std::array<QRadioButton*, 3> stressButtons_{}; // Str_all, Str_women, Str_men
    QLineEdit* dayCountEdit_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* calendarButton_ = nullptr;
    QCheckBox* alarmBox_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QAction* defaultsAction_ = nullptr;
    QAction* goAction_ = nullptr;
};

} // namespace cyclora::forecast::ui

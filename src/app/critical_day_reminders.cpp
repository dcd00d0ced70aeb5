// Critical-day reminders: the Options menu's "Remind me of critical days" sets up the daily
// reminder in the user's session, and while it is on the status bar tells when the shown person's
// next critical day is. The person and day of a reminder's notification open in the day info
// window.
#include "app/main_window.h"

#include "forecast/critical_days.h"
#include "namesdb/collation.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/qt_dates.h"
#include "session/session.h"
#include "settings/main_settings.h"
#include "settings/reminder_schedule.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace cyclora::app {

namespace {

// cyclora-cli beside this program, else the one on the PATH.
QString commandLineProgram() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclora-cli"));
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral("cyclora-cli");
}

} // namespace

void MainWindow::toggleReminders() {
    session::AppContext& context = session_.context();
    QAction& option = command(Command::RemindCriticalDays);
    const QString autostart = settings::userAutostartFolder();
    if (option.isChecked()) {
        if (settings::turnRemindersOn(context.runProgram, autostart, commandLineProgram()) ==
            settings::ReminderWay::None) {
            option.setChecked(false);
            context.messages.showMessage(settings::remindersFailedText);
        }
    } else {
        settings::turnRemindersOff(context.runProgram, autostart);
    }
    if (!settings::saveRemindSetting(context.settings, option.isChecked()))
        context.messages.showMessage(settings::saveSettingsErrorText);
    showNextCriticalDay();
}

void MainWindow::showNextCriticalDay() {
    QLabel& panel = *statusPanels_[1];
    if (!command(Command::RemindCriticalDays).isChecked() || session_.birthDateText().isEmpty()) {
        panel.clear();
        panel.setToolTip(QString());
        return;
    }
    const engine::Date today = platform::toSerial(session_.context().clock.today());
    const auto next = forecast::nextCriticalDay(session_.birthDate(), today);
    panel.setText(forecast::nextCriticalDayLine(next, today));
    panel.setToolTip(next ? forecast::reminderBody(*next) : QString());
}

bool MainWindow::openDayInfoFor(const QString& group, const QString& person, const QDate& date) {
    session::AppContext& context = session_.context();
    const namesdb::NamesDatabase& database = session_.database();
    const qsizetype groupIndex = database.findGroup(group);
    qsizetype personIndex = -1;
    if (groupIndex >= 0) {
        const namesdb::PersonSet& persons = database.group(groupIndex).persons;
        for (qsizetype i = 0; i < persons.size() && personIndex < 0; ++i)
            if (namesdb::equalIgnoringCase(persons.at(i).name(), person))
                personIndex = i;
    }
    if (personIndex < 0) {
        context.messages.showMessage(
            QStringLiteral("There is no person \"%1\" in the group \"%2\".").arg(person, group));
        return false;
    }
    promptShown_ = true; // the start-up selector would choose another person
    session_.selectPerson(static_cast<int>(groupIndex), static_cast<int>(personIndex));
    session_.setCalculationDate(date);
    openDayInfo(charts::calculationColumn);
    return true;
}

} // namespace cyclora::app

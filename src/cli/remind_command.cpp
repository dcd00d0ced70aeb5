// cyclora-cli remind: a desktop notification for each coming critical day of the user's own
// profiles (the first group of the names database) or of the one person given.
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/database_file.h"
#include "cli/notification_service.h"
#include "cli/standard_output.h"
#include "engine/date_text.h"
#include "forecast/critical_days.h"
#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace cyclora::cli {

namespace {

using engine::Date;
using forecast::CriticalDay;

// These are the upper bounds that wholeNumber enforces for --days and --wait. --wait is counted in
// minutes, so the wait is at most one day.
constexpr int maxDays = 366;
constexpr int maxWaitMinutes = 24 * 60;

// One notification to send: the person and the critical day it came from, and the texts built for
// them. id stays 0 until notify returns one, and the click callback in runRemind matches reminders
// by it.
struct Reminder {
    ChosenPerson person;
    CriticalDay day;
    QString summary;
    QString body;
    unsigned id = 0; // of the notification sent
};

// Uses Qt's fromStdString, which reads the bytes as UTF-8.
QString q(const std::string& text) { return QString::fromStdString(text); }

// An absent option gives the fallback. Otherwise the text must be 1 to 9 ASCII digits, so no sign,
// blank or int overflow ever reaches toInt, and the value must lie in low..high or CliError is
// thrown. Example: "--days 0012" gives 12, while "--days 400" fails against 366.
int wholeNumber(const CliArgs& args, const char* option, int low, int high, int fallback) {
    const auto text = args.value(option);
    if (!text)
        return fallback;
    bool ok = !text->empty() && text->size() <= 9 &&
              text->find_first_not_of("0123456789") == std::string::npos;
    const int number = ok ? q(*text).toInt(&ok) : 0;
    if (!ok || number < low || number > high)
        throw CliError(std::string(option) + " takes a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high) + ", not '" + *text + "'");
    return number;
}

// The one person given, or every person of the first group ("My profiles"). A person of that
// group whose date of birth cannot be read is told of on stderr and left out.
std::vector<ChosenPerson> personsFromArgs(const CliArgs& args) {
    // A single person comes from --person or --birth. --group and --name only qualify those two,
    // so either of them given alone is a usage error.
    if (args.value("--person") || args.value("--birth"))
        return {personFromArgs(args)};
    for (const char* option : {"--group", "--name"})
        if (args.value(option))
            throw UsageError(std::string(option) + " goes with " +
                             (std::string(option) == "--group" ? "--person" : "--birth"));
    // The database is read only when no single person was given, and only its group 0 is used.
    const namesdb::NamesDatabase database = readNamesDatabase(databasePathFromArgs(args));
    std::vector<ChosenPerson> persons;
    const namesdb::Group& own = database.group(0);
    for (const namesdb::Person& person : own.persons) {
        const std::string name = person.name().toString().toStdString();
        if (const auto born = person.birthDate())
            persons.push_back({*born, name, own.name.toStdString()});
        else
            writeError({"cyclora-cli: left out '", name, "': its date of birth is not valid: ",
                        person.birthDateProblem().toStdString(), "\n"});
    }
    // The list may be empty when group 0 has no readable birth; runRemind then finds nothing due
    // and returns 1.
    return persons;
}

std::vector<Reminder> remindersDue(const std::vector<ChosenPerson>& persons, Date from, int days) {
    std::vector<Reminder> due;
    for (const ChosenPerson& person : persons)
        for (const CriticalDay& day : forecast::criticalDaysFrom(person.birth, from + 1, days))
            due.push_back({person, day, forecast::reminderSummary(q(person.name), day.date, from),
                           forecast::reminderBody(day), 0});
    return due;
}

// Prints one compact JSON line. notified is false both on a dry run and when nothing is due, and
// each date is given both as dd.mm.yyyy and in ISO form.
void printJson(Date from, int days, const std::vector<Reminder>& due, bool notified) {
    QJsonArray reminders;
    for (const Reminder& r : due) {
        QJsonArray rhythms;
        for (engine::Rhythm rhythm : r.day.rhythms)
            rhythms.append(platform::toQString(engine::rhythmName(rhythm)));
        QJsonObject o;
        o[QStringLiteral("person")] = q(r.person.name);
        o[QStringLiteral("group")] = q(r.person.group);
        o[QStringLiteral("date")] = q(engine::formatDateNumeric(r.day.date));
        o[QStringLiteral("dateIso")] = q(formatDateIso(r.day.date));
        o[QStringLiteral("rhythms")] = rhythms;
        o[QStringLiteral("summary")] = r.summary;
        o[QStringLiteral("body")] = r.body;
        reminders.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("from")] = q(engine::formatDateNumeric(from));
    root[QStringLiteral("fromIso")] = q(formatDateIso(from));
    root[QStringLiteral("days")] = days;
    root[QStringLiteral("notified")] = notified;
    root[QStringLiteral("reminders")] = reminders;
    writeOut({QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString(), "\n"});
}

void printList(const std::vector<Reminder>& due) {
    for (const Reminder& r : due)
        writeOut({r.summary.toStdString(), "\n  ", r.body.toStdString(), "\n"});
}

// The windowed program beside this one, else the one on the PATH.
QString windowedProgram() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclora"));
    // isExecutable is false for a missing file too, so either case falls back to the bare name,
    // which QProcess then looks up on the PATH.
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral("cyclora");
}

// The notification's action: the day info window of that person and day.
void openDayInfo(const Reminder& reminder, const QString& activationToken) {
    // startDetached lets the started program outlive this local QProcess.
    QProcess process;
    process.setProgram(windowedProgram());
    // The program gets the same group and name the reminder came from, with the date as
    // formatDateNumeric's dd.mm.yyyy.
    process.setArguments({QStringLiteral("--day-info"), QStringLiteral("--group"),
                          q(reminder.person.group), QStringLiteral("--person"),
                          q(reminder.person.name), QStringLiteral("--date"),
                          q(engine::formatDateNumeric(reminder.day.date))});
    // The token goes in both the Wayland (XDG_ACTIVATION_TOKEN) and the X11 (DESKTOP_STARTUP_ID)
    // variable, so the new window may take focus. Without a token the child inherits the
    // environment unchanged.
    if (!activationToken.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), activationToken);
        environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), activationToken);
        process.setProcessEnvironment(environment);
    }
    // A failed start is only reported on stderr; waiting for further clicks goes on.
    if (!process.startDetached())
        writeError({"cyclora-cli: could not start ", process.program().toStdString(), ": ",
                    process.errorString().toStdString(), "\n"});
}

} // namespace

// Exit codes: 0 when reminders were printed or sent, 1 when nothing is due, and 2 when output
// fails, notifications cannot be loaded, or a notify call fails.
int runRemind(const std::vector<std::string>& argv) {
    const CliArgs args(argv, *findCommand("remind"));
    const auto dateText = args.value("--date");
    const Date from = dateText ? parseDateArgument(*dateText) : today();
    const int days = wholeNumber(args, "--days", 1, maxDays, 1);
    // Both numbers are checked before the --dry-run test, so a malformed --wait gives a CliError
    // first.
    const int waitMinutes = wholeNumber(args, "--wait", 0, maxWaitMinutes, 0);
    const bool dryRun = args.flag("--dry-run");
    // Only the presence of --wait is tested, so even "--wait 0" is refused with --dry-run.
    if (dryRun && args.value("--wait"))
        throw UsageError("--wait cannot go with --dry-run: nothing is shown to wait for");
    std::vector<Reminder> due = remindersDue(personsFromArgs(args), from, days);

    // An empty result is printed too, either as nothing or as JSON with an empty reminders array,
    // and no notification service is loaded.
    if (due.empty() || dryRun) {
        if (args.flag("--json"))
            printJson(from, days, due, false);
        else
            printList(due);
        const int printed = finishStandardOutput();
        // An output failure (2) outranks the 1 that marks an empty result.
        return printed != 0 ? printed : due.empty() ? 1 : 0;
    }

    QString unavailable;
    // unavailable is read only when no service comes back.
    const std::unique_ptr<NotificationService> notifications = loadNotificationService(unavailable);
    if (!notifications) {
        writeError(
            {"cyclora-cli: cannot send desktop notifications: ", unavailable.toStdString(), "\n"});
        return 2;
    }
    // Reminders are sent in due order. The first failure returns 2 at once, leaving the earlier
    // notifications already shown and nothing printed.
    for (Reminder& reminder : due) {
        // A person given by --birth alone is in no database: there is no day info to open.
        const QString action =
            reminder.person.group.empty() ? QString() : QStringLiteral("Show day info");
        reminder.id = notifications->notify({reminder.summary, reminder.body, action});
        if (reminder.id == 0) {
            writeError({"cyclora-cli: no desktop notification service: ",
                        notifications->error().toStdString(), "\n"});
            return 2;
        }
    }
    // Without --json this path prints nothing to standard output.
    if (args.flag("--json"))
        printJson(from, days, due, true);
    // The output is flushed before a wait of up to waitMinutes, so a reader of the JSON gets it at
    // once rather than after the wait.
    const int printed = finishStandardOutput();
    // Each click is matched to its reminder by notification id. The result printed above is
    // returned, whatever happens to the programs started on a click.
    notifications->waitForActions(waitMinutes, [&due](unsigned id, const QString& token) {
        for (const Reminder& reminder : due)
            if (reminder.id == id)
                openDayInfo(reminder, token);
    });
    return printed;
}

} // namespace cyclora::cli

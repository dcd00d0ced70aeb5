/*
 * Sets up or removes the reminder through a ProgramRunner that calls systemctl, falling back to a
 * desktop entry file written into the autostart folder. The entry's Exec line is built from the
 * CLI program's path, escaped by execArgument for the entry's quoting and field codes. Success of
 * a systemctl call rests only on the runner's exit code being 0, so a test runner decides which
 * way is taken.
 */
#include "settings/reminder_schedule.h"

#include "platform/file_writer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace cyclora::settings {

namespace {

const QString systemctl = QStringLiteral("systemctl");

// One argument of an Exec line: quoted when it holds anything but plain characters. Inside the
// quotes " ` $ and \ take a backslash, and the value's own escaping doubles every backslash.
QString execArgument(const QString& argument) {
    // Any of these characters, or an empty argument, forces the quoted form.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    // An empty argument starts as not plain, so it comes out as a pair of quotes.
    bool plain = !argument.isEmpty();
    for (const QChar c : argument)
        plain = plain && !reserved.contains(c);
    if (plain)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // The literal is four backslashes; the one after it is two, so "/opt/a$b" is written as
        // "/opt/a\\$b" inside quotes.
        if (c == u'\\')
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\") + c;
        else
            quoted += c;
    }
    // A percent sign is a field code outside the quoting too.
    return quoted.replace(u'%', QStringLiteral("%%")) + u'"';
}

} // namespace

QString userAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QByteArray autostartEntry(const QString& cliProgram) {
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Cyclora reminders\n"
                                        "Comment=Tells of the critical days of your profiles\n"
                                        "Exec=") +
                         execArgument(cliProgram) +
                         QStringLiteral(" remind --wait 720\n"
                                        "Icon=cyclora\n"
                                        "NoDisplay=true\n"
                                        "X-GNOME-Autostart-enabled=true\n");
    // The entry text is written as UTF-8 bytes.
    return text.toUtf8();
}

ReminderWay turnRemindersOn(const platform::ProgramRunner& run, const QString& autostartFolder,
                            const QString& cliProgram) {
    // The entry path is built first, since both outcomes of the systemctl call use it.
    const QString entry = QDir(autostartFolder).filePath(reminderAutostartFile);
    if (run(systemctl, {QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"),
                        reminderTimer}) == 0) {
        // The result of remove is ignored: an absent entry is no fault.
        QFile::remove(entry); // the timer alone reminds
        return ReminderWay::Timer;
    }
    // mkpath also succeeds when the folder already exists; only a failure to create it gives None.
    if (!QDir().mkpath(autostartFolder))
        return ReminderWay::None;
    return platform::writeFile(entry, autostartEntry(cliProgram)) ? ReminderWay::Autostart
                                                                  : ReminderWay::None;
}

void turnRemindersOff(const platform::ProgramRunner& run, const QString& autostartFolder) {
    // The exit code is ignored, so a missing timer or user manager still lets the entry be
    // removed.
    run(systemctl, {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"),
                    reminderTimer});
    QFile::remove(QDir(autostartFolder).filePath(reminderAutostartFile));
}

} // namespace cyclora::settings

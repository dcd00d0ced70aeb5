/*
 * Checks the iCalendar text that forecastCalendar builds from a CalendarInput: escaping and
 * cleaning of text values, line folding, the lines of each all-day event, stable UIDs and optional
 * alarms. The helpers escapeCalendarText and foldCalendarLine are also tested alone, and the
 * whole-file tests look for exact CRLF-terminated lines in the output.
 */
#include "forecast/forecast_calendar.h"

#include "engine/date.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace cyclora::forecast;
using cyclora::engine::makeDate;

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

TEST(ForecastCalendar, EscapesTextValues) {
    // Comma, semicolon and backslash gain a backslash, and both a lone LF and a CRLF pair become
    // the two characters \n.
    EXPECT_EQ(escapeCalendarText(s("a,b;c\\d\ne\r\nf")), s("a\\,b\\;c\\\\d\\ne\\nf"));
}

// Control characters went into SUMMARY as they were, which a TEXT value may not hold.
TEST(ForecastCalendar, ControlCharactersNeverReachTheFile) {
    // Other control characters and U+0080 are dropped; vertical tab, form feed, U+0085, U+2028 and
    // U+2029 become \n; tab is kept; "\r\r\n\n" gives three breaks because CRLF counts once.
    const struct Case {
        QString text;
        QString escaped;
    } cases[] = {
        {s("a\x01"
           "b\x1F"
           "c\x7F\u0080"
           "d"),
         s("abcd")}, // dropped
        {s("a\x0B"
           "b\x0C"
           "c\u0085d\u2028e\u2029f"),
         s("a\\nb\\nc\\nd\\ne\\nf")},     // line breaks
        {s("tab\there"), s("tab\there")}, // allowed
        {s("\r\r\n\n"), s("\\n\\n\\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escapeCalendarText(c.text), c.escaped) << c.text.toStdString();

    CalendarInput input;
    // One dropped control plus four line breaks give the four \n in the expected SUMMARY.
    input.personName = s("Ann\x01\x0B\x0C\u0085\u2028Lee");
    input.birth = *makeDate(1970, 3, 7);
    input.kind = ForecastKind::Sunny;
    input.found.push_back(ForecastHit{*makeDate(2007, 3, 2), {}});
    input.stamp = QDateTime(QDate(2007, 3, 1), QTime(0, 0), Qt::UTC);
    const QByteArray calendar = forecastCalendar(input);
    // Every byte of the file is scanned: below 0x20 only CR and LF may appear, and DEL not at all.
    for (const char c : calendar)
        EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') || c == 0x7F);
    // These are the UTF-8 bytes of U+0085 and U+2028.
    EXPECT_FALSE(calendar.contains("\xC2\x85"));
    EXPECT_FALSE(calendar.contains("\xE2\x80\xA8"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Sunny day for Ann\\n\\n\\n\\nLee\r\n"));
}

TEST(ForecastCalendar, FoldsAtSeventyFiveOctetsWithoutSplittingACharacter) {
    EXPECT_EQ(foldCalendarLine("SHORT"), QByteArray("SHORT\r\n"));
    // 75 octets is the limit, so a line of exactly that length is not folded.
    const QByteArray exact(75, 'a');
    EXPECT_EQ(foldCalendarLine(exact), exact + "\r\n");

    // 74 ASCII bytes followed by the two-byte é put a character across the 75-octet boundary, so
    // the first fold must come before it.
    const QByteArray longLine =
        QByteArray(74, 'a') + QString(s("é")).toUtf8() + QByteArray(200, 'b');
    const QByteArray folded = foldCalendarLine(longLine);
    // chopped(2) removes the final CRLF; splitting on LF leaves a CR at the end of every piece but
    // the last.
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    QByteArray unfolded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            ASSERT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        // The 75-octet limit includes the leading space of a continuation line.
        EXPECT_LE(line.size(), 75);
        if (i > 0) {
            ASSERT_TRUE(line.startsWith(' '));
            line.remove(0, 1);
        }
        // Decoding and re-encoding only round-trips if no multi-byte character was cut.
        EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "split inside a character";
        unfolded += line;
    }
    EXPECT_EQ(unfolded, longLine);
}

TEST(ForecastCalendar, OneAllDayEventPerFoundDay) {
    CalendarInput in;
    in.personName = s("Ann, Jr.");
    in.birth = *makeDate(1970, 3, 7);
    in.kind = ForecastKind::Critical;
    cyclora::engine::DayRecord day;
    day.physical = 57;
    day.emotional = 44;
    day.intellectual = 50;
    day.intuitive = 12;
    day.overall = 50;
    day.physicalCritical = day.intellectualCritical = true;
    day.criticalCount = 2;
    in.found.push_back({*makeDate(2026, 12, 31), day});
    in.stamp = QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC);

    const QByteArray ics = forecastCalendar(in);
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    EXPECT_TRUE(ics.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    // Equal counts mean every line break is a CRLF.
    EXPECT_EQ(ics.count("\n"), ics.count("\r\n"));
    // The end date is the next day, so an all-day event on 31 December ends on 1 January of the
    // following year.
    EXPECT_TRUE(ics.contains("\r\nDTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"));
    EXPECT_TRUE(ics.contains("\r\nDTSTAMP:20260501T000000Z\r\n"));
    EXPECT_TRUE(ics.contains("\r\nSUMMARY:Critical day for Ann\\, Jr.\r\n"));
    EXPECT_TRUE(ics.contains(
        "\r\nDESCRIPTION:Physical 57%\\, Emotional 44%\\, Intellectual 50%\\, Intuitive"));
    // The description runs past 75 octets, so the folds are removed before searching for its end.
    EXPECT_TRUE(QByteArray(ics)
                    .replace("\r\n ", "")
                    .contains("overall 50%\\nCritical: Physical\\, Intellectual\r\n"));

    // The same person, kind and day give the same UID; another person another one.
    const auto uid = [](const QByteArray& text) {
        const qsizetype at = text.indexOf("UID:");
        return text.mid(at, text.indexOf("\r\n", at) - at);
    };
    const QByteArray first = uid(forecastCalendar(in));
    // Moving the stamp must not change the UID; changing the name must.
    in.stamp = in.stamp.addDays(3);
    EXPECT_EQ(uid(forecastCalendar(in)), first);
    in.personName = s("Bob");
    EXPECT_NE(uid(forecastCalendar(in)), first);
}

// An alarm sits inside each event, after its own lines, and says what the day is.
TEST(ForecastCalendar, AlarmsGoInsideEveryEvent) {
    CalendarInput input;
    input.personName = s("Anna Berg");
    input.birth = *makeDate(1970, 3, 7);
    input.kind = ForecastKind::Critical;
    input.found = {ForecastHit{*makeDate(2026, 12, 18), {}},
                   ForecastHit{*makeDate(2026, 12, 24), {}}};
    input.stamp = QDateTime(QDate(2026, 12, 13), QTime(0, 0), Qt::UTC);
    const QByteArray plain = forecastCalendar(input);
    EXPECT_FALSE(plain.contains("VALARM"));

    // 720 minutes appears as TRIGGER:-PT720M, an alarm that many minutes before the event starts.
    input.alarmMinutes = 720;
    const QByteArray withAlarms = forecastCalendar(input);
    const QByteArray alarm = "TRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                             "TRIGGER:-PT720M\r\nDESCRIPTION:Critical day for Anna Berg\r\n"
                             "END:VALARM\r\nEND:VEVENT\r\n";
    // One block per found day, each placed after TRANSP and before END:VEVENT.
    EXPECT_EQ(withAlarms.count(alarm), 2);
    // Nothing else changes.
    QByteArray stripped = withAlarms;
    // Removing the alarm blocks must give back the file without alarms byte for byte.
    stripped.replace(alarm, "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
    EXPECT_EQ(stripped, plain);
}

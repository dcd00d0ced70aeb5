/*
 * Builds an iCalendar document from a forecast search, with one all-day event per found day and an
 * optional display alarm on each. Every content line passes through foldCalendarLine, which
 * encodes it as UTF-8, wraps it at 75 octets and ends it with CRLF. Free text goes through
 * escapeCalendarText before the line is folded, so the fold positions are counted on the final
 * escaped octets. Each event's UID is built from the day, the kind key and a hash of the person's
 * name and birth date. The same person, kind and day therefore give the same UID on every run.
 */
#include "forecast/forecast_calendar.h"

#include "engine/date_text.h"
#include "platform/qt_dates.h"
#include "platform/qt_text.h"

#include <QCryptographicHash>
#include <QStringList>

namespace cyclora::forecast {

namespace {

// RFC 5545 limit for one content line, counted in UTF-8 octets rather than characters and not
// counting the CRLF.
constexpr qsizetype maxLineOctets = 75;

QString l1(const char* text) { return QString::fromLatin1(text); }

// Title used in the event summary; Stresses breaks out of the switch so a value outside the listed
// enumerators still returns a title.
QString kindDay(ForecastKind kind) {
    switch (kind) {
    case ForecastKind::Sunny: return l1("Sunny day");
    case ForecastKind::Rainy: return l1("Rainy day");
    case ForecastKind::Critical: return l1("Critical day");
    case ForecastKind::Stresses: break;
    }
    return l1("Stressful day");
}

// Lowercase token placed in the UID, so different kinds on the same day for the same person get
// different UIDs.
QString kindKey(ForecastKind kind) {
    switch (kind) {
    case ForecastKind::Sunny: return l1("sunny");
    case ForecastKind::Rainy: return l1("rainy");
    case ForecastKind::Critical: return l1("critical");
    case ForecastKind::Stresses: break;
    }
    return l1("stresses");
}

// Serial date to the basic yyyyMMdd form that DATE values take; for example, 5 March 2025 becomes
// "20250305".
QString calendarDate(engine::Date date) {
    return platform::fromSerial(date).toString(QStringLiteral("yyyyMMdd"));
}

// Two text lines: each rhythm's percent plus the overall percent, then the names of the critical
// rhythms or a note that none is critical. The newline and commas are escaped later by the caller.
QString description(const engine::DayRecord& day) {
    QStringList percents;
    QStringList critical;
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        const engine::Rhythm rhythm = slotRhythm(slot);
        const QString name = platform::toQString(engine::rhythmName(rhythm));
        percents << name + u' ' + QString::number(day.percent(rhythm)) + u'%';
        if (day.critical(rhythm))
            critical << name;
    }
    percents << l1("overall ") + QString::number(day.overall) + u'%';
    return percents.join(l1(", ")) + u'\n' +
           (critical.isEmpty() ? l1("No critical rhythm")
                               : l1("Critical: ") + critical.join(l1(", ")));
}

} // namespace

// Works on UTF-16 code units and never rescans its output, so each special character gets exactly
// one backslash; for example, "a,b" becomes "a\,b".
QString escapeCalendarText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += QChar(c);
        } else if (c == u'\r' || c == u'\n' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
                   c == 0x2029) {
            // Every kind of line break becomes the escaped one; CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            // A CR LF pair gives a single "\n" because i skips the LF; a lone CR, LF or other
            // break also gives one.
            escaped += l1("\\n");
        } else if ((c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F)) {
            // Other control characters are not allowed in a text value: dropped.
        } else {
            // Surrogate halves land here and are copied unit by unit, so characters outside the
            // BMP pass through whole.
            escaped += QChar(c);
        }
    }
    return escaped;
}

// The first chunk holds up to 75 octets and each continuation up to 74 plus its leading blank. A
// line of 75 octets or fewer comes back with only a CRLF added, and an empty line becomes just
// CRLF.
QByteArray foldCalendarLine(const QByteArray& line) {
    QByteArray folded;
    qsizetype from = 0;
    qsizetype room = maxLineOctets;
    // Example: a 160-octet ASCII line gives chunks of 75, 74 and 11 octets.
    while (line.size() - from > room) {
        // The loop condition guarantees cut < line.size(), so line[cut] is the first octet of the
        // next chunk. Backing up while that octet has the form 10xxxxxx keeps a multi-byte
        // character in one piece.
        qsizetype cut = from + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > from && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        // CRLF followed by one space is the fold sequence that readers remove when unfolding.
        folded += line.mid(from, cut - from) + "\r\n ";
        from = cut;
        room = maxLineOctets - 1; // the leading blank of a continuation counts
    }
    return folded + line.mid(from) + "\r\n";
}

// Writes the header properties, then one VEVENT per hit in the order of input.found, then the
// closing line. With no hits the result is a calendar with no events.
QByteArray forecastCalendar(const CalendarInput& input) {
    // First 16 hex digits of the SHA-1 of "name|birth date" in UTF-8. The UID thus carries a
    // fixed-length key in place of the name, and people with the same name and birth date get the
    // same key.
    const QByteArray personKey =
        QCryptographicHash::hash((input.personName + u'|' +
                                  QString::fromStdString(engine::formatDateNumeric(input.birth)))
                                     .toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    // DTSTAMP must be in UTC basic format, for example "20250305T143000Z". Converting first makes
    // a local stamp correct before the Z is appended.
    const QString stamp = input.stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // With an empty name the summary is only the kind's title, without a trailing " for ".
    const QString summary = input.personName.isEmpty()
                                ? kindDay(input.kind)
                                : kindDay(input.kind) + l1(" for ") + input.personName;

    QByteArray calendar;
    // Every line goes through this lambda so that none skips UTF-8 encoding, folding or the CRLF.
    const auto add = [&calendar](const QString& line) {
        calendar += foldCalendarLine(line.toUtf8());
    };
    add(l1("BEGIN:VCALENDAR"));
    add(l1("VERSION:2.0"));
    add(l1("PRODID:-//Wexlo//Cyclora ") + platform::toQString(engine::versionText) + l1("//EN"));
    add(l1("CALSCALE:GREGORIAN"));
    add(l1("METHOD:PUBLISH"));
    for (const ForecastHit& hit : input.found) {
        const QString day = calendarDate(hit.date);
        add(l1("BEGIN:VEVENT"));
        add(l1("UID:") + day + u'-' + kindKey(input.kind) + u'-' + QString::fromLatin1(personKey) +
            l1("@cyclora.wexlo.com"));
        add(l1("DTSTAMP:") + stamp);
        // DTEND is exclusive, so giving it the following day makes the event cover exactly the hit
        // day.
        add(l1("DTSTART;VALUE=DATE:") + day);
        // A date event without an end lasts its one day: the day after 31.12.9999 has no
        // four-digit year to be written with.
        if (platform::fromSerial(hit.date + 1).year() <= engine::maxYear)
            add(l1("DTEND;VALUE=DATE:") + calendarDate(hit.date + 1));
        add(l1("SUMMARY:") + escapeCalendarText(summary));
        add(l1("DESCRIPTION:") + escapeCalendarText(description(hit.record)));
        add(l1("TRANSP:TRANSPARENT"));
        // Only an absent value skips the alarm; 0 still adds one, with TRIGGER:-PT0M, at the start
        // of the day.
        if (input.alarmMinutes) {
            add(l1("BEGIN:VALARM"));
            add(l1("ACTION:DISPLAY"));
            // A negative duration before the start: 90 gives "-PT90M". The value is not checked
            // against maxAlarmMinutes here.
            add(l1("TRIGGER:-PT") + QString::number(*input.alarmMinutes) + u'M');
            add(l1("DESCRIPTION:") + escapeCalendarText(summary));
            add(l1("END:VALARM"));
        }
        add(l1("END:VEVENT"));
    }
    add(l1("END:VCALENDAR"));
    return calendar;
}

} // namespace cyclora::forecast

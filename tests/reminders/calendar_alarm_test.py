#!/usr/bin/python3
"""The calendar file of cyclora-cli forecast --ics with --alarm, read back by python3-icalendar.

    calendar_alarm_test.py CYCLORA_CLI
"""
import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

CLI = None


class CalendarAlarmTest(unittest.TestCase):
    def forecast(self, *args):
        return subprocess.run([CLI, "forecast", "--birth", "07.03.1970", "--name", "Anna Berg",
                               "--kind", "critical", "--from", "13.12.2026", "--today",
                               "13.12.2026", *args], capture_output=True, timeout=60)

    def calendar(self, *args):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "anna.ics")
            run = self.forecast("--count", "5", "--ics", path, *args)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(path, "rb") as f:
                return f.read()

    def test_every_event_gets_a_display_alarm(self):
        raw = self.calendar("--alarm", "720")
        # Still a well-formed file: CRLF line ends, no line over 75 octets.
        lines = raw.split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        self.assertTrue(all(len(line) <= 75 and b"\n" not in line for line in lines))
        calendar = icalendar.Calendar.from_ical(raw)
        events = calendar.walk("VEVENT")
        self.assertEqual([e.decoded("DTSTART") for e in events],
                         [datetime.date(2026, 12, 18), datetime.date(2026, 12, 24),
                          datetime.date(2026, 12, 26), datetime.date(2027, 1, 4),
                          datetime.date(2027, 1, 9)])
        for event in events:
            alarms = event.walk("VALARM")
            self.assertEqual(len(alarms), 1)
            alarm = alarms[0]
            self.assertEqual(str(alarm["ACTION"]), "DISPLAY")
            self.assertEqual(alarm.decoded("TRIGGER"), datetime.timedelta(hours=-12))
            self.assertEqual(str(alarm["DESCRIPTION"]), "Critical day for Anna Berg")
            self.assertEqual(alarm.errors, [])
            self.assertEqual(event.errors, [])

    def test_without_alarm_no_event_has_one(self):
        calendar = icalendar.Calendar.from_ical(self.calendar())
        self.assertEqual(calendar.walk("VALARM"), [])
        self.assertEqual(len(calendar.walk("VEVENT")), 5)

    def test_the_lead_is_written_in_minutes(self):
        for minutes, lead in (("0", datetime.timedelta(0)),
                              ("90", datetime.timedelta(minutes=-90)),
                              ("10080", datetime.timedelta(days=-7))):
            calendar = icalendar.Calendar.from_ical(self.calendar("--alarm", minutes))
            self.assertEqual({a.decoded("TRIGGER") for a in calendar.walk("VALARM")}, {lead},
                             minutes)

    def test_a_bad_alarm_is_refused_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "anna.ics")
            for args in (["--ics", path, "--alarm", "-5"], ["--ics", path, "--alarm", "10081"],
                         ["--ics", path, "--alarm", "1h"], ["--ics", path, "--alarm", ""],
                         ["--alarm", "30"]):
                run = self.forecast(*args)
                self.assertEqual(run.returncode, 2, args)
                self.assertTrue(run.stderr.startswith(b"cyclora-cli: "), (args, run.stderr))
                self.assertFalse(os.path.exists(path), args)


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

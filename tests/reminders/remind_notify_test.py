#!/usr/bin/python3
"""cyclora-cli remind against a notification service on a private session bus.

    remind_notify_test.py CYCLORA_CLI

Runs inside dbus-run-session with private_session.conf: the bus has no activatable services, so
a notification service exists only while a test starts python3-dbusmock's notification_daemon
template. Each Notify call the mock receives is recorded and read back.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import dbus
import dbusmock

CLI = None
NOTIFY = "org.freedesktop.Notifications"

# Anna Berg, born 07.03.1970: her Intellectual rhythm crosses its zero line on 18 Dec 2026, and
# no rhythm does on 13 Dec 2026. Her twin among the celebrities is not the user's own profile.
DATABASE = ("#My profiles\r\nAnna Berg|07.03.1970|F\r\nBen|01.01.1990|M\r\n"
            "#Celebrities\r\nAnna Twin|07.03.1970|F\r\n")


class RemindTest(dbusmock.DBusTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="cyclora-remind-")
        self.db = os.path.join(self.folder, "db.rec")
        with open(self.db, "w", encoding="utf-8") as f:
            f.write(DATABASE)
        self.env = dict(os.environ, CYCLORA_REGISTRY=os.path.join(self.folder, "settings.reg"))
        self.mock_process = None

    def tearDown(self):
        if self.mock_process:
            self.mock_process.terminate()
            self.mock_process.wait()
        shutil.rmtree(self.folder)

    def start_service(self):
        self.mock_process, self.mock = self.spawn_server_template(
            "notification_daemon", {}, stdout=subprocess.DEVNULL)
        self.mock.ClearCalls()

    def notify_calls(self):
        return [args for _, args in self.mock.GetMethodCalls("Notify")]

    def remind(self, *args, cli=None):
        return subprocess.run([cli or CLI, "remind", "--db", self.db, *args], env=self.env,
                              capture_output=True, text=True, timeout=60)

    def test_a_critical_day_notifies_once_naming_the_person_and_rhythms(self):
        self.start_service()
        run = self.remind("--date", "17.12.2026")
        self.assertEqual(run.returncode, 0, run.stderr)
        calls = self.notify_calls()
        self.assertEqual(len(calls), 1, calls)
        app, replaces, icon, summary, body, actions, hints, timeout = calls[0]
        self.assertEqual(app, "Cyclora")
        self.assertEqual(replaces, 0)
        self.assertEqual(icon, "cyclora")
        self.assertEqual(summary, "Critical day tomorrow for Anna Berg")
        self.assertEqual(body, "Intellectual crosses the zero line on 18 Dec 2026.")
        self.assertEqual(list(actions), ["default", "Show day info"])
        self.assertEqual(hints["desktop-entry"], "com.wexlo.Cyclora")
        self.assertEqual(timeout, -1)

    def test_several_days_and_one_person(self):
        self.start_service()
        run = self.remind("--date", "12.12.2026", "--days", "14", "--person", "anna berg",
                          "--json")
        self.assertEqual(run.returncode, 0, run.stderr)
        summaries = [str(call[3]) for call in self.notify_calls()]
        self.assertEqual(summaries, ["Critical day on 18 Dec 2026 for Anna Berg",
                                     "Critical day on 24 Dec 2026 for Anna Berg",
                                     "Critical day on 26 Dec 2026 for Anna Berg"])
        self.assertEqual([str(call[4]) for call in self.notify_calls()][2],
                         "Emotional and Intuitive cross the zero line on 26 Dec 2026.")
        self.assertIn('"notified":true', run.stdout)

    def test_a_plain_day_notifies_nobody(self):
        self.start_service()
        run = self.remind("--date", "12.12.2026")
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(self.notify_calls(), [])

    def test_a_dry_run_prints_and_sends_nothing(self):
        self.start_service()
        run = self.remind("--date", "17.12.2026", "--dry-run")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "Critical day tomorrow for Anna Berg\n"
                                     "  Intellectual crosses the zero line on 18 Dec 2026.\n")
        self.assertEqual(self.notify_calls(), [])

    def test_without_a_notification_service_it_says_so(self):
        started = time.monotonic()
        run = self.remind("--date", "17.12.2026")
        self.assertEqual(run.returncode, 2)
        self.assertIn("no desktop notification service", run.stderr)
        self.assertEqual(run.stdout, "")
        self.assertLess(time.monotonic() - started, 30)  # told, not left hanging

    def test_bad_input_is_refused_before_anything_is_sent(self):
        self.start_service()
        for args in (["--days", "0"], ["--days", "367"], ["--date", "31.02.2026"],
                     ["--group", "Celebrities"], ["--person", "Nobody"],
                     ["--wait", "5", "--dry-run"]):
            run = self.remind(*args)
            self.assertEqual(run.returncode, 2, args)
            self.assertTrue(run.stderr.startswith("cyclora-cli: "), (args, run.stderr))
        self.assertEqual(self.notify_calls(), [])

    def test_clicking_the_notification_opens_that_day(self):
        # cyclora-cli starts the windowed program beside it: here one that writes down its words
        # and the activation token the notification service handed over.
        bindir = os.path.join(self.folder, "bin")
        os.mkdir(bindir)
        cli = shutil.copy(CLI, bindir)
        # Its notifications module goes along, as in a portable install.
        shutil.copy(os.path.join(os.path.dirname(CLI), "cyclora-notifications.so"), bindir)
        opened = os.path.join(self.folder, "opened")
        program = os.path.join(bindir, "cyclora")
        with open(program, "w", encoding="utf-8") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$@" "$XDG_ACTIVATION_TOKEN" > "%s.part"\nmv "%s.part" "%s"\n'
                    % (opened, opened, opened))
        os.chmod(program, 0o755)
        self.start_service()
        remind = subprocess.Popen([cli, "remind", "--db", self.db, "--date", "17.12.2026",
                                   "--wait", "1"], env=self.env)
        try:
            deadline = time.monotonic() + 30
            while not self.mock.GetMethodCalls("Notify") and time.monotonic() < deadline:
                time.sleep(0.05)
            self.assertEqual(len(self.notify_calls()), 1)
            for name, value in (("ActivationToken", "token-1"), ("ActionInvoked", "default")):
                self.mock.EmitSignal(NOTIFY, name, "us",
                                     dbus.Array([dbus.UInt32(1), value], signature="v"))
            # Its one notification answered, remind ends well before its minute.
            self.assertEqual(remind.wait(timeout=30), 0)
        finally:
            if remind.poll() is None:
                remind.kill()
        deadline = time.monotonic() + 10
        while not os.path.exists(opened) and time.monotonic() < deadline:
            time.sleep(0.05)
        with open(opened, encoding="utf-8") as f:
            self.assertEqual(f.read().splitlines(),
                             ["--day-info", "--group", "My profiles", "--person", "Anna Berg",
                              "--date", "18.12.2026", "token-1"])

    def test_a_closed_notification_ends_the_wait(self):
        self.start_service()
        remind = subprocess.Popen([CLI, "remind", "--db", self.db, "--date", "17.12.2026",
                                   "--wait", "1"], env=self.env)
        try:
            deadline = time.monotonic() + 30
            while not self.mock.GetMethodCalls("Notify") and time.monotonic() < deadline:
                time.sleep(0.05)
            self.mock.CloseNotification(dbus.Int32(1))
            self.assertEqual(remind.wait(timeout=30), 0)
        finally:
            if remind.poll() is None:
                remind.kill()


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run inside dbus-run-session")
    unittest.main(verbosity=2)

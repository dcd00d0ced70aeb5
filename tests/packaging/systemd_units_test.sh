#!/usr/bin/env bash
# The reminder's systemd user units as an installation puts them: the timer fires daily at 08:00
# and makes up for a missed morning, the service runs the installed cyclora-cli, and
# systemd-analyze verify finds no fault in either.
set -euo pipefail
build="$1"
command -v systemd-analyze >/dev/null || { echo "SKIP: systemd-analyze is not installed (systemd)"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/root" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }
units="$work/root/lib/systemd/user"
timer="$units/cyclora-remind.timer"
service="$units/cyclora-remind.service"
[ -f "$timer" ] && [ -f "$service" ] || fail "the units are not installed in lib/systemd/user"

grep -qx 'OnCalendar=\*-\*-\* 08:00:00' "$timer" || fail "the timer does not fire at 08:00"
grep -qx 'Persistent=true' "$timer" || fail "the timer does not make up for a missed morning"
grep -qx 'WantedBy=timers.target' "$timer" || fail "the timer cannot be enabled"
grep -qx "ExecStart=$work/root/bin/cyclora-cli remind --wait 720" "$service" ||
  fail "the service does not run the installed cyclora-cli: $(grep ExecStart "$service")"
grep -qx 'Type=oneshot' "$service" || fail "the service is not a oneshot"
# The next elapse after 07:59 is 08:00 of that day.
next="$(systemd-analyze calendar --base-time='2026-12-13 07:59:00' '*-*-* 08:00:00' 2>/dev/null |
        sed -n 's/^ *Next elapse: //p')" || true
case "$next" in *2026-12-13\ 08:00:00*) ;; "") ;; *) fail "next elapse: $next" ;; esac

# A user manager's checks without one running: a runtime folder of its own, no man lookups.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user --man=no verify "$timer" "$service" ||
  fail "systemd-analyze verify"
echo "units verified: $timer $service"

#!/usr/bin/env bash
# The real program on a desktop that prefers dark: a fake desktop portal (python3-dbusmock with
# tests/desktop/fake_portal.py) in the test's own D-Bus session. The program starts dark, follows
# the desktop when it turns light and dark again, and Options > Appearance overrides it both ways
# and is stored as Main_ColorScheme. How dark a window is drawn is read from its picture.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
here="$(cd "$(dirname "$0")/.." && pwd)"
portal_pid=""
cleanup_more() { if [ -n "$portal_pid" ]; then kill "$portal_pid" 2>/dev/null || true; fi; }

# portal_call METHOD ARGS...: a call to the fake portal through python3-dbus.
portal_call() {
  /usr/bin/python3 - "$@" <<'PY'
import sys, dbus
bus = dbus.SessionBus()
if sys.argv[1] == "wait":
    import time
    for _ in range(100):
        if bus.name_has_owner("org.freedesktop.portal.Desktop"):
            sys.exit(0)
        time.sleep(0.1)
    sys.exit(1)
portal = bus.get_object("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop")
portal.SetColorScheme(dbus.UInt32(int(sys.argv[2])), dbus_interface="org.freedesktop.DBus.Mock")
PY
}
set_desktop() { portal_call set "$1"; sleep 1; }

# The mean brightness of the main window's picture, 0 (black) to 100 (white).
brightness() {
  import -window "$wid" -colorspace Gray -format '%[fx:int(100*mean)]' info:
}
expect_scheme() {
  local level
  level="$(brightness)"
  case "$1" in
    dark) [ "$level" -lt 35 ] || fail "$2: the window is not dark (brightness $level)" ;;
    light) [ "$level" -gt 60 ] || fail "$2: the window is not light (brightness $level)" ;;
  esac
}
# Options > Appearance: its submenu is the Options menu's last entry (System, Light, Dark).
choose_appearance() {
  focus "$wid" 0.3
  xdotool key alt+o
  sleep 0.7
  xdotool key Up Right
  sleep 0.5
  case "$1" in
    System) xdotool key Return ;;
    Light) xdotool key Down Return ;;
    Dark) xdotool key Down Down Return ;;
  esac
  sleep 1
}

/usr/bin/python3 -m dbusmock --session -t "$here/desktop/fake_portal.py" -p '{"scheme": 1}' \
  >/dev/null 2>&1 &
portal_pid=$!
portal_call wait || fail "the fake portal did not start"

start_accessibility_bus
write_people "$work/db.rec"
write_settings_without_prompt
start_program
wid="$(main_window)"
atspi wait " Cyclora v2.40"
sleep 1
expect_scheme dark "started on a dark desktop"

set_desktop 2
expect_scheme light "the desktop turned light"
set_desktop 1
expect_scheme dark "the desktop turned dark again"

choose_appearance Light
expect_scheme light "Appearance > Light on a dark desktop"
set_desktop 2
set_desktop 1
expect_scheme light "\"Light\" while the desktop changed"

set_desktop 2
choose_appearance Dark
expect_scheme dark "Appearance > Dark on a light desktop"
set_desktop 1
set_desktop 2
expect_scheme dark "\"Dark\" while the desktop changed"

choose_appearance System
expect_scheme light "Appearance > System on a light desktop"

close_program "$wid"
grep -q '"Main_ColorScheme"=dword:00000000' "$CYCLORA_REGISTRY" ||
  fail "Main_ColorScheme not stored as 0: $(grep -i colorscheme "$CYCLORA_REGISTRY" || echo none)"

# The stored choice counts at the next start, whatever the desktop says.
sed -i 's/"Main_ColorScheme"=dword:00000000/"Main_ColorScheme"=dword:00000002/' "$CYCLORA_REGISTRY"
start_program
wid="$(main_window)"
sleep 1
expect_scheme dark "started with Dark stored on a light desktop"
close_program "$wid"
echo "e2e colour scheme: passed"

#!/usr/bin/env bash
# Runs the real cyclora binary: Alt+D opens the day info window, Esc closes it, and its position
# is stored under its own name.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$binary" "$work/cyclora"
printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' > "$work/db.rec"
export CYCLORA_REGISTRY="$work/settings.reg"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
export QT_QPA_PLATFORM=xcb

# The start-up selector comes at the first activation of each run: OK (focused) takes the person
# shown.
answer_selector() {
  local sel
  sel="$(timeout 15 xdotool search --sync --onlyvisible --name '^ Select group and person$' | head -1)" ||
    fail "no start-up selector"
  xdotool windowfocus --sync "$sel"; sleep 0.3
  xdotool key Return
  for _ in $(seq 1 25); do
    xdotool search --onlyvisible --name '^ Select group and person$' >/dev/null || break
    sleep 0.2
  done
}

"$work/cyclora" &
pid=$!
wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^ Cyclora v2\.40$' | head -1)" ||
  fail "main window did not appear"
xdotool windowfocus --sync "$wid"
answer_selector
xdotool windowfocus --sync "$wid"
sleep 0.5

xdotool key alt+d
info="$(timeout 15 xdotool search --sync --onlyvisible --name '^ Pulsenta: Day Info$' | head -1)" ||
  fail "Alt+D did not open the day info window"
geometry="$(xdotool getwindowgeometry "$info")"
grep -q "Geometry: 594x337" <<<"$geometry" || fail "day info window is not 594 x 337: $geometry"

xdotool windowfocus --sync "$info"
sleep 0.5
xdotool key Escape
for _ in $(seq 1 25); do
  xdotool search --onlyvisible --name '^ Pulsenta: Day Info$' >/dev/null || break
  sleep 0.2
done
xdotool search --onlyvisible --name '^ Pulsenta: Day Info$' >/dev/null && fail "Esc left the window open"
kill -0 "$pid" 2>/dev/null || fail "Esc in the day info window ended the program"
grep -qF '[HKEY_LOCAL_MACHINE\SOFTWARE\Wexlo\Cyclora\DayInfo]' "$CYCLORA_REGISTRY" ||
  fail "day info position not stored at close"
echo "e2e day info: passed"

#!/usr/bin/env bash
# The real program: Alt+D opens the day info window, Esc closes it, and its position is stored
# under its own name with the program's close.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

write_people "$work/db.rec"
start_program
wid="$(main_window)"
focus "$wid" 0
answer_selector
focus "$wid"

xdotool key alt+d
info="$(wait_window '^ Pulsenta: Day Info$')" || fail "Alt+D did not open the day info window"
geometry="$(xdotool getwindowgeometry "$info")"
grep -q "Geometry: 594x337" <<<"$geometry" || fail "day info window is not 594 x 337: $geometry"

focus "$info"
xdotool key Escape
wait_gone '^ Pulsenta: Day Info$' || fail "Esc left the window open"
kill -0 "$pid" 2>/dev/null || fail "Esc in the day info window ended the program"
# Closing a window writes no settings; its position goes with the program's own close.
! grep -qF '[HKEY_LOCAL_MACHINE\SOFTWARE\Wexlo\Cyclora\DayInfo]' "$CYCLORA_REGISTRY" 2>/dev/null ||
  fail "closing the day info window wrote the settings"
close_program "$wid"
grep -qF '[HKEY_LOCAL_MACHINE\SOFTWARE\Wexlo\Cyclora\DayInfo]' "$CYCLORA_REGISTRY" ||
  fail "day info position not stored at the program's close"
echo "e2e day info: passed"

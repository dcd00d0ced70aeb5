#!/usr/bin/env bash
# The names database editor in the real program: Alt+E opens it at its size; Esc closes it at once
# when nothing changed, and after a change asks whether to save, No closing it with the file
# untouched; OK (focused, so Return) saves, the old file becoming the backup.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

write_people "$work/db.rec"
write_settings_without_prompt
start_program
wid="$(main_window)"

open_editor() {
  focus "$wid" 0.3
  xdotool key alt+e
  editor="$(wait_window '^ Names Database - db\.rec$')" || fail "Alt+E did not open the editor"
  focus "$editor"
}

open_editor
grep -q "Geometry: 282x376" <<<"$(xdotool getwindowgeometry "$editor")" || fail "editor is not 282 x 376"
xdotool key Escape
wait_gone '^ Names Database - ' || fail "Esc with nothing changed did not close the editor"
xdotool search --onlyvisible --name '^Close Names Database$' >/dev/null &&
  fail "Esc asked to save though nothing changed"
[ ! -e "$work/db.bak" ] || fail "closing without a change saved the database"

open_editor
# The persons' Delete button (its place in the fixed-size window): the first person goes.
xdotool mousemove --window "$editor" 230 218 click 1
sleep 0.3
focus "$editor"
xdotool key Escape
box="$(wait_window '^Close Names Database$')" || fail "Esc after a change did not ask whether to save"
focus "$box" 0.3
xdotool key alt+n
wait_gone '^ Names Database - ' || fail "No left the editor open"
[ ! -e "$work/db.bak" ] || fail "No saved the database"

open_editor
xdotool key Return
wait_gone '^ Names Database - ' || fail "OK left the editor open"
[ -e "$work/db.bak" ] || fail "OK did not save the database"
grep -q '^Ada Lovelace|10.12.1815|F' "$work/db.rec" || fail "the saved database lost a person"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "e2e names editor: passed"

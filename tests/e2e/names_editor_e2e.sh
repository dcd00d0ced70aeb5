#!/usr/bin/env bash
# The names database editor in the real program: Alt+E opens it at its size, Esc asks whether to
# save and No closes it with the file untouched; OK (focused, so Return) saves, the old file
# becoming the backup.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$binary" "$work/cyclora"
printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' > "$work/db.rec"
cat > "$work/settings.reg" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]
"Main_ShowDetails"=dword:00000000
"Main_ShowPrompt"=dword:00000000
"Person_Index"=dword:00000000
"Person_Group"=dword:00000000
"DB_Name"="$work/db.rec"
REG
export CYCLORA_REGISTRY="$work/settings.reg"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
export QT_QPA_PLATFORM=xcb

"$work/cyclora" &
pid=$!
wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^ Cyclora v2\.40$' | head -1)" ||
  fail "main window did not appear"
xdotool windowfocus --sync "$wid"
sleep 0.5

open_editor() {
  xdotool windowfocus --sync "$wid"; sleep 0.3
  xdotool key alt+e
  editor="$(timeout 15 xdotool search --sync --onlyvisible --name '^ Names Database - db\.rec$' | head -1)" ||
    fail "Alt+E did not open the editor"
  xdotool windowfocus --sync "$editor"; sleep 0.5
}
editor_gone() {
  for _ in $(seq 1 25); do
    xdotool search --onlyvisible --name '^ Names Database - ' >/dev/null || return 0
    sleep 0.2
  done
  return 1
}

open_editor
grep -q "Geometry: 282x376" <<<"$(xdotool getwindowgeometry "$editor")" || fail "editor is not 282 x 376"
xdotool key Escape
box="$(timeout 15 xdotool search --sync --onlyvisible --name '^Close Names Database$' | head -1)" ||
  fail "Esc did not ask whether to save"
xdotool windowfocus --sync "$box"; sleep 0.3
xdotool key alt+n
editor_gone || fail "No left the editor open"
[ ! -e "$work/db.bak" ] || fail "No saved the database"

open_editor
xdotool key Return
editor_gone || fail "OK left the editor open"
[ -e "$work/db.bak" ] || fail "OK did not save the database"
grep -q '^Ada Lovelace|10.12.1815|F' "$work/db.rec" || fail "the saved database lost a person"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "e2e names editor: passed"

#!/usr/bin/env bash
# The real cyclora binary installed as a system program would be (bin/ with share/cyclora beside,
# nothing else next to the binary): the first start makes the user's program folder and takes up
# the shipped database without a question; a start after an upgrade asks the set-up question once.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/usr/bin" "$work/usr/share/cyclora" "$work/run"
chmod 700 "$work/run"
cp "$binary" "$work/usr/bin/cyclora"
printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' \
  > "$work/usr/share/cyclora/empty.rec"
chmod 444 "$work/usr/share/cyclora/empty.rec"
export XDG_DATA_HOME="$work/data" CYCLORA_REGISTRY="$work/settings.reg" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=xcb
folder="$work/data/cyclora"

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

start() {
  "$work/usr/bin/cyclora" &
  pid=$!
}
close() {
  local wid
  wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^ Cyclora v2\.40$' | head -1)" ||
    fail "main window did not appear"
  xdotool windowfocus --sync "$wid"
  answer_selector
  xdotool windowfocus --sync "$wid"; sleep 0.5
  xdotool key Escape
  local box
  box="$(timeout 15 xdotool search --sync --onlyvisible --name '^Close program$' | head -1)" || fail "no exit question"
  xdotool windowfocus --sync "$box"; sleep 0.3
  xdotool key alt+y
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  wait "$pid" || fail "program ended with an error"
  pid=""
}

# First start: the folder appears with the shipped database as db.rec, no question.
start
close
[ -f "$folder/db.rec" ] || fail "no db.rec in $folder"
cmp -s "$folder/db.rec" "$work/usr/share/cyclora/empty.rec" || fail "db.rec is not the shipped database"
[ ! -e "$folder/empty.rec" ] || fail "empty.rec left in $folder"
[ ! -e "$work/usr/bin/db.rec" ] && [ ! -e "$work/usr/bin/forecast.htm" ] || fail "wrote beside the binary"
grep -q "\"DB_Name\"=\"$folder/db.rec\"" "$CYCLORA_REGISTRY" || fail "DB_Name is not $folder/db.rec"

# Another start of the same version asks nothing and keeps the database.
printf '#My profiles\r\nMe|01.01.1980|M\r\n#Celebrities\r\n' > "$folder/db.rec"
start
close
grep -q '^Me|' "$folder/db.rec" || fail "the database was replaced without an upgrade"

# After an upgrade the set-up question comes once; Cancel keeps the user's database.
echo 2.39 > "$folder/empty.rec.version"
start
box="$(timeout 30 xdotool search --sync --onlyvisible --name '^Initial DB setup$' | head -1)" ||
  fail "no set-up question after the upgrade"
xdotool windowfocus --sync "$box"; sleep 0.3
xdotool key Escape
close
grep -q '^Me|' "$folder/db.rec" || fail "Cancel did not keep the database"
[ -f "$folder/empty.bak" ] || fail "the fresh database was not put aside"
start
close
echo "e2e installed layout: passed"

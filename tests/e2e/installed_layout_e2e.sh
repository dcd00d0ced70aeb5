#!/usr/bin/env bash
# The real program installed as a system program would be (bin/ with share/cyclora beside, nothing
# else next to the binary): the first start makes the user's program folder and takes up the
# shipped database without a question; a start after an upgrade asks the set-up question once.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

mkdir -p "$work/usr/bin" "$work/usr/share/cyclora" "$work/usr/lib/cyclora/modules"
cp "$binary" "$work/usr/bin/cyclora"
cp "$(dirname "$binary")/cyclora-pictures.so" "$work/usr/lib/cyclora/modules/"
write_people "$work/usr/share/cyclora/empty.rec"
chmod 444 "$work/usr/share/cyclora/empty.rec"
export XDG_DATA_HOME="$work/data"
folder="$work/data/cyclora"

start() { start_program "$work/usr/bin/cyclora"; }
close() {
  local wid
  wid="$(main_window)"
  focus "$wid" 0
  answer_selector
  close_program "$wid"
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
box="$(wait_window '^Initial DB setup$' 30)" || fail "no set-up question after the upgrade"
focus "$box" 0.3
xdotool key Escape
close
grep -q '^Me|' "$folder/db.rec" || fail "Cancel did not keep the database"
[ -f "$folder/empty.bak" ] || fail "the fresh database was not put aside"
start
close

# Printing comes from the pictures module where the package puts it: the print dialog opens.
start
wid="$(main_window)"
focus "$wid" 0
answer_selector
focus "$wid"
xdotool key alt+p
dialog="$(wait_window '^Print' 20)" || fail "no print dialog from lib/cyclora/modules"
focus "$dialog" 0.3
xdotool key Escape
wait_gone '^Print' || fail "the print dialog stayed open"
close_program "$wid"
echo "e2e installed layout: passed"

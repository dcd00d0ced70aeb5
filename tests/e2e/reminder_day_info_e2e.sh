#!/usr/bin/env bash
# The real program started as a reminder's notification starts it: --day-info opens the day info
# window of that person and day at once, with no start-up selector in between; a request for
# someone who is not there is told in a message box.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

write_people "$work/db.rec"
cp "$binary" "$work/cyclora"
"$work/cyclora" --day-info --group "My profiles" --person "anna berg" --date 18.12.2026 &
pid=$!
wid="$(main_window)"
info="$(wait_window '^ Pulsenta: Day Info$')" || fail "--day-info did not open the day info window"
xdotool search --onlyvisible --name '^ Select group and person$' >/dev/null &&
  fail "the start-up selector came before the day"
close_program "$wid"

"$work/cyclora" --day-info --group Celebrities --person "Anna Berg" --date 18.12.2026 &
pid=$!
wait_window '^Cyclora 2\.40$' 30 >/dev/null || fail "no message for someone who is not there"
xdotool search --onlyvisible --name '^ Pulsenta: Day Info$' >/dev/null &&
  fail "a day info window opened for someone who is not there"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
echo "e2e reminder day info: passed"

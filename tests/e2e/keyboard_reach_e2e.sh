#!/usr/bin/env bash
# The real program by the keyboard and through its accessibility tree, as a screen reader user
# meets it: Tab reaches every enabled control of the main, day info, forecast and editor windows
# once, in the order the eye reads them; the chart reads as a table of cyclora-cli's values whose
# current cell follows the date; Alt+D in the chart menu opens the day right-clicked; a help window
# opened by F1 from the modal names editor takes clicks and Tab goes round it; Tab goes round the
# start-up selector.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cli="${CYCLORA_CLI:?CYCLORA_CLI names the cyclora-cli to compare with}"

start_accessibility_bus
cp "$binary" "$(dirname "$binary")/pulsenta.chm" "$work/"
write_people "$work/db.rec"
write_settings_without_prompt
start_program
wid="$(main_window)"
main=" Cyclora v2.40"
info=" Pulsenta: Day Info"
atspi wait "$main"

# The controls Tab reaches in window $1 from the one named $2, against the lines on stdin.
expect_tab_order() {
  local expected reached
  expected="$(cat)"
  reached="$(atspi tabs "$1" "$2")" || fail "Tab order of$1: $reached"
  [ "$reached" = "$expected" ] || fail "Tab order of$1:
$reached
--- expected:
$expected"
}

focus "$wid"
expect_tab_order "$main" "push button Print" <<'ORDER'
push button Print
push button Save
push button Day Info
push button Forecast
push button Options
push button Help
page tab list Primary rhythms
table Primary rhythms chart
combo box Anna Berg
combo box My profiles
push button Edit
spin button Calculation date
push button <<
push button <
push button >
push button >>
push button Today
push button DOB
push button Close
ORDER

# The chart: column 16 is the calculation date, its cells cyclora-cli's values for that day.
chart="Primary rhythms chart"
heading="$(atspi headers "$main" "$chart" | sed -n 17p)"
today="$(atspi text "$main" "spin button" "Calculation date")"
[ "$heading" = "$(LC_ALL=C date -d "$today" '+%a %d %b %Y' | sed 's/^\(..\)[a-z]/\1/; s/^We/Wd/')" ] ||
  fail "column 16 is headed \"$heading\", not the calculation date $today"
cells="$(atspi rows "$main" "$chart" | cut -f17)"
expected="$("$cli" day --person "Anna Berg" --db "$work/db.rec" \
  --date "$(date -d "$today" +%d.%m.%Y)" --json | /usr/bin/python3 -c '
import json, sys
day = json.load(sys.stdin)
heading = sys.argv[1]
for rhythm in day["rhythms"][:4]:
    cell = "%s, %s: %d%%" % (rhythm["name"], heading, rhythm["percent"])
    if rhythm["tide"]:
        cell += ", " + rhythm["tide"].lower()
    if rhythm["critical"]:
        cell += ", critical day"
    print(cell)
' "$heading")"
[ "$cells" = "$expected" ] || fail "the chart's cells differ from cyclora-cli:
$cells
--- cyclora-cli:
$expected"
[ "$(atspi current "$main" "$chart")" = "$(echo "$cells" | head -1)" ] ||
  fail "the current cell is not the calculation date's Physical"

# Right moves the date, and the current cell with it, to the next day.
focus "$wid"
xdotool key Right
sleep 0.4
tomorrow="$(atspi headers "$main" "$chart" | sed -n 17p)"
[ "$(atspi current "$main" "$chart")" = "$(atspi rows "$main" "$chart" | head -1 | cut -f17)" ] ||
  fail "the current cell did not follow the date"
[[ "$(atspi current "$main" "$chart")" == "Physical, $tomorrow: "* ]] || fail "no Physical of $tomorrow"
[ "$tomorrow" != "$heading" ] || fail "Right did not move the current cell from $heading"
xdotool key Left
sleep 0.4

# Alt+D in the chart menu opens the day right-clicked, ten days before the calculation date.
ten_before="$(atspi headers "$main" "$chart" | sed -n 7p)"
click_control "$main" "table cell" "$(atspi rows "$main" "$chart" | head -1 | cut -f7)"
sleep 0.3
xdotool click 3
sleep 0.8
xdotool key alt+d
atspi wait "$info"
shown="$(atspi current "$info" "Rhythms of the day")"
[[ "$shown" == "Physical, $ten_before: "* ]] || fail "Alt+D in the chart menu showed \"$shown\", not $ten_before"

# The day info window: a dialog named by its caption; Tab from Close goes round its controls.
focus "$(wait_window "^$info\$")"
expect_tab_order "$info" "table Rhythms of the day" <<'ORDER'
table Rhythms of the day
text Day description
radio button Primary rhythms
push button Previous day
push button Next day
push button Help
push button Close Day Info
ORDER
xdotool key Escape
wait_gone "^$info\$" || fail "Esc left the day info window open"

# The forecast window: Tab leaves Go!, the kinds are a tab list, the search mode one stop.
click_button "$main" "Forecast"
forecast="$(wait_window '^ Personal Forecast$')" || fail "no forecast window"
atspi wait " Personal Forecast"
focus "$forecast"
expect_tab_order " Personal Forecast" "page tab list Forecast kind" <<'ORDER'
page tab list Forecast kind
check box Show all sunny days
combo box 75% or higher
check box Physical rhythm
check box Emotional rhythm
check box Intellectual rhythm
check box Intuitive rhythm
radio button OR
text Number of results
push button By default
check box Alarm in the calendar
push button Close
push button Add to calendar...
push button Go!
ORDER
xdotool key Escape
wait_gone '^ Personal Forecast$' || fail "Esc left the forecast window open"

# The names editor, modal to the main window; F1 opens a help window that takes a click while
# the editor stays open.
click_button "$main" "Edit"
editor="$(wait_window '^ Names Database - db.rec$')" || fail "no names editor"
atspi wait " Names Database - db.rec"
focus "$editor"
expect_tab_order " Names Database - db.rec" "list Groups" <<'ORDER'
list Groups
push button New
list Persons
push button New
push button Edit
push button Delete
push button Move To
push button Copy To
push button Load DB
push button Merge DB
push button Cancel
push button Save DB
push button Import Old
push button OK
ORDER
focus "$editor"
xdotool key F1
help="$(wait_window '^Cyclora Help - The names database$')" || fail "F1 in the editor showed no help"
atspi wait "Help"
focus "$help"
expect_tab_order "Help" "push button Home" <<'ORDER'
push button Home
page tab list Contents
tree Contents
label Help page
ORDER
# Tab on from the page goes from link to link, which a screen reader hears as the text selected.
focus "$help"
for _ in 1 2 3 4 5 6; do
  [ "$(atspi focused "Help")" = "tree Contents" ] && break
  xdotool key Tab
  sleep 0.8
done
[ "$(atspi focused "Help")" = "tree Contents" ] || fail "Tab did not come to the contents"
xdotool key Tab # to the page
sleep 0.8
heard="$(atspi selections Tab)"
[ "$heard" = "About" ] ||
  fail "Tab to the first link of the page told a screen reader \"$heard\", not \"About\""
click_control "Help" "table cell" "Keys"
sleep 1
[ "$(xdotool getwindowname "$help")" != "Cyclora Help - The names database" ] ||
  fail "a click in the help window's contents did nothing while the editor was open"
xdotool search --onlyvisible --name '^ Names Database - db.rec$' >/dev/null || fail "the editor closed"
focus "$help"
xdotool key Escape
wait_gone '^Cyclora Help' || fail "Esc left the help window open"
focus "$editor"
xdotool key Escape
if box="$(wait_window '^Close Names Database$' 2)"; then
  focus "$box" 0.3
  xdotool key alt+n
fi
wait_gone '^ Names Database - db.rec$' || fail "Esc left the editor open"

close_program "$wid"

# The start-up selector of the next run: Tab goes round its controls in the order they are shown.
write_settings_without_prompt
sed -i 's/"Main_ShowPrompt"=dword:00000000/"Main_ShowPrompt"=dword:00000001/' "$CYCLORA_REGISTRY"
start_program
wid="$(main_window)"
focus "$wid" 0 # the first activation brings it
selector="$(wait_window '^ Select group and person$')" || fail "no start-up selector"
atspi wait " Select group and person"
focus "$selector"
expect_tab_order " Select group and person" "list Groups" <<'ORDER'
list Groups
list Persons
check box Do not show this screen again
push button OK
ORDER
answer_selector
close_program "$wid"
echo "e2e keyboard reach: passed"

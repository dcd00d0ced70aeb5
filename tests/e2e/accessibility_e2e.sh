#!/usr/bin/env bash
# The real program through its accessibility tree, as a screen reader user meets it: every control
# of the main, day info, forecast and editor windows has a name, and the date buttons and the Day
# Info button work when pressed through it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_accessibility_bus
write_people "$work/db.rec"
write_settings_without_prompt
start_program
wid="$(main_window)"
main=" Cyclora v2.40"
atspi wait "$main"

nameless="$(atspi unnamed "$main")" || fail "main window controls without a name: $nameless"

today="$(atspi text "$main" "spin button" "Calculation date")"
[ -n "$today" ] || fail "no calculation date read"
atspi press "$main" ">"
sleep 0.3
next="$(atspi text "$main" "spin button" "Calculation date")"
[ "$next" = "$(LC_ALL=C date -d "$today + 1 day" '+%d %b %Y')" ] ||
  fail "\">\" moved the date from $today to $next"
atspi press "$main" "Today"
sleep 0.3
[ "$(atspi text "$main" "spin button" "Calculation date")" = "$today" ] || fail "Today did not go back"

atspi press "$main" "Day Info"
info="$(wait_window '^ Pulsenta: Day Info$')" || fail "the Day Info button did not open the window"
atspi wait " Pulsenta: Day Info"
nameless="$(atspi unnamed " Pulsenta: Day Info")" || fail "day info controls without a name: $nameless"
focus "$info"
xdotool key Escape
wait_gone '^ Pulsenta: Day Info$' || fail "Esc left the day info window open"

# The modal windows, opened with the pointer; Esc closes each.
for opened in "Forecast: Personal Forecast" "Edit: Names Database - db.rec"; do
  button="${opened%%: *}"
  title=" ${opened#*: }"
  click_button "$main" "$button"
  window="$(wait_window "^$title\$")" || fail "$button did not open$title"
  atspi wait "$title"
  nameless="$(atspi unnamed "$title")" || fail "$title: controls without a name: $nameless"
  focus "$window"
  xdotool key Escape
  # The editor asks whether to save its unchanged database: No.
  if box="$(wait_window '^Close Names Database$' 2)"; then
    focus "$box" 0.3
    xdotool key alt+n
  fi
  wait_gone "^$title\$" || fail "Esc left$title open"
done

close_program "$wid"
echo "e2e accessibility: passed"

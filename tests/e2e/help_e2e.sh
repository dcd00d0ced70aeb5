#!/usr/bin/env bash
# The real program with the help file beside it: F1 shows the overview in a help window, the help
# menu's "Help (F1)" shows the About page in the same window, the help window stays usable while
# the About box is open, and closing the main window closes the help window too, so the program
# ends.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

cp "$binary" "$(dirname "$binary")/pulsenta.chm" "$work/"
write_people "$work/db.rec"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\r\n"Main_ShowPrompt"=dword:00000000\r\n' \
  > "$CYCLORA_REGISTRY"

# Opens the help menu with Alt+H and picks an item with the keys $1, until the window titled $2
# shows. A menu that opened late under load took the keys elsewhere: Esc, and again.
pick_from_help_menu() {
  local attempt
  for attempt in 1 2 3; do
    focus "$wid"
    xdotool key alt+h
    sleep 0.7
    xdotool key $1
    wait_window "$2" 5 >/dev/null && return 0
    xdotool key Escape
  done
  return 1
}

start_program
wid="$(main_window)"
focus "$wid" 0
answer_selector
focus "$wid"

xdotool key F1
wait_window '^Cyclora Help - The overview: the main window$' >/dev/null ||
  fail "F1 did not show the overview"

pick_from_help_menu "Down Return" '^Cyclora Help - About Cyclora$' ||
  fail "\"Help (F1)\" did not show the About page"
[ "$(xdotool search --onlyvisible --name '^Cyclora Help' | wc -l)" -eq 1 ] || fail "more than one help window"

# While the About box is open, a help window opened by F1 can still be used: Esc closes it.
pick_from_help_menu "Up Return" '^ About$' || fail "no About box"
about="$(wait_window '^ About$')"
focus "$about"
xdotool key F1
help="$(wait_window '^Cyclora Help - The overview')" || fail "F1 in the About box did not show the overview"
focus "$help"
xdotool key Escape
wait_gone '^Cyclora Help' || fail "the help window did not take keys while the About box was open"
xdotool search --onlyvisible --name '^ About$' >/dev/null || fail "the About box closed too"
focus "$about" 0.3
xdotool key Return
wait_gone '^ About$' || fail "Enter left the About box open"

# Closing the main window closes the help window; nothing is left to keep the program running.
close_program "$wid"
echo "help window shown, reused and closed with the program"

#!/usr/bin/env bash
# The real program with the help file beside it: F1 shows the overview in a help window, the help
# menu's "Help (F1)" shows the About page in the same window, the help window stays usable while
# the About box is open, and closing the main window closes the help window too, so the program
# ends.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$binary" "$(dirname "$binary")/pulsenta.chm" "$work/"
printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' > "$work/db.rec"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\r\n"Main_ShowPrompt"=dword:00000000\r\n' \
  > "$work/settings.reg"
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

xdotool key F1
timeout 15 xdotool search --sync --onlyvisible --name '^Cyclora Help - The overview: the main window$' \
  >/dev/null || fail "F1 did not show the overview"

xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key alt+h
sleep 0.7
xdotool key Down Return
timeout 15 xdotool search --sync --onlyvisible --name '^Cyclora Help - About Cyclora$' >/dev/null ||
  fail "\"Help (F1)\" did not show the About page"
[ "$(xdotool search --onlyvisible --name '^Cyclora Help' | wc -l)" -eq 1 ] || fail "more than one help window"

# While the About box is open, a help window opened by F1 can still be used: Esc closes it.
xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key alt+h
sleep 0.7
xdotool key Up Return
about="$(timeout 15 xdotool search --sync --onlyvisible --name '^ About$' | head -1)" ||
  fail "no About box"
xdotool windowfocus --sync "$about"
sleep 0.5
xdotool key F1
help="$(timeout 15 xdotool search --sync --onlyvisible --name '^Cyclora Help - The overview' | head -1)" ||
  fail "F1 in the About box did not show the overview"
xdotool windowfocus --sync "$help"
sleep 0.5
xdotool key Escape
sleep 1
[ "$(xdotool search --onlyvisible --name '^Cyclora Help' | wc -l)" -eq 0 ] ||
  fail "the help window did not take keys while the About box was open"
xdotool search --onlyvisible --name '^ About$' >/dev/null || fail "the About box closed too"
xdotool windowfocus --sync "$about"
sleep 0.3
xdotool key Return
sleep 0.5

# Closing the main window closes the help window; nothing is left to keep the program running.
xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key Escape
box="$(timeout 15 xdotool search --sync --onlyvisible --name '^Close program$' | head -1)" ||
  fail "no exit question"
xdotool windowfocus --sync "$box"
sleep 0.3
xdotool key alt+y
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "program still running after its main window closed"
wait "$pid" || fail "program ended with an error"
pid=""
echo "help window shown, reused and closed with the program"

#!/usr/bin/env bash
# The real program through its accessibility tree: the chart menu, opened by the keyboard from the
# page tabs, opens the compatibility window; a second person chosen in its lists by the keyboard
# gets the same percents as cyclora-cli compat; F1 shows its help page and Esc closes it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cli="${CYCLORA_CLI:?CYCLORA_CLI names the cyclora-cli to compare with}"

cp "$(dirname "$binary")/pulsenta.chm" "$work/"
printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\nBo Lind|01.01.1990|M\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' \
  > "$work/db.rec"
start_accessibility_bus
write_settings_without_prompt
start_program
wid="$(main_window)"
main=" Cyclora v2.40"
atspi wait "$main"
focus "$wid"

# Tab to the page tabs, where the Menu key opens the chart menu; M is its "Compare with...".
for _ in $(seq 1 20); do
  [[ "$(atspi focused "$main")" == "page tab list "* ]] && break
  xdotool key Tab
  sleep 0.2
done
[[ "$(atspi focused "$main")" == "page tab list "* ]] || fail "Tab never reached the page tabs"
xdotool key Menu
sleep 0.7
xdotool key m
compat="$(wait_window '^ Compatibility$')" || fail "the chart menu did not open the compatibility window"
atspi wait "Compatibility"
nameless="$(atspi unnamed "Compatibility")" || fail "compatibility controls without a name: $nameless"
focus "$compat"

# It opens on the person list, on the next person; Shift+Tab to the groups, Down: Celebrities,
# and Tab back to the person list, now on its first person. (A list is named by the entry it
# shows; its label comes through a relation.)
[ "$(atspi focused "Compatibility")" = "combo box Bo Lind" ] ||
  fail "the person list has not the focus: $(atspi focused "Compatibility")"
xdotool key shift+Tab
sleep 0.2
xdotool key Down
sleep 0.5
[ "$(atspi focused "Compatibility")" = "combo box Celebrities" ] ||
  fail "Down in the group list: $(atspi focused "Compatibility")"
xdotool key Tab
sleep 0.2
[ "$(atspi focused "Compatibility")" = "combo box Ada Lovelace" ] ||
  fail "the second person is not Ada Lovelace: $(atspi focused "Compatibility")"

json="$("$cli" compat --person "Anna Berg" --with "Ada Lovelace" --db "$work/db.rec" --json)"
expected="$(/usr/bin/python3 -c '
import json, sys
o = json.loads(sys.argv[1])
for r in o["rhythms"]:
    print(r["name"], r["percent"], r["band"], sep="\t")
print("Overall", o["overall"], o["overallBand"], sep="\t")' "$json")"
shown="$(atspi rows "Compatibility" "Compatibility of each rhythm")"
[ "$shown" = "$expected" ] || fail "the window's table differs from cyclora-cli:
$shown
--- cyclora-cli:
$expected"
overall="$(atspi text "Compatibility" "text" "Overall compatibility")"
[ "$overall" = "$(/usr/bin/python3 -c 'import json, sys; print(json.loads(sys.argv[1])["overall"], "%")' "$json")" ] ||
  fail "overall $overall differs from cyclora-cli"

xdotool key F1
wait_window '^Cyclora Help - Compatibility: two people side by side$' >/dev/null ||
  fail "F1 did not show the compatibility help page"
focus "$compat"
xdotool key Escape
wait_gone '^ Compatibility$' || fail "Esc left the compatibility window open"
close_program "$wid"
grep -qF '[HKEY_LOCAL_MACHINE\SOFTWARE\Wexlo\Cyclora\CompatibilityForm]' "$CYCLORA_REGISTRY" ||
  fail "the compatibility window's place was not stored"
echo "e2e compatibility: passed ($overall overall)"

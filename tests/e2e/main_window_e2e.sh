#!/usr/bin/env bash
# The real program in a temporary program folder with a temporary settings file: the window title,
# a second start that ends at once, the start-up selector, Esc and Yes, and the settings and window
# position stored at close.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

write_people "$work/db.rec"
start_program
wid="$(main_window)"
echo "main window $wid"

# A second start ends at once, without a window of its own and without touching the settings.
start=$(date +%s)
timeout 15 "$work/cyclora" || fail "second start did not end by itself (rc $?)"
[ $(( $(date +%s) - start )) -le 10 ] || fail "second start took too long"
[ "$(xdotool search --onlyvisible --name "$main_title" | wc -l)" -eq 1 ] || fail "two main windows"
[ ! -e "$CYCLORA_REGISTRY" ] || fail "settings written before close"

# The first activation brings the start-up selector.
focus "$wid" 0
answer_selector
close_program "$wid"

settings="$(cat "$CYCLORA_REGISTRY")"
for value in Main_ShowDetails Main_ShowPrompt Person_Index Person_Group; do
  grep -q "\"$value\"=dword:" <<<"$settings" || fail "$value not stored"
done
grep -q '"Main_ShowPrompt"=dword:00000001' <<<"$settings" || fail "selector turned the prompt off"
grep -q '"DB_Name"=".*db.rec"' <<<"$settings" || fail "DB_Name not stored"
grep -q '"PhAttrib"="255,0,1"' <<<"$settings" || fail "PhAttrib not stored"
grep -qF '[HKEY_LOCAL_MACHINE\SOFTWARE\Wexlo\Cyclora\MainForm]' <<<"$settings" || fail "no window position"
for value in Top Left Height Width; do
  grep -q "\"$value\"=dword:" <<<"$settings" || fail "$value not stored"
done
echo "e2e main window: passed"

#!/usr/bin/env bash
# Runs the real cyclora binary in a temporary program folder with a temporary settings file:
# checks the window title, that a second start ends at once, answers the start-up selector,
# closes it by Esc and Yes, and
# checks the settings and window position stored at close.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$binary" "$work/cyclora"
printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' > "$work/db.rec"
export CYCLORA_REGISTRY="$work/settings.reg"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
export QT_QPA_PLATFORM=xcb

"$work/cyclora" &
pid=$!
wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^ Cyclora v2\.40$' | head -1)" ||
  fail "main window did not appear"
echo "main window $wid"

# A second start ends at once, without a window of its own and without touching the settings.
start=$(date +%s)
timeout 15 "$work/cyclora" || fail "second start did not end by itself (rc $?)"
[ $(( $(date +%s) - start )) -le 10 ] || fail "second start took too long"
[ "$(xdotool search --onlyvisible --name '^ Cyclora v2\.40$' | wc -l)" -eq 1 ] || fail "two main windows"
[ ! -e "$CYCLORA_REGISTRY" ] || fail "settings written before close"

# The first activation brings the start-up selector; OK (focused) takes the person shown.
xdotool windowfocus --sync "$wid"
sel="$(timeout 15 xdotool search --sync --onlyvisible --name '^ Select group and person$' | head -1)" ||
  fail "no start-up selector"
xdotool windowfocus --sync "$sel"
sleep 0.3
xdotool key Return
for _ in $(seq 1 25); do
  [ -z "$(xdotool search --onlyvisible --name '^ Select group and person$')" ] && break
  sleep 0.2
done
[ -z "$(xdotool search --onlyvisible --name '^ Select group and person$')" ] || fail "selector still open"

# Esc asks "Exit now?"; Yes closes the program.
xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool key Escape
box="$(timeout 15 xdotool search --sync --onlyvisible --name '^Close program$' | head -1)" ||
  fail "no exit question"
xdotool windowfocus --sync "$box"
sleep 0.3
xdotool key alt+y
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "program still running after Yes"
wait "$pid" || fail "program ended with an error"
pid=""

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

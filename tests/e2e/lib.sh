# What every end-to-end script shares, sourced after `set -euo pipefail` with the binary as $1:
# a temporary folder ($work) with a private settings file and runtime folder, the program started
# from a copy, and its windows found, focused and waited for by title through xdotool.
# A script may define cleanup_more (run at exit) and fail_more (run before a failure exits).
binary="$1"
work="$(mktemp -d)"
pid=""
bus_pid=""
main_title='^ Cyclora v2\.40$'

cleanup() {
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  if declare -F fail_more >/dev/null; then fail_more; fi
  exit 1
}

mkdir -m 700 "$work/run"
export CYCLORA_REGISTRY="$work/settings.reg"
export XDG_RUNTIME_DIR="$work/run"
# What the program caches stays with the test, not in the machine's user's folders.
export XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=xcb

# A names database of two groups with one person each, as the program writes it (CR LF).
write_people() {
  printf '#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n' > "$1"
}

# Settings that open on the first person of $work/db.rec, without the start-up selector.
write_settings_without_prompt() {
  cat > "$CYCLORA_REGISTRY" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]
"Main_ShowDetails"=dword:00000000
"Main_ShowPrompt"=dword:00000000
"Person_Index"=dword:00000000
"Person_Group"=dword:00000000
"DB_Name"="$work/db.rec"
REG
}

# The program as a portable copy in $work (or the given installed binary), in the background.
start_program() {
  local program="${1:-$work/cyclora}"
  [ -e "$program" ] || cp "$binary" "$program"
  # A portable copy has the pictures module (printing, SVG) beside it, as the build tree has.
  local module
  module="$(dirname "$binary")/cyclora-pictures.so"
  if [ "$program" = "$work/cyclora" ] && [ -e "$module" ] && [ ! -e "$work/cyclora-pictures.so" ]; then
    cp "$module" "$work/"
  fi
  "$program" &
  pid=$!
}

# The id of the first visible window whose title matches; fails after $2 seconds (15).
wait_window() {
  local id
  id="$(timeout "${2:-15}" xdotool search --sync --onlyvisible --name "$1" | head -1)" || return 1
  echo "$id"
}

# Succeeds once no visible window's title matches, within about five seconds.
wait_gone() {
  for _ in $(seq 1 25); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.2
  done
  return 1
}

# The accessibility bus of the D-Bus session the script runs in (dbus-run-session), so the program
# can be found and driven through its accessibility tree by atspi.py.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus_pid=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }
# A control found by its role and name in the window named $1, clicked with the pointer at its
# centre.
click_control() {
  local at
  at="$(atspi centre "$1" "$2" "$3")" || fail "no $2 $3 in $1"
  xdotool mousemove $at click 1
}
# A button that opens a modal window is clicked with the pointer: pressing it through the tree
# would wait for the modal loop.
click_button() { click_control "$1" "push button" "$2"; }

# Keys go to the focused window only once it has settled.
focus() {
  xdotool windowfocus --sync "$1"
  sleep "${2:-0.5}"
}

main_window() { wait_window "$main_title" 30 || fail "main window did not appear"; }

# The start-up selector comes at the first activation of each run: OK (focused) takes the person
# shown.
answer_selector() {
  local sel
  sel="$(wait_window '^ Select group and person$')" || fail "no start-up selector"
  focus "$sel" 0.3
  xdotool key Return
  wait_gone '^ Select group and person$' || fail "selector still open"
}

# Esc on the main window and Yes to "Exit now?"; the program must end without an error.
close_program() {
  local box
  focus "$1"
  xdotool key Escape
  box="$(wait_window '^Close program$')" || fail "no exit question"
  focus "$box" 0.3
  xdotool key alt+y
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "program still running after Yes"
  wait "$pid" || fail "program ended with an error"
  pid=""
}

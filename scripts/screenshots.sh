#!/usr/bin/env bash
# Regenerates docs/main-window-*.png (the main window on each chart page), docs/names-editor.png
# and docs/day-info.png under Xvfb, with the shipped database and a fixed person, and
# docs/forecast-window.png from the widget tests. Needs a build (scripts/build.sh) and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v import >/dev/null || { echo "needs imagemagick (import)"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp build/src/app/cyclora "$work/"
cp data/empty.rec "$work/db.rec"
cat > "$work/settings.reg" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]
"Main_ShowDetails"=dword:00000000
"Main_ShowPrompt"=dword:00000000
"Person_Index"=dword:00000000
"Person_Group"=dword:00000000
"DB_Name"="$work/db.rec"
REG
mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  export CYCLORA_REGISTRY="'"$work"'/settings.reg" XDG_RUNTIME_DIR="'"$work"'" QT_QPA_PLATFORM=xcb
  "'"$work"'/cyclora" & pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "Cyclora v2")
  xdotool windowfocus --sync "$wid"; sleep 1
  # The three tabs sit left to right above the charts.
  for page in "primary 70" "secondary 215" "iching 340"; do
    set -- $page
    xdotool mousemove --window "$wid" "$2" 72 click 1; sleep 0.7
    xdotool mousemove --window "$wid" 600 30; sleep 0.3
    import -window "$wid" "docs/main-window-$1.png"
  done
  # The names database editor (Alt+E), closed again by its Cancel button.
  xdotool key alt+e
  ed=$(timeout 15 xdotool search --sync --onlyvisible --name "^ Names Database - ")
  sleep 0.7
  xdotool mousemove --window "$ed" 70 47 click 1; sleep 0.3   # the celebrities
  xdotool mousemove --window "$ed" 70 200 click 1; sleep 0.3  # a person
  xdotool mousemove --window "$ed" 270 300; sleep 0.3
  import -window "$ed" docs/names-editor.png
  xdotool mousemove --window "$ed" 232 324 click 1; sleep 0.5
  xdotool windowfocus --sync "$wid"; sleep 0.5
  # Back to the primary page, then the day info window of the calculation date (Alt+D).
  xdotool mousemove --window "$wid" 70 72 click 1; sleep 0.5
  xdotool key --window "$wid" alt+d
  info=$(timeout 30 xdotool search --sync --onlyvisible --name "Pulsenta: Day Info")
  sleep 1
  import -window "$info" docs/day-info.png
  kill $pid
'
ls -l docs/main-window-*.png docs/day-info.png docs/names-editor.png
# The forecast window, as its widget test draws each tab.
QT_QPA_PLATFORM=offscreen CYCLORA_SCREENSHOTS="$work" build/tests/gui/gui_tests \
  --gtest_filter='ForecastWindowTest.Screenshots' >/dev/null
cp "$work/forecast-sunny.png" docs/forecast-window.png
ls -l docs/forecast-window.png

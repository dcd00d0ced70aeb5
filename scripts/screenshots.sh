#!/usr/bin/env bash
# Regenerates, under Xvfb with the shipped database and a fixed person: docs/main-window-*.png
# (the main window on each chart page), docs/day-info*.png (the day info window in its three
# views), docs/about-box.png, docs/help-window.png and docs/names-editor.png (the names database
# editor); docs/forecast-window.png from the widget tests; and copies the pictures the help pages
# show into help/images. Needs a build with the tests (scripts/test.sh); installs what it runs
# with. Rebuild afterwards so that pulsenta.chm carries the new pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh screenshots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp build/src/app/cyclora "$work/"
# Without a built help file the help window is left out.
if [ -f build/help/pulsenta.chm ]; then cp build/help/pulsenta.chm "$work/"; fi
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
  # Back to the primary page, then the day info window of the calculation date (Alt+D) in its
  # three views (keys 1, 2, 3).
  xdotool mousemove --window "$wid" 70 72 click 1; sleep 0.5
  xdotool key --window "$wid" alt+d
  info=$(timeout 30 xdotool search --sync --onlyvisible --name "Pulsenta: Day Info")
  sleep 1
  import -window "$info" docs/day-info.png
  xdotool windowfocus --sync "$info"; sleep 0.3
  for view in "2 secondary" "3 iching"; do
    set -- $view
    xdotool key "$1"; sleep 0.7
    import -window "$info" "docs/day-info-$2.png"
  done
  xdotool key Escape; sleep 0.5
  # The About box: the help menu (Alt+H), its last item.
  xdotool windowfocus --sync "$wid"; sleep 0.3
  xdotool key alt+h; sleep 0.7
  xdotool key Up Return
  about=$(timeout 10 xdotool search --sync --onlyvisible --name "^ About\$")
  sleep 0.7
  import -window "$about" docs/about-box.png
  xdotool key Return; sleep 0.5
  if [ -f "'"$work"'/pulsenta.chm" ]; then
    # F1 in the main window opens the overview in the help window.
    xdotool windowfocus --sync "$wid"; sleep 0.3
    xdotool key F1
    help=$(timeout 10 xdotool search --sync --onlyvisible --name "^Cyclora Help")
    sleep 1
    import -window "$help" docs/help-window.png
  fi
  kill $pid
'
# The forecast window, as its widget test draws each tab.
QT_QPA_PLATFORM=offscreen CYCLORA_SCREENSHOTS="$work" build/tests/gui/gui_tests \
  --gtest_filter='ForecastWindowTest.Screenshots' >/dev/null
cp "$work/forecast-sunny.png" docs/forecast-window.png
ls -l docs/*.png
# The pictures the help pages show.
cp docs/main-window-primary.png docs/main-window-secondary.png docs/main-window-iching.png \
   docs/day-info.png docs/day-info-secondary.png docs/day-info-iching.png \
   docs/forecast-window.png docs/about-box.png help/images/

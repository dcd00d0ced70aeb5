#!/usr/bin/env bash
# Regenerates, under Xvfb with the shipped database and a fixed person: docs/main-window-*.png
# (the main window on each chart page, light and dark), docs/day-info*.png (the day info window in
# its three views, and dark), docs/compatibility-window.png (Alt+M), docs/about-box.png, docs/help-window*.png (light and dark) and docs/names-editor.png (the names database
# editor); docs/forecast-window.png from the widget tests; and copies the pictures the help pages
# show into help/images. Needs a build with the tests (scripts/test.sh); installs what it runs
# with. Rebuild afterwards so that pulsenta.chm carries the new pictures.
# Controls are found by their accessible names through the accessibility tree, as the end-to-end
# tests find them (tests/e2e/lib.sh, tests/e2e/atspi.py), and clicked at their place on the screen.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--in-session" ]; then
  for built in build/src/app/cyclora build/tests/gui/gui_tests; do
    [ -x "$built" ] || { echo "screenshots.sh: no $built; build with the tests first" \
                              "(bash scripts/test.sh)" >&2; exit 1; }
  done
  bash scripts/install-deps.sh screenshots
  mkdir -p docs
  xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash scripts/screenshots.sh --in-session
  # The forecast window, as its widget test draws each tab.
  shots="$(mktemp -d)"
  trap 'rm -rf "$shots"' EXIT
  QT_QPA_PLATFORM=offscreen CYCLORA_SCREENSHOTS="$shots" build/tests/gui/gui_tests \
    --gtest_filter='ForecastWindowTest.Screenshots' >/dev/null
  cp "$shots/forecast-sunny.png" docs/forecast-window.png
  ls -l docs/*.png
  # The pictures the help pages show.
  cp docs/main-window-primary.png docs/main-window-secondary.png docs/main-window-iching.png \
     docs/main-window-primary-dark.png docs/main-window-secondary-dark.png \
     docs/main-window-iching-dark.png docs/day-info-dark.png \
     docs/day-info.png docs/day-info-secondary.png docs/day-info-iching.png \
     docs/forecast-window.png docs/about-box.png docs/compatibility-window.png help/images/
  exit 0
fi

# In the Xvfb display and D-Bus session: the program as a portable copy in $work, with the shipped
# database and settings that open on its first person.
source tests/e2e/lib.sh build/src/app/cyclora
# Without a built help file the help window is left out.
if [ -f build/help/pulsenta.chm ]; then cp build/help/pulsenta.chm "$work/"; fi
cp data/empty.rec "$work/db.rec"
write_settings_without_prompt
start_accessibility_bus
start_program
wid="$(main_window)"
main=" Cyclora v2.40"
atspi wait "$main"
focus "$wid" 1

# Out of every window, so that no control shows its hover look or a tooltip in a picture.
park_pointer() {
  xdotool mousemove 0 0
  sleep 0.3
}

for page in "primary:Primary rhythms" "secondary:Secondary rhythms" "iching:I-Ching"; do
  click_control "$main" "page tab" "${page#*:}"
  sleep 0.7
  park_pointer
  import -window "$wid" "docs/main-window-${page%%:*}.png"
done

# The names database editor (Alt+E) on a celebrity, closed again by its Cancel button.
xdotool key alt+e
editor_title=" Names Database - db.rec"
ed="$(wait_window "^$editor_title\$")" || fail "no names database editor"
atspi wait "$editor_title"
click_control "$editor_title" "list item" "Celebrities"
sleep 0.3
click_control "$editor_title" "list item" "Akira Kurosawa"
park_pointer
import -window "$ed" docs/names-editor.png
click_button "$editor_title" "Cancel"
wait_gone "^$editor_title\$" || fail "Cancel left the editor open"
focus "$wid"

# Back to the primary page, then the day info window of the calculation date (Alt+D) in its
# three views (keys 1, 2, 3).
click_control "$main" "page tab" "Primary rhythms"
sleep 0.5
park_pointer
xdotool key --window "$wid" alt+d
info="$(wait_window '^ Pulsenta: Day Info$' 30)" || fail "no day info window"
sleep 1
import -window "$info" docs/day-info.png
focus "$info" 0.3
for view in "2 secondary" "3 iching"; do
  set -- $view
  xdotool key "$1"
  sleep 0.7
  import -window "$info" "docs/day-info-$2.png"
done

# The dark twins: Options > Appearance, whose submenu is the Options menu's last entry (System,
# Light, Dark). The windows already open turn dark at once.
choose_appearance() {
  focus "$wid" 0.3
  xdotool key alt+o
  sleep 0.7
  xdotool key Up Right
  sleep 0.5
  case "$1" in
    Light) xdotool key Down Return ;;
    Dark) xdotool key Down Down Return ;;
  esac
  sleep 1.5
}
focus "$info" 0.3
xdotool key 1
sleep 0.5
choose_appearance Dark
import -window "$info" docs/day-info-dark.png
focus "$info" 0.3
xdotool key Escape
wait_gone '^ Pulsenta: Day Info$' || fail "Esc left the day info window open"
focus "$wid" 0.5
for page in "primary:Primary rhythms" "secondary:Secondary rhythms" "iching:I-Ching"; do
  click_control "$main" "page tab" "${page#*:}"
  sleep 0.7
  park_pointer
  import -window "$wid" "docs/main-window-${page%%:*}-dark.png"
done
click_control "$main" "page tab" "Primary rhythms"
sleep 0.5
choose_appearance Light

# The compatibility window (Alt+M), on the first person of the other group.
focus "$wid" 0.3
xdotool key alt+m
compat="$(wait_window '^ Compatibility$' 10)" || fail "no compatibility window"
sleep 1
park_pointer
import -window "$compat" docs/compatibility-window.png
focus "$compat" 0.3
xdotool key Escape
wait_gone '^ Compatibility$' || fail "Esc left the compatibility window open"

# The About box: the help menu (Alt+H), its last item.
focus "$wid" 0.3
xdotool key alt+h
sleep 0.7
xdotool key Up Return
about="$(wait_window '^ About$' 10)" || fail "no About box"
sleep 0.7
import -window "$about" docs/about-box.png
xdotool key Return
wait_gone '^ About$' || fail "Return left the About box open"

if [ -f "$work/pulsenta.chm" ]; then
  # F1 in the main window opens the overview in the help window.
  focus "$wid" 0.3
  xdotool key F1
  help="$(wait_window '^Cyclora Help' 10)" || fail "no help window"
  sleep 1
  import -window "$help" docs/help-window.png
  # And dark, as the help window turns when the scheme changes while it is open.
  choose_appearance Dark
  import -window "$help" docs/help-window-dark.png
fi

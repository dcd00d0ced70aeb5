#!/usr/bin/env bash
# The real program where no window can be shown: --version and --help answer, and a start without
# a display, or with one that cannot be reached, ends with one line and exit status 1, never Qt's
# abort. Touches no file: its settings and data folders are empty ones of its own.
set -uo pipefail
binary="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export CYCLORA_REGISTRY="$work/cyclora.reg" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
fail() { echo "FAIL: $*"; exit 1; }

# run EXPECTED_STATUS ENV...: the program's status, stdout in $work/out, stderr in $work/err.
run() {
  local expected="$1"; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$binary" ${words[@]+"${words[@]}"} \
    >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "${words[*]-} $*: exit status $status, not $expected: $(cat "$work/err")"
}

words=(--version)
run 0
grep -qx "cyclora [0-9][0-9.]*" "$work/out" || fail "--version printed: $(cat "$work/out")"
words=(--help)
run 0
grep -q "^usage: cyclora" "$work/out" && grep -q -- "--version" "$work/out" || fail "--help printed: $(cat "$work/out")"

words=()
for display in "" DISPLAY=:87 "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none-here"; do
  # shellcheck disable=SC2086
  run 1 $display
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "${display:-no display}: stderr is not one line: $(cat "$work/err")"
  grep -q "no display" "$work/err" || fail "${display:-no display}: $(cat "$work/err")"
  [ ! -e "$work/data" ] && [ ! -e "$work/cyclora.reg" ] || fail "${display:-no display}: wrote a file"
done
echo "without a display: passed"

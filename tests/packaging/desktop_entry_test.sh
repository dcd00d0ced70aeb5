#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without any message and starts the binary.
set -euo pipefail
entry="$1"
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed (desktop-file-utils)"; exit 77; }
out="$(desktop-file-validate "$entry" 2>&1)"
[ -z "$out" ] || { echo "$out"; exit 1; }
grep -qx 'Exec=cyclora' "$entry" || { echo "FAIL: Exec is not cyclora"; exit 1; }
grep -qx 'Icon=cyclora' "$entry" || { echo "FAIL: Icon is not cyclora"; exit 1; }
echo "desktop entry valid"

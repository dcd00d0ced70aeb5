#!/usr/bin/env bash
# Configures and builds Cyclora into build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
foreign=""
for made in build build/CMakeCache.txt; do
  if [ -e "$made" ] && [ ! -w "$made" ]; then foreign="$made"; fi
done
if [ -n "$foreign" ]; then
  echo "build.sh: $foreign belongs to $(stat -c %U "$foreign") (an earlier run with sudo?), so it cannot" \
       "be built as $(id -un); remove it (sudo rm -rf build) and run again" >&2
  exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"

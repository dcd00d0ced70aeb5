#!/usr/bin/env bash
# Builds the Debian package dist/cyclora_<version>_<arch>.deb of the installed layout and checks
# it with lintian (no errors allowed). Install it with: sudo apt install ./dist/cyclora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build package
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF -DCYCLORA_PORTABLE=OFF
mkdir -p dist
(cd build && cpack -G DEB -B "$PWD/../dist" >/dev/null)
rm -rf dist/_CPack_Packages
deb="$(ls -t dist/cyclora_*.deb | head -1)"
lintian --fail-on error "$deb"
echo "$deb"

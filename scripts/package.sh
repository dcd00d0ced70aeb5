#!/usr/bin/env bash
# Builds the Debian package dist/cyclora_<version>_<arch>.deb of the installed layout and checks
# it with lintian (no errors allowed). Install it with: sudo apt install ./dist/cyclora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run-only
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
missing=()
for p in scdoc dpkg-dev lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF -DCYCLORA_PORTABLE=OFF
mkdir -p dist
(cd build && cpack -G DEB -B "$PWD/../dist" >/dev/null)
rm -rf dist/_CPack_Packages
deb="$(ls -t dist/cyclora_*.deb | head -1)"
lintian --fail-on error "$deb"
echo "$deb"

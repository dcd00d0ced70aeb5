#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Cyclora need.
# Runs apt-get update once, and only when something is missing; safe to run again.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libchm-dev libchm-bin fp-utils
  xvfb xauth xdotool dbus-daemon at-spi2-core python3-pyatspi
  cups printer-driver-cups-pdf poppler-utils python3
  fonts-dejavu-core
  clang libclang-rt-14-dev
  scdoc dpkg-dev desktop-file-utils appstream bash-completion man-db
)
if [ "${1:-}" = "--run-only" ]; then
  packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev libchm-dev fp-utils
            libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

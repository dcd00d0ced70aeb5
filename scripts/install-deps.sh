#!/usr/bin/env bash
# Installs the Debian packages that the given uses of Cyclora need, as scripts/packages.txt lists
# them: install-deps.sh USE... (build, run, test, fuzz, package, screenshots). Without a use:
# everything scripts/test.sh needs. --run-only is "build run".
# Runs apt-get update once, and only when something is missing; safe to run again. Run as a user,
# it calls sudo for apt-get alone (and says so); run as root, apt-get directly.
set -euo pipefail
list="$(dirname "$0")/packages.txt"

uses=("$@")
if [ "${#uses[@]}" -eq 0 ]; then uses=(build run test fuzz); fi
if [ "${uses[*]}" = "--run-only" ]; then uses=(build run); fi
known="$(awk '!/^#/ { for (i = 2; i <= NF; i++) print $i }' "$list" | sort -u | xargs)"
for use in "${uses[@]}"; do
  case " $known " in
    *" $use "*) ;;
    *) echo "install-deps.sh: no use '$use' in $list (the uses: $known)" >&2; exit 2 ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
while read -r package needs; do
  case "$package" in ''|'#'*) continue ;; esac
  wanted=0
  for use in "${uses[@]}"; do
    case " $needs " in *" $use "*) wanted=1 ;; esac
  done
  [ "$wanted" -eq 1 ] || continue
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done <"$list"

if [ "${#missing[@]}" -gt 0 ]; then
  if [ -n "$SUDO" ] && ! command -v sudo >/dev/null; then
    echo "install-deps.sh: these packages are missing and sudo is not installed to install them:" \
         "${missing[*]}; install them as root (apt-get install ...) and run this again" >&2
    exit 1
  fi
  if [ -n "$SUDO" ]; then
    echo "Installing with sudo apt-get (sudo may ask for your password): ${missing[*]}"
  else
    echo "Installing: ${missing[*]}"
  fi
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

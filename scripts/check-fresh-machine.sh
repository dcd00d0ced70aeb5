#!/usr/bin/env bash
# Follows the README's quick start as a newcomer on a brand-new machine would: makes a fresh
# Debian 12 root (debootstrap --variant=minbase bookworm, with sudo) in a temporary folder, adds a
# user who may use sudo, clones this repository's current commit into their home and runs, as
# them, the README's two commands: bash scripts/run.sh (no display there: it prints a sample day)
# and bash scripts/test.sh. Reports for each its time, the packages it installed and their
# download size, and the test summary. Run it whenever scripts/install-deps.sh or
# scripts/packages.txt change; it is too slow for CI (about half an hour of CPU).
#   sudo bash scripts/check-fresh-machine.sh [--keep]
# Needs root (debootstrap, chroot) and the Debian mirror ($DEBIAN_MIRROR, default
# http://deb.debian.org/debian); installs debootstrap with apt-get when it is missing. The root
# (a few GB under $TMPDIR or /var/tmp) is removed at the end unless --keep is given; the logs stay.
set -euo pipefail

keep=0
if [ "${1:-}" = "--keep" ]; then keep=1; elif [ $# -gt 0 ]; then
  echo "usage: sudo bash scripts/check-fresh-machine.sh [--keep]" >&2; exit 2
fi
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-machine.sh: needs root: sudo bash $0" >&2; exit 2; }

repo="$(cd "$(dirname "$0")/.." && pwd)"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
user=newcomer
work="$(mktemp -d "${TMPDIR:-/var/tmp}/cyclora-fresh.XXXXXX")"
root="$work/root"
logs="$work/logs"
mkdir -p "$root" "$logs"

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  if [ "$keep" -eq 0 ]; then
    # Only once nothing is mounted inside, or rm would reach the machine's own /dev.
    if ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
  fi
}
trap cleanup EXIT
mount_in_root() { # TYPE-OR--bind SOURCE TARGET
  mkdir -p "$root/$3"
  if [ "$1" = --bind ]; then mount --bind "$2" "$root/$3"; else mount -t "$1" "$2" "$root/$3"; fi
  mounted+=("$root/$3")
}
seconds() { date +%s; }
packages() { chroot "$root" dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$'; }
downloaded_kb() { # the .debs apt has fetched so far (apt-get keeps them in its cache)
  local sizes
  sizes="$(find "$root/var/cache/apt/archives" -name '*.deb' -printf '%s\n' | paste -sd+)"
  echo $(( (${sizes:-0}) / 1024 ))
}
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

if ! command -v debootstrap >/dev/null; then
  echo "Installing debootstrap"
  apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends debootstrap >/dev/null
fi

echo "Making a fresh Debian 12 root in $root"
start="$(seconds)"
debootstrap --variant=minbase --include=sudo bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
  { tail -20 "$logs/debootstrap.log"; exit 1; }
# What a Debian 12 installation lists: the release, its updates and its security updates.
security="${mirror%/debian}/debian-security"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The chroot shares the machine's host name; sudo wants to resolve it.
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
mount_in_root proc proc proc
mount_in_root sysfs sys sys
mount_in_root --bind /dev dev
mount_in_root --bind /dev/pts dev/pts
mount_in_root tmpfs shm dev/shm
chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
base_packages="$(packages)"
echo "  $(minutes $(($(seconds) - start))), $base_packages packages"

commit="$(git -C "$repo" rev-parse HEAD)"
home="$root/home/$user"
git clone -q --no-hardlinks "$repo" "$home/cyclora"
git -C "$home/cyclora" checkout -q "$commit"
chroot "$root" chown -R "$user:$user" "/home/$user/cyclora"
echo "Cloned $(git -C "$repo" log -1 --format='%h %s' | cut -c1-80)"

# run_step NAME COMMAND: runs the README's command as the user, in the clone, without a display.
summary=()
status=0
run_step() {
  local name="$1" command="$2" before_packages before_kb began rc=0
  before_packages="$(packages)"
  before_kb="$(downloaded_kb)"
  began="$(seconds)"
  echo "Running: $command"
  chroot "$root" su - "$user" -c "cd ~/cyclora && $command" >"$logs/$name.log" 2>&1 || rc=$?
  local took=$(($(seconds) - began))
  local line
  line="$(printf '%-28s exit %d, %s, %d packages installed (%d MB downloaded)' "$command" "$rc" \
    "$(minutes "$took")" $(($(packages) - before_packages)) \
    $((($(downloaded_kb) - before_kb) / 1024)))"
  summary+=("$line")
  echo "  $line"
  [ "$rc" -eq 0 ] || { status=1; tail -30 "$logs/$name.log"; }
}

run_step run "bash scripts/run.sh"
run_step test "bash scripts/test.sh"

echo
echo "Fresh Debian 12 (minbase, $base_packages packages), commit ${commit:0:10}:"
printf '  %s\n' "${summary[@]}"
echo "  sample day printed by run.sh:"
grep -m1 -A3 '^Born ' "$logs/run.log" | sed 's/^/    /' || echo "    (none)"
echo "  test summary (build/, then build-fuzz/):"
grep -E 'tests passed|tests failed|Not Run|\*\*\*Skipped|\(Failed\)|\(Timeout\)' "$logs/test.log" |
  sed 's/^/    /' || true
echo "  packages now: $(packages); logs in $logs"
exit "$status"

#!/usr/bin/env bash
# Builds the .deb with cpack and checks its file list, modes and dependencies.
set -euo pipefail
build="$1"
version="$2"
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (dpkg-dev)"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb="$(ls "$work"/cyclora_"$version"_*.deb)"

expected="./usr/bin/cyclora
./usr/bin/cyclora-cli
./usr/lib/cyclora/modules/cyclora-notifications.so
./usr/lib/cyclora/modules/cyclora-pictures.so
./usr/lib/systemd/user/cyclora-remind.service
./usr/lib/systemd/user/cyclora-remind.timer
./usr/share/applications/com.wexlo.Cyclora.desktop
./usr/share/bash-completion/completions/cyclora-cli
./usr/share/cyclora/empty.rec
./usr/share/doc/cyclora/changelog.gz
./usr/share/doc/cyclora/copyright
./usr/share/icons/hicolor/128x128/apps/cyclora.png
./usr/share/icons/hicolor/16x16/apps/cyclora.png
./usr/share/icons/hicolor/22x22/apps/cyclora.png
./usr/share/icons/hicolor/24x24/apps/cyclora.png
./usr/share/icons/hicolor/256x256/apps/cyclora.png
./usr/share/icons/hicolor/32x32/apps/cyclora.png
./usr/share/icons/hicolor/48x48/apps/cyclora.png
./usr/share/icons/hicolor/64x64/apps/cyclora.png
./usr/share/icons/hicolor/scalable/apps/cyclora.svg
./usr/share/man/man1/cyclora-cli.1.gz
./usr/share/man/man1/cyclora.1.gz
./usr/share/metainfo/com.wexlo.Cyclora.metainfo.xml"
# The help file, once the build makes it.
if [ -e "$build/help/pulsenta.chm" ]; then
  expected="$(printf '%s\n./usr/share/cyclora/pulsenta.chm' "$expected" | sort)"
fi

listing="$(dpkg-deb -c "$deb")"
files="$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)"
if [ "$files" != "$(sort <<<"$expected")" ]; then
  diff <(sort <<<"$expected") <(echo "$files") || true
  fail "file list differs (< expected, > in the package)"
fi
# Binaries executable, everything else plain readable files, directories 0755, all root's.
awk '{print $1, $2, $6}' <<<"$listing" | while read -r mode owner path; do
  case "$mode:$path" in
    d*) want=drwxr-xr-x ;;
    *:./usr/bin/*) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
done

depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6core6 libqt6dbus6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6 libc6 qt6-qpa-plugins libchm1; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# The reminder's service runs the packaged cyclora-cli.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/lib/systemd/user/cyclora-remind.service |
  grep -qx 'ExecStart=/usr/bin/cyclora-cli remind --wait 720' ||
  fail "the reminder service does not run /usr/bin/cyclora-cli"
[ "$(dpkg-deb -f "$deb" Package)" = cyclora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
echo "$deb: $(wc -l <<<"$files") files, Depends: $depends"

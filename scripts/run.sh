#!/usr/bin/env bash
# Installs what is needed, builds, installs Cyclora as a portable program folder and starts it.
# The program folder ($CYCLORA_HOME, default ~/.local/share/cyclora) holds the binaries with
# their data and must stay writable: the names database, its backups and the forecast report
# live there. cyclora-cli is linked into ~/.local/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF -DCYCLORA_PORTABLE=ON
prefix="${CYCLORA_HOME:-$HOME/.local/share/cyclora}"
cmake --install build --prefix "$prefix" >/dev/null
echo "Cyclora installed in $prefix"
# The daily reminder's systemd user units, which Options > "Remind me of critical days" enables.
units="${XDG_CONFIG_HOME:-$HOME/.config}/systemd/user"
mkdir -p "$units" && cp "$prefix"/systemd/cyclora-remind.* "$units"/
systemctl --user daemon-reload 2>/dev/null || true

bindir="$HOME/.local/bin"
link="$bindir/cyclora-cli"
mkdir -p "$bindir"
if [ -e "$link" ] && [ ! -L "$link" ]; then
  echo "$link exists and is not a link: left alone; cyclora-cli is $prefix/cyclora-cli"
else
  ln -sfn "$prefix/cyclora-cli" "$link"
  echo "cyclora-cli linked into $bindir"
  case ":$PATH:" in
    *":$bindir:"*) ;;
    *) echo "$bindir is not on your PATH; add it to call cyclora-cli by its name," \
            "e.g. in ~/.profile: export PATH=\"\$HOME/.local/bin:\$PATH\"" ;;
  esac
fi

if [ -x "$prefix/cyclora" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$prefix/cyclora"
fi
exec "$prefix/cyclora-cli" day --birth 07.03.1970

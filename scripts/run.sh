#!/usr/bin/env bash
# Installs what is needed, builds, installs Cyclora into its program folder and starts it.
# The program folder ($CYCLORA_HOME, default ~/.local/share/cyclora) must stay writable:
# the names database, its backups and the forecast report live there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run-only
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF
prefix="${CYCLORA_HOME:-$HOME/.local/share/cyclora}"
cmake --install build --prefix "$prefix" >/dev/null
echo "Cyclora installed in $prefix"
if [ -x "$prefix/cyclora" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$prefix/cyclora"
fi
exec "$prefix/cyclora-cli" day --birth 07.03.1970

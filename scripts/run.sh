#!/usr/bin/env bash
# Installs what is needed, builds, installs Cyclora as a portable program folder and starts it.
# Run it as yourself: it uses sudo only for apt-get (scripts/install-deps.sh). Started with sudo,
# it installs the packages and goes on as the user who called sudo.
# The program folder ($CYCLORA_HOME, default ~/.local/share/cyclora) holds the (stripped) binaries
# with their data and must stay writable: the names database, its backups and the forecast report
# live there. cyclora-cli is linked into ~/.local/bin, the man pages go to ~/.local/share/man and
# the bash completion to ~/.local/share/bash-completion, where man and bash look for them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run
source scripts/as_user.sh
continue_as_user "$@"
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF -DCYCLORA_PORTABLE=ON
prefix="${CYCLORA_HOME:-$HOME/.local/share/cyclora}"
cmake --install build --prefix "$prefix" --strip >/dev/null
echo "Cyclora installed in $prefix"
# The daily reminder's systemd user units, which Options > "Remind me of critical days" enables.
units="${XDG_CONFIG_HOME:-$HOME/.config}/systemd/user"
mkdir -p "$units" && cp "$prefix"/systemd/cyclora-remind.* "$units"/
systemctl --user daemon-reload 2>/dev/null || true
share="${XDG_DATA_HOME:-$HOME/.local/share}"
cmake --install build --component user_files --prefix "$share" >/dev/null
echo "man pages in $share/man/man1, bash completion in $share/bash-completion/completions"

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
    *) if grep -qs '\.local/bin' "$HOME/.profile"; then
         echo "$bindir is not on your PATH yet; ~/.profile adds it at your next login (for" \
              "cyclora-cli by its name and man cyclora-cli); until then:" \
              "export PATH=\"\$HOME/.local/bin:\$PATH\""
       else
         echo "$bindir is not on your PATH; add it to call cyclora-cli by its name (and for" \
              "man cyclora-cli), e.g. in ~/.profile: export PATH=\"\$HOME/.local/bin:\$PATH\""
       fi ;;
  esac
fi

if [ -x "$prefix/cyclora" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$prefix/cyclora"
fi
echo "No display: a sample day from cyclora-cli instead of the window"
exec "$prefix/cyclora-cli" day --birth 07.03.1970

# Sourced by run.sh and test.sh, from the root of the repository, once the packages are in: started with sudo, the script goes on as
# the user who called sudo, so that build/ and the installed program are theirs, not root's (a
# root-owned build/ would stop their own later runs). Started by root itself, it goes on as root.
continue_as_user() {
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    echo "$(basename "$0"): the packages are installed; the rest runs as $SUDO_USER, not as root"
    exec sudo -u "$SUDO_USER" -H env DISPLAY="${DISPLAY:-}" WAYLAND_DISPLAY="${WAYLAND_DISPLAY:-}" \
      XAUTHORITY="${XAUTHORITY:-}" bash "scripts/$(basename "$0")" "$@"
  fi
}

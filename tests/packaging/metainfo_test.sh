#!/usr/bin/env bash
# The AppStream metainfo validates offline, names the licence and has a description and screenshots.
set -euo pipefail
metainfo="$1"
command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is not installed (appstream)"; exit 77; }
appstreamcli validate --no-net "$metainfo"
for needed in '<project_license>GPL-3.0-or-later</project_license>' '<description>' '<screenshot type="default">' \
              '<launchable type="desktop-id">com.wexlo.Cyclora.desktop</launchable>'; do
  grep -qF "$needed" "$metainfo" || { echo "FAIL: no $needed"; exit 1; }
done
grep -q '<release version="[0-9]' "$metainfo" || { echo "FAIL: the release carries no version"; exit 1; }

#!/usr/bin/env bash
# pulsenta.chm read by chmlib's tools: every page and picture of the help project is listed by
# enum_chmLib and extracted by extract_chmLib with the same bytes as its source.
set -euo pipefail
chm="$1" sources="$2" enum_tool="$3" extract_tool="$4"
[ -s "$chm" ] || { echo "no help file at $chm"; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

listing="$("$enum_tool" "$chm")"
"$extract_tool" "$chm" "$out/x" >/dev/null

# The project's file list: the lines after [FILES].
mapfile -t files < <(sed -n '/^\[FILES\]/,$p' "$sources/pulsenta.hhp" | tail -n +2 | tr -d '\r' | grep -v '^$')
[ "${#files[@]}" -ge 7 ] || { echo "the project lists only ${#files[@]} files"; exit 1; }
failed=0
for file in "${files[@]}" pulsenta.hhc pulsenta.hhk; do
  if ! grep -qF "/$file" <<<"$listing"; then
    echo "enum_chmLib does not list /$file"; failed=1
  elif ! cmp -s "$sources/$file" "$out/x/$file"; then
    echo "extract_chmLib gives other bytes for $file"; failed=1
  fi
done
for page in About WhatAreBiorhythms Overview GetDayInfo CreateReport SaveYourName GettingStartedNew; do
  grep -qF "/html/$page.htm" <<<"$listing" || { echo "no topic page $page.htm"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "all ${#files[@]} files of the project read back"
exit "$failed"

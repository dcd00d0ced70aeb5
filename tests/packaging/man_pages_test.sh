#!/usr/bin/env bash
# The man pages format without warnings, and cyclora-cli's page explains every option that the
# program's own help lists.
set -euo pipefail
cli="$1"
pages="$2"
command -v man >/dev/null || { echo "SKIP: man is not installed (man-db)"; exit 77; }
for page in cyclora cyclora-cli; do
  file="$pages/$page.1.gz"
  [ -s "$file" ] || { echo "FAIL: $file missing"; exit 1; }
  warnings="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "FAIL: $page: $warnings"; exit 1; }
done
text="$(MANWIDTH=200 man -E ascii -l "$pages/cyclora-cli.1.gz" 2>/dev/null)"
for command in day people forecast remind; do
  for option in $("$cli" help "$command" | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    [ "$option" = "--help" ] && continue
    grep -qE -- "^ +$option( |$)" <<<"$text" || { echo "FAIL: the man page does not explain $option of $command"; exit 1; }
  done
done
echo "man pages fine"

#!/usr/bin/env bash
# Prints the chart through the real program's print dialog to a real CUPS queue: starts a private
# cupsd (its own socket, spool and logs) with a cups-pdf queue as the default printer, runs the
# program under Xvfb, presses Alt+P and Enter in the print dialog, and checks the PDF that the
# queue writes: one page holding the person line. Needs root (cupsd and the cups-pdf backend).
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to run cupsd"; exit 77; }
for tool in cupsd lpadmin lpstat pdfinfo pdftoppm python3 xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/install-deps.sh)"; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "FAIL: cups-pdf backend missing"; exit 1; }

source "$(dirname "$0")/lib.sh"
chmod 755 "$work" # the queue's backend writes into $work/out as another user
queue="cyclora-e2e-$$"
pdfconf="/etc/cups/cups-pdf-$queue.conf"
cupsd_pid=""
cleanup_more() {
  if [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null; then wait "$cupsd_pid" 2>/dev/null || true; fi
  rm -f "$pdfconf"
}
fail_more() {
  [ -f "$work/cups/log/error_log" ] && tail -30 "$work/cups/log/error_log" >&2
  ls -laR "$work/out" >&2
}

# A cupsd of our own, reached through its socket only.
cups="$work/cups"
mkdir -p "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log" "$cups/ppd" "$work/out"
chgrp lp "$cups/spool" "$cups/spool/tmp" "$cups/cache" "$cups/state"
chmod 0710 "$cups/spool"; chmod 1770 "$cups/spool/tmp"; chmod 0770 "$cups/cache" "$cups/state"
chmod 0777 "$work/out"
cat > "$cups/cupsd.conf" <<CONF
LogLevel info
Listen $cups/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$cups/cups-files.conf" <<CONF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
Printcap $cups/printcap
CONF
# cups-pdf reads the configuration named after the device URI's path.
cat > "$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Label 0
PDFVer 1.5
CONF

export CUPS_SERVER="$cups/cups.sock"
cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 1 50); do [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
lpstat -r | grep -q "is running" || fail "cupsd did not start"
lpadmin -p "$queue" -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E ||
  fail "could not add the PDF queue"
lpadmin -d "$queue"
lpstat -d | grep -q "$queue" || fail "the queue is not the default printer"
echo "queue $queue ready"

# (The queue is given its PPD: cups-pdf has no driverless set-up; lpadmin warns about it.)

# The program in a temporary folder, with a known person and no start-up prompt.
write_people "$work/db.rec"
write_settings_without_prompt
start_program
wid="$(main_window)"
focus "$wid"
xdotool key alt+p
dialog="$(wait_window '^Print' 20)" || fail "no print dialog"
focus "$dialog" 1
xdotool key Return

# The queue writes the job's PDF into the output folder.
pdf=""
for _ in $(seq 1 150); do
  pdf="$(find "$work/out" -name '*.pdf' -size +1k 2>/dev/null | head -1)"
  [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q . && break
  sleep 0.4
done
[ -n "$pdf" ] || fail "no PDF arrived from the queue"
echo "arrived: $pdf"
pages="$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')"
[ "$pages" = "1" ] || fail "expected one page, got $pages"
pdfinfo "$pdf" | grep -E "^Page size" || true
# The queue's PostScript step turns the embedded fonts into pictures of glyphs, so the person
# line is found as the job's title, and the chart is looked for on the page itself.
pdfinfo "$pdf" | grep -E "^Title:" | grep -qF "Created for Anna Berg, 07 Mar 1970" ||
  fail "person line is not the job's title: $(pdfinfo "$pdf" | grep Title)"
pdftoppm -r 50 -gray -singlefile "$pdf" "$work/page"
python3 - "$work/page.pgm" <<'PY' || fail "the page does not hold the chart across its width"
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)
width, height = int(fields[1]), int(fields[2])
pixels = fields[4]
inked = [(x, y) for y in range(height) for x in range(width) if pixels[y * width + x] < 200]
xs = [x for x, _ in inked]
ys = [y for _, y in inked]
# Portrait A4 at 50 dpi; the picture across the width from the top, 716:387 or so.
print("page", width, height, "ink", min(xs), min(ys), max(xs), max(ys))
ok = height > width and min(ys) < 40 and max(xs) - min(xs) > 0.85 * width and max(ys) < 0.6 * width + 40
sys.exit(0 if ok else 1)
PY
if [ -n "${CYCLORA_SHOTS:-}" ]; then
  cp "$pdf" "$CYCLORA_SHOTS/cups-printed.pdf"
fi

close_program "$wid"
echo "e2e print through CUPS: passed"

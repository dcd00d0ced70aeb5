#!/usr/bin/env bash
# Start-up cost of cyclora against a Qt Widgets hello-world: the CPU time (user + system) from
# exec to the first painted frame, and with --memory also the RSS 1 s after that frame. Both
# programs run under one Xvfb, interleaved, so that the ratios hold on a busy machine.
# A manual tool: timings do not belong in CTest.
set -euo pipefail

usage() {
    cat <<'EOF'
Usage: startup_bench.sh [options]
  --persons N        names database with N persons in 2 groups (default 0: the shipped empty.rec)
  --rounds R         interleaved rounds (default 15)
  --memory           also report the RSS 1 s after the first frame
  --instructions     also count the instructions to the first frame, once each under callgrind:
                     exact where the times are noisy (needs valgrind)
  --build DIR        build tree to take the programs from (default: <source>/build)
  --cyclora PATH     the cyclora binary (default: DIR/src/app/cyclora)
  --hello PATH       the hello-world (default: DIR/bench/startup/hello_widgets)
  --max-ratio X      exit 1 when the median CPU ratio cyclora/hello exceeds X
  --max-rss-ratio X  with --memory: exit 1 when the median RSS ratio exceeds X
EOF
}

die() {
    echo "startup_bench: $*" >&2
    exit 2
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build="$source_dir/build"
persons=0
rounds=15
memory=0
instructions=0
cyclora=""
hello=""
max_ratio=""
max_rss_ratio=""

while [ $# -gt 0 ]; do
    case "$1" in
    --persons) persons=${2:?}; shift 2 ;;
    --rounds) rounds=${2:?}; shift 2 ;;
    --memory) memory=1; shift ;;
    --instructions) instructions=1; shift ;;
    --build) build=${2:?}; shift 2 ;;
    --cyclora) cyclora=${2:?}; shift 2 ;;
    --hello) hello=${2:?}; shift 2 ;;
    --max-ratio) max_ratio=${2:?}; shift 2 ;;
    --max-rss-ratio) max_rss_ratio=${2:?}; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done

[[ $persons =~ ^[0-9]+$ ]] || die "--persons wants a number"
[[ $rounds =~ ^[1-9][0-9]*$ ]] || die "--rounds wants a positive number"
cyclora=${cyclora:-$build/src/app/cyclora}
hello=${hello:-$build/bench/startup/hello_widgets}
shim=$build/bench/startup/first_frame_exit.so
for file in "$cyclora" "$hello" "$shim"; do
    [ -f "$file" ] || die "$file is missing; build the targets cyclora, hello_widgets and first_frame_exit"
done
shim=$(realpath "$shim")
hello=$(realpath "$hello")
command -v Xvfb >/dev/null || die "Xvfb is missing (apt-get install xvfb)"
command -v python3 >/dev/null || die "python3 is missing"
if [ "$instructions" -eq 1 ]; then
    command -v valgrind >/dev/null || die "valgrind is missing (apt-get install valgrind)"
fi

work=$(mktemp -d -t cyclora-startup.XXXXXX)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets Xvfb take the first free display and tell which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || die "Xvfb gave no display number"
display=":$(head -n1 "$work/display")"

# A portable program folder of its own (a db.rec beside the binary), so nothing of the user's is
# read or written. A copy, since the folder is found from the resolved path of the binary.
program="$work/program"
mkdir -p "$program" "$work/runtime" "$work/config" "$work/data" "$work/cache"
chmod 700 "$work/runtime"
cp "$cyclora" "$program/cyclora"
if [ "$persons" -eq 0 ]; then
    cp "$source_dir/data/empty.rec" "$program/db.rec"
else
    python3 - "$persons" "$program/db.rec" <<'EOF'
import sys
count, path = int(sys.argv[1]), sys.argv[2]
first = (count + 1) // 2
lines = []
for i in range(count):
    if i in (0, first):
        lines.append("#My profiles" if i == 0 else "#Celebrities")
    date = f"{1 + i % 28:02d}.{1 + i % 12:02d}.{1930 + i % 80}"
    lines.append(f"Person {i + 1:06d}|{date}|{'MF'[i % 2]}")
if count == 1:
    lines.append("#Celebrities")
with open(path, "w", newline="") as out:
    out.write("".join(line + "\r\n" for line in lines))
EOF
fi
# Missing chart attributes fall back to their defaults; the start-up selector stays off.
cat >"$work/cyclora.reg" <<EOF
REGEDIT4

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]
"Main_ShowDetails"=dword:00000000
"Main_ShowPrompt"=dword:00000000
"Person_Index"=dword:00000000
"Person_Group"=dword:00000000
"DB_Name"="$program/db.rec"
EOF

hold_ms=0
[ "$memory" -eq 1 ] && hold_ms=1000

# Both programs get the same environment. The session manager and session bus are kept out:
# they are the user's, and would add noise.
run_env=(env -u SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS=disabled:
    DISPLAY="$display" QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
    CYCLORA_REGISTRY="$work/cyclora.reg" LD_PRELOAD="$shim")

# Runs one program to its first frame (and the hold); appends its line to $work/<name>.txt.
measure() {
    local name=$1 binary=$2 hold=$3 report="$work/$1.txt"
    local before=0
    [ -f "$report" ] && before=$(wc -l <"$report")
    local status=0
    timeout 60 "${run_env[@]}" FIRST_FRAME_REPORT="$report" FIRST_FRAME_HOLD_MS="$hold" \
        "$binary" >"$work/$name.log" 2>&1 || status=$?
    local after=0
    [ -f "$report" ] && after=$(wc -l <"$report")
    if [ "$after" -ne $((before + 1)) ]; then
        echo "startup_bench: $name showed no frame (exit status $status):" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 2
    fi
}

# The frame caught must be cyclora's main window, not a message box: one visible window with the
# main window's caption.
check_main_window() {
    if ! command -v xdotool >/dev/null; then
        echo "startup_bench: xdotool is missing; the main window is not checked" >&2
        return
    fi
    local report="$work/check.txt"
    timeout 60 "${run_env[@]}" FIRST_FRAME_REPORT="$report" FIRST_FRAME_HOLD_MS=3000 \
        "$program/cyclora" >"$work/check.log" 2>&1 &
    local pid=$!
    local windows=""
    for _ in $(seq 50); do
        windows=$(DISPLAY="$display" xdotool search --onlyvisible --name . 2>/dev/null || true)
        [ -n "$windows" ] && break
        sleep 0.1
    done
    sleep 0.3 # a message box right after the first frame is caught too
    windows=$(DISPLAY="$display" xdotool search --onlyvisible --name . 2>/dev/null || true)
    local names=""
    for window in $windows; do
        names+="'$(DISPLAY="$display" xdotool getwindowname "$window")' "
    done
    wait "$pid" || true
    if [ "$(echo "$windows" | wc -w)" -ne 1 ] || [[ $names != "' Cyclora v"* ]]; then
        echo "startup_bench: expected cyclora's main window alone, found: ${names:-nothing}" >&2
        cat "$work/check.log" >&2
        exit 2
    fi
}

check_main_window
# Uncounted runs that fill the page and font caches.
measure warmup "$hello" 0
measure warmup "$program/cyclora" 0

for round in $(seq "$rounds"); do
    # Alternating which goes first evens out drifts in the machine's load.
    if [ $((round % 2)) -eq 1 ]; then
        measure hello "$hello" "$hold_ms"
        measure cyclora "$program/cyclora" "$hold_ms"
    else
        measure cyclora "$program/cyclora" "$hold_ms"
        measure hello "$hello" "$hold_ms"
    fi
done

# Instructions from exec to the first frame, as callgrind counts them (the first-frame library
# ends the program there under valgrind too); one run each, as the count barely moves.
count_instructions() {
    local name=$1 binary=$2 log="$work/$1.callgrind.log"
    timeout 600 "${run_env[@]}" FIRST_FRAME_REPORT="$work/$name.callgrind.txt" \
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$binary" >"$log" 2>&1 || true
    local collected
    collected=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$log")
    [ -n "$collected" ] || die "callgrind counted nothing for $name: $(tail -n 5 "$log")"
    echo "$collected"
}
instructions_hello=""
instructions_cyclora=""
if [ "$instructions" -eq 1 ]; then
    instructions_hello=$(count_instructions hello "$hello")
    instructions_cyclora=$(count_instructions cyclora "$program/cyclora")
fi

python3 - "$work/hello.txt" "$work/cyclora.txt" "$persons" "$rounds" "$memory" \
    "$max_ratio" "$max_rss_ratio" "$instructions_hello" "$instructions_cyclora" <<'EOF'
import statistics, sys

(hello_file, cyclora_file, persons, rounds, memory, max_ratio, max_rss_ratio,
 instructions_hello, instructions_cyclora) = sys.argv[1:]

def read(path):
    rows = []
    for line in open(path):
        fields = dict(field.split("=", 1) for field in line.split())
        rows.append({key: int(value) for key, value in fields.items()})
    return rows

hello, cyclora = read(hello_file), read(cyclora_file)
database = "the shipped empty.rec" if persons == "0" else f"{int(persons):,} persons"
print(f"{rounds} rounds, {database}")

def table(title, key, scale, unit):
    h = [row[key] / scale for row in hello]
    c = [row[key] / scale for row in cyclora]
    print(f"\n{title} ({unit})")
    print(f"{'':10}{'min':>10}{'median':>10}{'max':>10}")
    for name, values in (("hello", h), ("cyclora", c)):
        print(f"{name:10}{min(values):10.1f}{statistics.median(values):10.1f}{max(values):10.1f}")
    ratio = statistics.median(c) / statistics.median(h)
    print(f"cyclora / hello: median {ratio:.2f}, min {min(c) / min(h):.2f}")
    return ratio

failed = False
ratio = table("CPU time, exec to first frame", "cpu_us", 1000, "ms")
if max_ratio and ratio > float(max_ratio):
    print(f"FAIL: median CPU ratio {ratio:.2f} exceeds {max_ratio}")
    failed = True
if memory == "1":
    rss_ratio = table("RSS 1 s after the first frame", "rss_kb", 1024, "MiB")
    if max_rss_ratio and rss_ratio > float(max_rss_ratio):
        print(f"FAIL: median RSS ratio {rss_ratio:.2f} exceeds {max_rss_ratio}")
        failed = True
if instructions_hello:
    h, c = int(instructions_hello), int(instructions_cyclora)
    print("\nInstructions, exec to first frame (callgrind)")
    print(f"{'hello':10}{h:>16,}")
    print(f"{'cyclora':10}{c:>16,}")
    print(f"cyclora / hello: {c / h:.2f}")
sys.exit(1 if failed else 0)
EOF

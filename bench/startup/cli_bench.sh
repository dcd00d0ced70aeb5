#!/usr/bin/env bash
# What `cyclora-cli day` costs a script: the CPU time (user + system) of the whole process, exec
# to exit, next to /bin/true and a Qt Core hello-world started the same way, interleaved so that
# a busy machine shows in all three. A manual tool: timings do not belong in CTest.
set -euo pipefail

usage() {
    cat <<'EOF'
Usage: cli_bench.sh [options]
  --runs N          runs of each program (default 300)
  --build DIR       build tree to take cyclora-cli from (default: <source>/build)
  --cli PATH        the cyclora-cli binary (default: DIR/src/cli/cyclora-cli)
  --hello PATH      the Qt Core hello-world (default: DIR/bench/startup/hello_core)
  --max-ms X        exit 1 when the median CPU time of cyclora-cli exceeds X ms
EOF
}

die() {
    echo "cli_bench: $*" >&2
    exit 2
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build="$source_dir/build"
runs=300
cli=""
hello=""
max_ms=""

while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    --cli) cli=${2:?}; shift 2 ;;
    --hello) hello=${2:?}; shift 2 ;;
    --max-ms) max_ms=${2:?}; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done

[[ $runs =~ ^[1-9][0-9]*$ ]] || die "--runs wants a positive number"
cli=${cli:-$build/src/cli/cyclora-cli}
hello=${hello:-$build/bench/startup/hello_core}
for file in "$cli" "$hello"; do
    [ -x "$file" ] || die "$file is missing; build the targets cyclora-cli and hello_core"
done
command -v python3 >/dev/null || die "python3 is needed"

# A settings folder of its own, so that nothing of the user's is read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 - "$runs" "$cli" "$hello" "$scratch" "$max_ms" <<'PY'
import os
import statistics
import sys

runs, cli, hello, scratch, max_ms = int(sys.argv[1]), *sys.argv[2:6]
env = dict(os.environ, HOME=scratch, XDG_CONFIG_HOME=scratch, XDG_DATA_HOME=scratch,
           XDG_STATE_HOME=scratch, XDG_CACHE_HOME=scratch, LC_ALL="C.UTF-8")
programs = {
    "/bin/true": ["/bin/true"],
    "Qt Core hello": [hello],
    "cyclora-cli day": [cli, "day", "--birth", "07.03.1970", "--date", "13.12.2026"],
}
devnull = os.open(os.devnull, os.O_WRONLY)


def cpu_ms(argv):
    # Spawned, not forked: a forked child would be charged for leaving this interpreter's memory.
    pid = os.posix_spawn(argv[0], argv, env, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status, usage = os.wait4(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"cli_bench: {' '.join(argv)} failed")
    return (usage.ru_utime + usage.ru_stime) * 1000


times = {name: [] for name in programs}
for name, argv in programs.items():  # one run each to warm the page cache
    cpu_ms(argv)
for _ in range(runs):
    for name, argv in programs.items():
        times[name].append(cpu_ms(argv))

print(f"{runs} runs each, interleaved\n")
print("CPU time, exec to exit (ms)")
print(f"{'':16} {'min':>6} {'median':>9} {'max':>9}")
for name, values in times.items():
    print(f"{name:16} {min(values):6.2f} {statistics.median(values):9.2f} {max(values):9.2f}")
median = statistics.median(times["cyclora-cli day"])
if max_ms and median > float(max_ms):
    print(f"\nmedian {median:.2f} ms is over {max_ms} ms")
    sys.exit(1)
PY

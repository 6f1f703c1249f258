#!/usr/bin/env bash
# Start-up time to the first painted frame, resident memory and CPU use over 10 s of the table
# window (idle, and with the idle lights running) beside a minimal Qt Widgets window built the
# same way. Runs under Xvfb when no display is set.
#
#   scripts/bench_window.sh [BUILD_DIR]      (default: build)
set -euo pipefail
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
game=$build/app/quiranda
minimal=$build/src/ui/widgets/minimal-window
for exe in "$game" "$minimal"; do
  [ -x "$exe" ] || { echo "missing $exe; build first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)
runs=${QUIRANDA_BENCH_RUNS:-5}

# Starts the program and waits for its first frame; leaves the milliseconds from exec in $ms and
# the process id in $pid.
start() {
  local out=$work/out.$RANDOM
  local t0
  t0=$(date +%s%N)
  "$@" --bench-first-frame >"$out" 2>/dev/null &
  pid=$!
  local line=""
  for _ in $(seq 1 200); do
    line=$(grep -m1 first-frame-epoch-ns "$out" || true)
    [ -n "$line" ] && break
    sleep 0.05
  done
  [ -n "$line" ] || { echo "no first frame from $1" >&2; kill "$pid"; exit 1; }
  ms=$(( (${line##* } - t0) / 1000000 ))
}

cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$1/stat"
}

measure() {
  local label=$1
  shift
  local times=()
  for _ in $(seq 1 "$runs"); do
    start "$@"
    times+=("$ms")
    kill "$pid"; wait "$pid" 2>/dev/null || true
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  start "$@"
  sleep 2
  local before after
  before=$(cpu_ticks "$pid")
  sleep 10
  after=$(cpu_ticks "$pid")
  local rss
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  printf '%-28s %8s ms %10.1f MiB %8.2f %%\n' "$label" "$median" "$(echo "$rss / 1024" | bc -l)" \
    "$(echo "($after - $before) * 100 / $ticks / 10" | bc -l)"
}

printf '%-28s %11s %14s %10s\n' "program" "first frame" "resident" "CPU (10 s)"
measure "minimal Qt widgets window" "$minimal"
measure "quiranda, idle (no lights)" "$game" --settings "$work/q.INI" --bench-idle
measure "quiranda, lights running" "$game" --settings "$work/q.INI"

#!/usr/bin/env bash
# Start-up time to the first painted frame, resident memory, CPU use and wakeups over 10 s of the
# table window (idle, with the idle lights running, and at rest in a live hand waiting for the
# opponent) beside a minimal Qt Widgets window (a main window with 20 labels) built the same
# way, and the ratio of each figure to the minimal window's. Runs under Xvfb when no display is
# set. Wakeups are the process's context switches, all threads, per second.
#
#   scripts/bench_window.sh [BUILD_DIR]      (default: build)
set -euo pipefail
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
game=$build/app/quiranda
minimal=$build/src/ui/widgets/minimal-window
peer=$build/bench/hand-peer
for exe in "$game" "$minimal" "$peer"; do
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
  frame_cpu=$(( $(grep -m1 first-frame-cpu-us "$out" | cut -d' ' -f2) / 1000 ))
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$1/stat"
}

switches() {
  cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'
}

# CPU per cent of one core and wakeups per second of process $1 over 10 s, into $cpu and $wakes.
at_rest() {
  local t0 t1 s0 s1
  t0=$(cpu_ticks "$1"); s0=$(switches "$1")
  sleep 10
  t1=$(cpu_ticks "$1"); s1=$(switches "$1")
  cpu=$(echo "($t1 - $t0) * 100 / $ticks / 10" | bc -l)
  wakes=$(echo "($s1 - $s0) / 10" | bc -l)
}

# One row: label, first frame ms, processor ms to it, resident KiB, CPU %, wakeups/s; each
# followed by its ratio to the first row's.
ref=()
ratio() {
  if [ "$1" = "-" ] || [ "$2" = "-" ]; then echo "-"; return; fi
  echo "$1 $2" | awk '{ if ($2 + 0 == 0) print "-"; else printf "%.2f", $1 / $2 }'
}
row() {
  [ ${#ref[@]} -eq 0 ] && ref=("$2" "$3" "$4" "$5")
  printf '%-28s %5s ms %5s %5s ms %5s %6.1f MiB %5s %6.2f %% %5s %6.1f /s\n' "$1" \
    "$2" "$(ratio "$2" "${ref[0]}")" "$3" "$(ratio "$3" "${ref[1]}")" \
    "$(echo "$4 / 1024" | bc -l)" "$(ratio "$4" "${ref[2]}")" "$5" "$(ratio "$5" "${ref[3]}")" "$6"
}

# Start-up times of every program, taken in turns (one start-up of each, then the next round), so
# a shared machine that speeds up or slows down mid-run affects every row alike; the medians go
# into times_<n> and cpus_<n> for program number n.
programs=()
startups() {
  local n
  for _ in $(seq 1 "$runs"); do
    for n in "${!programs[@]}"; do
      # shellcheck disable=SC2086
      start ${programs[$n]}
      local -n times=times_$n cpus=cpus_$n
      times+=("$ms")
      cpus+=("$frame_cpu")
      unset -n times cpus
      kill "$pid"; wait "$pid" 2>/dev/null || true
    done
  done
}

# One row for program number $2 (labelled $1): its start-up medians, then its resident memory, CPU
# and wakeups over 10 s of rest.
measure() {
  local label=$1 n=$2
  # shellcheck disable=SC2086
  start ${programs[$n]}
  sleep 2
  at_rest "$pid"
  local rss
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  local -n times=times_$n cpus=cpus_$n
  row "$label" "$(median "${times[@]}")" "$(median "${cpus[@]}")" "$rss" "$cpu" "$wakes"
}

# The table in a live hand: it has played its first card and waits for the peer, which never
# plays. Start-up is the same as the idle row's, so only the rest figures are taken here, after
# the chat edit's caret has stopped blinking (10 s without input, as on the usual desktops).
measure_hand() {
  local port=$((20000 + RANDOM % 20000))
  start "$game" --settings "$work/h.INI" --bench-serve "$port"
  local game_pid=$pid
  "$peer" "$port" >"$work/peer.out" 2>/dev/null &
  local peer_pid=$!
  for _ in $(seq 1 100); do
    grep -q in-hand "$work/peer.out" && break
    sleep 0.1
  done
  grep -q in-hand "$work/peer.out" || { echo "the hand did not start" >&2; exit 1; }
  sleep 11
  at_rest "$game_pid"
  local rss
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$game_pid/status")
  kill "$peer_pid" "$game_pid"; wait "$peer_pid" "$game_pid" 2>/dev/null || true
  row "quiranda, at rest in a hand" "-" "-" "$rss" "$cpu" "$wakes"
}

printf '%-28s %8s %5s %8s %5s %10s %5s %8s %5s %9s\n' "program" "1st frame" "ratio" \
  "its CPU" "ratio" "resident" "ratio" "CPU 10 s" "ratio" "wakeups"
programs=("$minimal" "$minimal --empty" "$game --settings $work/q.INI --bench-idle"
          "$game --settings $work/l.INI")
times_0=(); times_1=(); times_2=(); times_3=(); cpus_0=(); cpus_1=(); cpus_2=(); cpus_3=()
startups
measure "minimal window (20 labels)" 0
measure "empty window (no text)" 1
measure "quiranda, idle (no lights)" 2
measure "quiranda, lights running" 3
measure_hand
echo "ratios are to the minimal window; 1st frame: wall clock from exec; its CPU: processor"
echo "time of all threads until then; CPU 10 s: per cent of one core; $runs start-ups per median,"
echo "taken in turns with the other programs"

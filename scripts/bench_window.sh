#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the first painted frame, resident memory, CPU use and wakeups over 10 s of the
# table window (idle, with the idle lights running, shown, without the focus, minimised and
# wholly covered, at rest in a live hand waiting for the opponent, and in practice with its
# computer opponent beside it), and its memory after 200 and after 10,000 hands, beside a minimal
# Qt Widgets window (a main window with 20 labels) built the same way, and the ratio of each
# figure to the minimal window's. Wakeups are the process's context switches, all threads, per
# second; CPU is the time its threads ran (from the scheduler's nanoseconds).
#
# It runs under its own Xvfb when no display is set, started with -noreset: a server that resets
# whenever its last client goes would make every start-up pay for the reset. The first frame is
# taken twice: as the program reports it, and as the X server sees it (bench/first-damage, which
# stays connected for the whole run).
#
#   scripts/bench_window.sh [BUILD_DIR]      (default: build)
#
# QUIRANDA_BENCH_HANDS="200 10000" sets the lengths of the long sessions.
set -euo pipefail
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build"
fi
game=$build/app/quiranda
# The window at its design size (a first start would pick the zoom for the screen); another
# zoom with QUIRANDA_BENCH_ZOOM=FACTOR.
zoom=${QUIRANDA_BENCH_ZOOM:-1}
minimal=$build/src/ui/widgets/minimal-window
peer=$build/bench/hand-peer
damage=$build/bench/first-damage
sight=$build/bench/window-sight
for exe in "$game" "$minimal" "$peer" "$game-bot"; do
  [ -x "$exe" ] || { echo "missing $exe; build first" >&2; exit 1; }
done
work=$(mktemp -d)
watcher=""
trap '[ -n "$watcher" ] && kill "$watcher" 2>/dev/null; rm -rf "$work"' EXIT
runs=${QUIRANDA_BENCH_RUNS:-25}

damages=$work/damage.out
if [ -x "$damage" ]; then
  "$damage" >"$damages" 2>/dev/null &
  watcher=$!
  for _ in $(seq 1 100); do grep -q ready "$damages" 2>/dev/null && break; sleep 0.02; done
else
  echo "(bench/first-damage was not built: no X damage figures; install libxdamage-dev)"
  : >"$damages"
fi

# Starts the program and waits for its first frame; leaves the milliseconds from exec in $ms (as
# the program reports it) and $xms (the X server's first drawing of the window titled like $title,
# "-" when none was seen), the process id in $pid and its standard output's file in $out_file.
title=""
start() {
  local out=$work/out.$RANDOM
  out_file=$out
  local t0 seen
  seen=$(wc -l <"$damages")
  t0=$(date +%s%N)
  "$@" --bench-first-frame >"$out" 2>/dev/null &
  pid=$!
  local line=""
  for _ in $(seq 1 400); do
    line=$(grep -m1 first-frame-epoch-ns "$out" || true)
    [ -n "$line" ] && break
    sleep 0.02
  done
  [ -n "$line" ] || { echo "no first frame from $1" >&2; kill "$pid"; exit 1; }
  ms=$(( (${line##* } - t0) / 1000000 ))
  frame_cpu=$(( $(grep -m1 first-frame-cpu-us "$out" | cut -d' ' -f2) / 1000 ))
  # Read at once, while the program has not done much more than its first frame.
  frame_switches=$(switches "$pid" 2>/dev/null || echo 0)
  frame_threads=$(find "/proc/$pid/task" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l || echo 0)
  xms="-"
  [ -n "$watcher" ] || return 0
  local drawn=""
  for _ in $(seq 1 100); do
    drawn=$(tail -n +$((seen + 1)) "$damages" | awk -v t="$title" '$5 ~ t {print $2; exit}')
    [ -n "$drawn" ] && break
    sleep 0.02
  done
  [ -n "$drawn" ] && xms=$(( (drawn - t0) / 1000000 ))
  return 0
}

# Waits up to $3 tenths of a second for the line $1 in the file $2; else says $4 and ends.
await_line() {
  for _ in $(seq 1 "$3"); do
    grep -q "$1" "$2" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "$4" >&2
  exit 1
}

# Stops the program and lets the X server see its windows go before the next one starts.
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  sleep 0.1
}

median() { quantile 0.5 "$@"; }
# The value below which a share $1 of the others lie (nearest rank).
quantile() {
  local q=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v q="$q" '{a[NR]=$1} END {
    i = int(q * NR + 0.999999); if (i < 1) i = 1; if (i > NR) i = NR; print a[i] }'
}
# "median (p25-p75)"
spread() { echo "$(median "$@") ($(quantile 0.25 "$@")-$(quantile 0.75 "$@"))"; }

switches() {
  cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'
}

# Nanoseconds on a processor of all the threads of process $1 (the clock ticks of /proc/PID/stat
# count in hundredths of a second, too coarse for a tenth of a per cent). Printed as a float:
# awk's %d stops at 2^31, about two seconds.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat | awk '{n += $1} END {printf "%.0f\n", n}'
}

# CPU per cent of one core and wakeups per second of process $1 over 10 s, into $cpu and $wakes.
at_rest() {
  local t0 t1 s0 s1
  t0=$(cpu_ns "$1"); s0=$(switches "$1")
  sleep 10
  t1=$(cpu_ns "$1"); s1=$(switches "$1")
  cpu=$(echo "($t1 - $t0) / 10000000 / 10" | bc -l)
  wakes=$(echo "($s1 - $s0) / 10" | bc -l)
}

# Start-up rows. The programs start in turns (one start-up of each, then the next round), so a
# shared machine that speeds up or slows down mid-run affects every program alike; each round's
# figure is also divided by the minimal window's of the same round, and those ratios summed up.
programs=() titles=()
startups() {
  local n r
  for r in $(seq 1 "$runs"); do
    for n in "${!programs[@]}"; do
      title=${titles[$n]}
      # shellcheck disable=SC2086
      start ${programs[$n]}
      stop "$pid"
      local -n times=times_$n cpus=cpus_$n xtimes=xtimes_$n sws=sws_$n ths=ths_$n
      times[$r]=$ms cpus[$r]=$frame_cpu xtimes[$r]=$xms sws[$r]=$frame_switches
      ths[$r]=$frame_threads
      unset -n times cpus xtimes sws ths
    done
  done
}
ratios_of() {  # ratios_of N ARRAY: the per-round ratios of program N's ARRAY to program 0's
  local -n mine=${2}_$1 base=${2}_0
  local r
  for r in "${!mine[@]}"; do
    [ "${mine[$r]}" = "-" ] || [ "${base[$r]}" = "-" ] && continue
    awk -v a="${mine[$r]}" -v b="${base[$r]}" 'BEGIN { if (b > 0) printf "%.3f\n", a / b }'
  done
}
startup_row() {
  local label=$1 n=$2
  local -n times=times_$n cpus=cpus_$n xtimes=xtimes_$n
  local xs=() r
  for r in "${!xtimes[@]}"; do [ "${xtimes[$r]}" = "-" ] || xs+=("${xtimes[$r]}"); done
  local xcol="-" xratio="-"
  if [ ${#xs[@]} -gt 0 ]; then
    xcol=$(spread "${xs[@]}")
    mapfile -t xr < <(ratios_of "$n" xtimes)
    [ ${#xr[@]} -gt 0 ] && xratio="$(median "${xr[@]}") / $(quantile 0.75 "${xr[@]}")"
  fi
  mapfile -t tr < <(ratios_of "$n" times)
  mapfile -t cr < <(ratios_of "$n" cpus)
  printf '%-28s %-16s %-14s %-16s %-14s %-14s %s\n' "$label" "$(spread "${times[@]}")" \
    "$(median "${tr[@]}") / $(quantile 0.75 "${tr[@]}")" "$xcol" "$xratio" \
    "$(spread "${cpus[@]}")" "$(median "${cr[@]}")"
}

# Rest rows: resident memory (and its ratio to the minimal window's), CPU and wakeups.
ref_rss=""
rest_row() {
  local label=$1 rss=$2 cpu_=$3 wakes_=$4
  [ -z "$ref_rss" ] && ref_rss=$rss
  printf '%-34s %7.1f MiB %5s %8.2f %% %8.1f /s\n' "$label" "$(echo "$rss / 1024" | bc -l)" \
    "$(awk -v a="$rss" -v b="$ref_rss" 'BEGIN { printf "%.2f", a / b }')" "$cpu_" "$wakes_"
}
rss_of() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# A program at rest for 10 s after 2 s to settle.
measure() {
  local label=$1 n=$2
  title=${titles[$n]}
  # shellcheck disable=SC2086
  start ${programs[$n]}
  sleep 2
  at_rest "$pid"
  local rss
  rss=$(rss_of "$pid")
  stop "$pid"
  rest_row "$label" "$rss" "$cpu" "$wakes"
}

# The table in a live hand: it has played its first card and waits for the peer, which never
# plays. The rest figures are taken after the chat edit's caret has stopped blinking (10 s
# without input, as on the usual desktops).
measure_hand() {
  local port=$((20000 + RANDOM % 20000))
  title=QUIRANDA
  start "$game" --zoom "$zoom" --settings "$work/h.INI" --bench-serve "$port"
  local game_pid=$pid
  "$peer" "$port" >"$work/peer.out" 2>/dev/null &
  local peer_pid=$!
  await_line in-hand "$work/peer.out" 100 "the hand did not start"
  sleep 11
  at_rest "$game_pid"
  local rss
  rss=$(rss_of "$game_pid")
  stop "$peer_pid"
  stop "$game_pid"
  rest_row "quiranda, at rest in a hand" "$rss" "$cpu" "$wakes"
}

# Practice: the window and its computer opponent (a child process) in a match, waiting for the
# player, who does nothing. Both programs' figures, and the pair's.
measure_practice() {
  title=QUIRANDA
  start "$game" --zoom "$zoom" --settings "$work/p.INI" --practice --level 2
  local game_pid=$pid bot_pid=""
  for _ in $(seq 1 100); do
    bot_pid=$(pgrep -P "$game_pid" -f quiranda-bot || true)
    [ -n "$bot_pid" ] && break
    sleep 0.1
  done
  [ -n "$bot_pid" ] || { echo "practice started no opponent" >&2; exit 1; }
  sleep 11
  local t0 t1 b0 b1 s0 s1 c0 c1
  t0=$(cpu_ns "$game_pid"); b0=$(cpu_ns "$bot_pid")
  s0=$(switches "$game_pid"); c0=$(switches "$bot_pid")
  sleep 10
  t1=$(cpu_ns "$game_pid"); b1=$(cpu_ns "$bot_pid")
  s1=$(switches "$game_pid"); c1=$(switches "$bot_pid")
  local wrss brss
  wrss=$(rss_of "$game_pid"); brss=$(rss_of "$bot_pid")
  stop "$game_pid"
  pct() { echo "($2 - $1) / 10000000 / 10" | bc -l; }
  per() { echo "($2 - $1) / 10" | bc -l; }
  rest_row "practice: the window" "$wrss" "$(pct "$t0" "$t1")" "$(per "$s0" "$s1")"
  rest_row "practice: its opponent (bot)" "$brss" "$(pct "$b0" "$b1")" "$(per "$c0" "$c1")"
  rest_row "practice: the pair" "$((wrss + brss))" "$(pct $((t0 + b0)) $((t1 + b1)))" \
    "$(per $((s0 + c0)) $((s1 + c1)))"
}

# The idle lights running in a window nobody sees, after 12 s (the chat edit's caret has stopped
# blinking): shown and focused, then without the focus, minimised (unmapped and iconic, as a
# window manager does), and, restored with the focus, wholly under another window and uncovered.
measure_unseen() {
  if [ ! -x "$sight" ]; then
    echo "(bench/window-sight was not built: no rows of the window out of sight)"
    return 0
  fi
  title=QUIRANDA
  start "$game" --zoom "$zoom" --settings "$work/u.INI"
  local game_pid=$pid rss cover
  sleep 12
  at_rest "$game_pid"
  rest_row "lights, shown (caret at rest)" "$(rss_of "$game_pid")" "$cpu" "$wakes"
  "$sight" unfocus "$game_pid" >/dev/null
  sleep 1
  at_rest "$game_pid"
  rest_row "lights, without the focus" "$(rss_of "$game_pid")" "$cpu" "$wakes"
  "$sight" minimise "$game_pid" >/dev/null
  sleep 1
  at_rest "$game_pid"
  rest_row "lights, minimised" "$(rss_of "$game_pid")" "$cpu" "$wakes"
  "$sight" restore "$game_pid" >/dev/null
  # The focus it takes back makes the caret blink again for 10 s.
  sleep 11
  "$sight" cover "$game_pid" >"$work/cover.out" &
  cover=$!
  await_line done "$work/cover.out" 50 "the cover did not come"
  sleep 1
  at_rest "$game_pid"
  rest_row "lights, wholly covered" "$(rss_of "$game_pid")" "$cpu" "$wakes"
  stop "$cover"
  sleep 1
  at_rest "$game_pid"
  rss=$(rss_of "$game_pid")
  stop "$game_pid"
  rest_row "lights, uncovered again" "$rss" "$cpu" "$wakes"
}

# A long session: the computer plays the window's side against the practice opponent for $1
# hands (as fast as both can), then the window rests; its memory is what such a session leaves.
measure_hands() {
  local hands=$1
  title=QUIRANDA
  start "$game" --zoom "$zoom" --settings "$work/a.INI" --practice --level 1 --bench-autoplay "$hands"
  local game_pid=$pid
  await_line autoplay-done "$out_file" $((600 + hands * 2)) "the autoplay did not finish"
  sleep 2
  at_rest "$game_pid"
  local rss
  rss=$(rss_of "$game_pid")
  stop "$game_pid"
  rest_row "quiranda, after $hands hands" "$rss" "$cpu" "$wakes"
  after_hands[$hands]=$rss
}

programs=("$minimal" "$minimal --empty" "$game --zoom $zoom --settings $work/q.INI --bench-idle"
          "$game --zoom $zoom --settings $work/l.INI")
titles=(minimal minimal QUIRANDA QUIRANDA)
labels=("minimal window (20 labels)" "empty window (no text)" "quiranda, idle (no lights)"
        "quiranda, lights running")
for n in "${!programs[@]}"; do
  declare -a "times_$n=()" "cpus_$n=()" "xtimes_$n=()" "sws_$n=()" "ths_$n=()"
done
startups
echo "start-up to the first painted frame, $runs start-ups of each program taken in turns:"
printf '%-28s %-16s %-14s %-16s %-14s %-14s %s\n' "program" "reported ms" "ratio" \
  "X server ms" "ratio" "its CPU ms" "ratio"
for n in "${!programs[@]}"; do startup_row "${labels[$n]}" "$n"; done
echo "  ms: median (25th-75th percentile), wall clock from exec; reported: the program's own"
echo "  report of its first painted frame; X server: the first drawing of the window as the X"
echo "  server saw it; ratio: median / 75th percentile of the round-by-round ratio to the minimal"
echo "  window; its CPU: processor time of all threads until the reported frame"
echo
echo "threads and context switches at the first frame (medians):"
printf '%-28s %8s %10s\n' "program" "threads" "switches"
for n in "${!programs[@]}"; do
  declare -n sws=sws_$n ths=ths_$n
  printf '%-28s %8s %10s\n' "${labels[$n]}" "$(median "${ths[@]}")" "$(median "${sws[@]}")"
  unset -n sws ths
done
echo "  threads: alive when the frame is reported; switches: context switches of all threads"
handoffs=$build/bench/libpool-handoffs.so
if [ -f "$handoffs" ]; then
  for n in 2 3; do
    title=${titles[$n]}
    # shellcheck disable=SC2086
    POOL_HANDOFFS_OUT=$work/handoffs LD_PRELOAD=$handoffs start ${programs[$n]}
    stop "$pid"
    echo "  jobs handed to Qt's thread pool to the first frame, ${labels[$n]}:" \
      "$(awk '/^handoffs/ {print $2}' "$work/handoffs" 2>/dev/null || echo "-")"
  done
fi
echo
echo "at rest, 10 s each:"
printf '%-34s %11s %5s %10s %11s\n' "program" "resident" "ratio" "CPU" "wakeups"
measure "minimal window (20 labels)" 0
measure "empty window (no text)" 1
measure "quiranda, idle (no lights)" 2
measure "quiranda, lights running" 3
measure_unseen
measure_hand
measure_practice
declare -A after_hands=()
sessions=(${QUIRANDA_BENCH_HANDS:-200 10000})
for hands in "${sessions[@]}"; do measure_hands "$hands"; done
echo "  ratio: resident memory to the minimal window's; CPU: per cent of one core"
if [ ${#sessions[@]} -ge 2 ]; then
  first=${sessions[0]} last=${sessions[-1]}
  printf '  growth from hand %s to hand %s: %.2f MiB\n' "$first" "$last" \
    "$(echo "(${after_hands[$last]} - ${after_hands[$first]}) / 1024" | bc -l)"
fi
echo "  load: $(cut -d' ' -f1-3 /proc/loadavg)"

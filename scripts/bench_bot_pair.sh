#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Matches between two quiranda-bot processes over loopback TCP, both with --fast: matches per
# second, stalls, and the resident memory of both programs early in the run and at its end. A pair
# that plays no match for QUIRANDA_STALL_SECONDS is a stall: both are
# stopped, the last frames of each are printed with what they look like, and a new pair plays
# the matches that are left. The matches per second leave out the time spent noticing stalls.
#
#   scripts/bench_bot_pair.sh [BUILD_DIR] [MATCHES]      (defaults: build, 1000)
#
# Environment: QUIRANDA_STALL_SECONDS (default 10), QUIRANDA_BENCH_LEVELS "SERVER CLIENT"
# (default "2 2"), QUIRANDA_BENCH_SEED (a first seed: pair n plays seeds from it, so a run
# repeats), QUIRANDA_BENCH_KEEP (a folder that keeps every pair's verbose logs).
set -euo pipefail
build=$(realpath "${1:-build}")
matches=${2:-1000}
bot=$build/app/quiranda-bot
[ -x "$bot" ] || { echo "missing $bot; build first" >&2; exit 1; }
stallSeconds=${QUIRANDA_STALL_SECONDS:-10}
read -r serverLevel clientLevel <<<"${QUIRANDA_BENCH_LEVELS:-2 2}"
work=$(mktemp -d)
server_pid="" client_pid=""
stop_pair() {
  for p in $client_pid $server_pid; do kill "$p" 2>/dev/null || true; done
  for p in $client_pid $server_pid; do wait "$p" 2>/dev/null || true; done
  server_pid="" client_pid=""
}
trap 'stop_pair; rm -rf "$work"' EXIT

now_ns() { date +%s%N; }
matches_in() { grep -c '^match ' "$1" 2>/dev/null || true; }
rss_of() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

# Resident memory of the first pair: taken once the first matches are over (the caches of a match
# are full by then), and again as late as possible before its client ends.
rssEarly="" rssLate="" rssEarlyAt=0 rssLateAt=0

# What a stalled pair looks like. The known one: earlier in the match the server player called,
# the client player raised and the server player refused; the server's call then stays pending,
# so the client player's next call is not taken and the client waits for an answer that never
# comes.
diagnose() {
  local s=$1 c=$2 match
  # The server's frames since the match began (the flag goes only with a new match).
  match=$(awk '/^> \*NEW\*$/ { m = "" } /^[<>] \*/ { m = m $0 "\n" } END { printf "%s", m }' "$s")
  if grep -A1 -F '< *TR:TRUCO*' <<<"$match" | grep -qF '> *TR:NAO*'; then
    echo "  looks like: a refused raise left the server's call pending (truco.cpp)"
  else
    echo "  looks like: something else"
  fi
  echo "  server's last frames:"; grep -E '^[<>] \*' "$s" | tail -8 | sed 's/^/    /'
  echo "  client's last frames:"; grep -E '^[<>] \*' "$c" | tail -8 | sed 's/^/    /'
}

played=0 stalls=0 pairs=0 stallNs=0
start=$(now_ns)
while [ "$played" -lt "$matches" ]; do
  pairs=$((pairs + 1))
  left=$((matches - played))
  seedArgs=()
  if [ -n "${QUIRANDA_BENCH_SEED:-}" ]; then
    seedArgs=(--seed $((QUIRANDA_BENCH_SEED + 2 * pairs)))
  fi
  sout=$work/server.out serr=$work/server.err cout=$work/client.out cerr=$work/client.err
  "$bot" --listen 0 --fast --verbose --level "$serverLevel" --name SERVO "${seedArgs[@]}" \
    >"$sout" 2>"$serr" </dev/null &
  server_pid=$!
  port=""
  for _ in $(seq 1 200); do
    port=$(sed -n 's/^listening on \([0-9]*\)$/\1/p' "$sout")
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "the server bot did not listen" >&2; exit 1; }
  [ -n "${QUIRANDA_BENCH_SEED:-}" ] && seedArgs=(--seed $((QUIRANDA_BENCH_SEED + 2 * pairs + 1)))
  "$bot" --connect "127.0.0.1:$port" --fast --verbose --level "$clientLevel" --matches "$left" \
    "${seedArgs[@]}" >"$cout" 2>"$cerr" </dev/null &
  client_pid=$!

  seen=0 lastProgress=$(now_ns) stalled=0
  while kill -0 "$client_pid" 2>/dev/null; do
    sleep 0.1
    n=$(matches_in "$cout")
    if [ "$pairs" -eq 1 ] && [ "$n" -ne "$seen" ]; then
      sample="$(rss_of "$server_pid") $(rss_of "$client_pid")"
      if [ -z "$rssEarly" ] && [ "$n" -ge $(( matches < 1000 ? (matches + 9) / 10 : 100 )) ]; then
        rssEarly=$sample rssEarlyAt=$n
      elif [ -n "$rssEarly" ] && [ "$(wc -w <<<"$sample")" -eq 2 ]; then
        rssLate=$sample rssLateAt=$n
      fi
    fi
    if [ "$n" -ne "$seen" ]; then
      seen=$n lastProgress=$(now_ns)
    elif [ $(($(now_ns) - lastProgress)) -gt $((stallSeconds * 1000000000)) ]; then
      stalled=1
      break
    fi
  done
  n=$(matches_in "$cout")
  played=$((played + n))
  if [ "$stalled" -eq 1 ]; then
    stalls=$((stalls + 1))
    stallNs=$((stallNs + $(now_ns) - lastProgress))
    echo "stall $stalls: pair $pairs stopped after $n matches (${played} in all)"
    diagnose "$serr" "$cerr"
  fi
  stop_pair
  if [ -n "${QUIRANDA_BENCH_KEEP:-}" ]; then
    mkdir -p "$QUIRANDA_BENCH_KEEP"
    for f in server.err client.err; do cp "$work/$f" "$QUIRANDA_BENCH_KEEP/pair$pairs.$f"; done
  fi
  if [ "$stalled" -eq 0 ] && [ "$n" -lt "$left" ]; then
    echo "pair $pairs ended after $n of $left matches:"; tail -3 "$cerr" | sed 's/^/  /'
    [ "$n" -eq 0 ] && exit 1
  fi
done
end=$(now_ns)
seconds=$(awk -v ns=$((end - start - stallNs)) 'BEGIN { printf "%.2f", ns / 1e9 }')
rate=$(awk -v m="$played" -v ns=$((end - start - stallNs)) 'BEGIN { printf "%.1f", m * 1e9 / ns }')
echo "levels $serverLevel (server) and $clientLevel (client): $played matches in $pairs pair(s)," \
  "$seconds s of play, $rate matches/s, $stalls stall(s)"
if [ -n "$rssEarly" ] && [ -n "$rssLate" ]; then
  read -r se ce <<<"$rssEarly"
  read -r sl cl <<<"$rssLate"
  echo "resident: server $se -> $sl KiB, client $ce -> $cl KiB, from match $rssEarlyAt to" \
    "match $rssLateAt ($(awk -v a="$se" -v b="$sl" -v c="$ce" -v d="$cl" -v m=$((rssLateAt - rssEarlyAt)) \
    'BEGIN { printf "%+.2f and %+.2f KiB per match", (b - a) / m, (d - c) / m }'))"
fi

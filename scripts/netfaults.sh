#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays matches across a bad network made on this machine: network namespaces joined by a bridge,
# one player's link through a VDE wire that delays its packets, and nftables rules that lose
# packets or cut the link for a while. Two quiranda-bot programs play directly and through a
# quiranda-relay on a third namespace, and one window (offscreen) plays a bot across the
# delayed link. Everything the script makes it removes again, also on failure or Ctrl-C.
#
#   sudo scripts/netfaults.sh [--short] [--build DIR] [--logs DIR] [CASE...]
#
# CASE is any of: delay loss partition rejoin long-partition relay-restart window (default: all).
# --short plays fewer matches and shorter partitions (about seven minutes, for ./test).
# Exit status 0 when every case that ran passed, 1 when one failed, 2 for bad arguments or a
# machine that cannot make the rig (not root, no tools).
#
#   host a (10.77.0.1, the client side; the window) -- tap -- vde_switch
#                          wirefilter (the delay)
#   bridge namespace: vde_switch -- tap -- br0 -- veth -- host b (10.77.0.2 and .4, the server side)
#                                            `--- veth -- host r (10.77.0.3, the meeting server)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
short=false
logs=""
cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=true ;;
    --build) build=$(cd "$2" && pwd); shift ;;
    --logs) logs=$2; shift ;;
    delay|loss|partition|rejoin|long-partition|relay-restart|window) cases+=("$1") ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "netfaults: unknown argument \"$1\"" >&2; exit 2 ;;
  esac
  shift
done
[ ${#cases[@]} -eq 0 ] && cases=(delay loss partition rejoin long-partition relay-restart window)

bot="$build/app/quiranda-bot"
relay="$build/app/quiranda-relay"
window="$build/app/quiranda"
[ "$(id -u)" -eq 0 ] || { echo "netfaults: run as root (network namespaces)" >&2; exit 2; }
for tool in ip nft vde_switch wirefilter; do
  command -v "$tool" >/dev/null || { echo "netfaults: $tool is missing (iproute2, nftables, vde2)" >&2; exit 2; }
done
for program in "$bot" "$relay" "$window"; do
  [ -x "$program" ] || { echo "netfaults: $program is not built" >&2; exit 2; }
done

# The sizes of each case: the full rig and the short form.
if $short; then
  matches=2; window_hands=4; partition_s=20; rejoin_partition_s=45; long_partition_s=90; stand_in_s=10
else
  matches=20; window_hands=24; partition_s=20; rejoin_partition_s=45; long_partition_s=180; stand_in_s=60
fi
export QT_QPA_PLATFORM=offscreen
delay="150+50U"  # milliseconds each way, spread evenly over 100 to 200
loss_percent=3

work=$(mktemp -d /tmp/netfaults.XXXXXX)
[ -n "$logs" ] || logs="$work/logs"
mkdir -p "$logs"
id=$$
ns_a="qnf$id-a" ns_b="qnf$id-b" ns_r="qnf$id-r" ns_br="qnf$id-br"
addr_a=10.77.0.1 addr_b=10.77.0.2 addr_r=10.77.0.3
# Host b's second address: a pair that calls it can be cut while another pair on host b plays on.
addr_b2=10.77.0.4
pids=()

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for f in "$work"/*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true; done
  # Whatever a namespace still runs goes with it.
  for ns in "$ns_a" "$ns_b" "$ns_r" "$ns_br"; do
    for p in $(ip netns pids "$ns" 2>/dev/null); do kill -9 "$p" 2>/dev/null || true; done
    ip netns del "$ns" 2>/dev/null || true
  done
  if [ "$logs" != "$work/logs" ] || [ $status -eq 0 ]; then rm -rf "$work"; fi
  [ $status -ne 0 ] && echo "netfaults: logs in $logs" >&2
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

in_ns() { local ns=$1; shift; ip netns exec "$ns" "$@"; }
now() { echo "$EPOCHREALTIME"; }
# Each line a program prints, with the clock in front, so the rig can tell when things happened.
stamp() { while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done; }

make_rig() {
  for ns in "$ns_a" "$ns_b" "$ns_r" "$ns_br"; do
    ip netns add "$ns"
    ip -n "$ns" link set lo up
  done
  ip -n "$ns_br" link add br0 type bridge
  ip -n "$ns_br" link set br0 up
  local host ns addr
  for host in b r; do
    ns="qnf$id-$host"
    addr=$([ $host = b ] && echo $addr_b || echo $addr_r)
    ip -n "$ns_br" link add "p$host" type veth peer name eth0 netns "$ns"
    ip -n "$ns_br" link set "p$host" master br0 up
    ip -n "$ns" addr add "$addr/24" dev eth0
    ip -n "$ns" link set eth0 up
  done
  ip -n "$ns_b" addr add "$addr_b2/24" dev eth0
  # Host a reaches the bridge through two VDE switches, each with a tap on its own side, and a
  # wirefilter between them.
  in_ns "$ns_a" vde_switch -tap eth0 -sock "$work/a.sw" -daemon -pidfile "$work/sw-a.pid"
  in_ns "$ns_br" vde_switch -tap pa -sock "$work/br.sw" -daemon -pidfile "$work/sw-br.pid"
  # A switch that has become a daemon may not have made its tap yet.
  for _ in $(seq 100); do
    ip -n "$ns_a" link show eth0 >/dev/null 2>&1 && ip -n "$ns_br" link show pa >/dev/null 2>&1 && break
    sleep 0.1
  done
  ip -n "$ns_br" link set pa master br0 up
  ip -n "$ns_a" addr add "$addr_a/24" dev eth0
  ip -n "$ns_a" link set eth0 up
  # nftables: one table on host a whose chains the cases fill and flush.
  in_ns "$ns_a" nft -f - <<EOF
table inet fault {
  chain in { type filter hook input priority 0; policy accept; }
  chain out { type filter hook output priority 0; policy accept; }
}
EOF
}

# The wire between host a and the bridge, with this delay ("0" for none).
set_wire() {
  [ -f "$work/wire.pid" ] && kill "$(cat "$work/wire.pid")" 2>/dev/null && sleep 0.2
  rm -f "$work/wire.pid"
  local args=(-v "$work/a.sw:$work/br.sw" --daemon --pidfile "$work/wire.pid")
  [ "$1" != 0 ] && args+=(-d "$1")
  wirefilter "${args[@]}" </dev/null >/dev/null 2>&1
  # A refused call is an answer: host b is reached.
  for _ in $(seq 50); do
    case $(in_ns "$ns_a" timeout 1 bash -c "exec 3<>/dev/tcp/$addr_b/9" 2>&1) in *refused*) return 0 ;; esac
    sleep 0.1
  done
  echo "netfaults: host a does not reach host b through the wire" >&2
  return 1
}

no_faults() { in_ns "$ns_a" nft flush chain inet fault in; in_ns "$ns_a" nft flush chain inet fault out; }
lose_packets() {
  in_ns "$ns_a" nft add rule inet fault in iifname != lo numgen random mod 100 "<" "$1" counter drop
  in_ns "$ns_a" nft add rule inet fault out oifname != lo numgen random mod 100 "<" "$1" counter drop
}
# Cuts host a from one address, without a word either way (no reset, no refusal).
cut_from() {
  in_ns "$ns_a" nft add rule inet fault in ip saddr "$1" drop
  in_ns "$ns_a" nft add rule inet fault out ip daddr "$1" drop
}
heal_from() {
  local chain handle
  for chain in in out; do
    for handle in $(in_ns "$ns_a" nft -a list chain inet fault $chain | awk -v a="$1" '$0 ~ a { print $NF }'); do
      in_ns "$ns_a" nft delete rule inet fault $chain handle "$handle"
    done
  done
}

relay_port=5010
start_relay() {
  # Not through in_ns: $! must be the meeting server itself, which `ip netns exec` becomes.
  ip netns exec "$ns_r" "$relay" --listen $relay_port --threads 2 ${NETFAULTS_RELAY_ARGS:-} \
    > >(stamp >>"$logs/relay.out") 2> >(stamp >>"$logs/relay.err") &
  echo $! >"$work/relay.pid"
  for _ in $(seq 100); do
    in_ns "$ns_r" bash -c "exec 3<>/dev/tcp/127.0.0.1/$relay_port" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "netfaults: the meeting server did not start" >&2
  return 1
}
stop_relay() {
  [ -f "$work/relay.pid" ] || return 0
  kill -"${1:-TERM}" "$(cat "$work/relay.pid")" 2>/dev/null || true
  wait "$(cat "$work/relay.pid")" 2>/dev/null || true
  rm -f "$work/relay.pid"
}

# A pair of bots: NAME MODE (direct|relay) MATCHES [server options...]. The server side plays on
# host b, the client side on host a; each prints its hands and notices, stamped, into
# $logs/NAME.server and $logs/NAME.client, and its exit status into NAME.*.status.
start_pair() {
  local name=$1 mode=$2 n=$3
  shift 3
  local common=(--level 1 --matches "$n" --events --verbose)
  rm -f "$logs/$name".*
  if [ "$mode" = direct ]; then
    local port=$((5000 + ${#pids[@]}))
    run_side "$ns_b" "$name.server" "$bot" --listen "$port" --name SERVIDOR "${common[@]}" "$@"
    for _ in $(seq 100); do grep -q "listening on" "$logs/$name.server" 2>/dev/null && break; sleep 0.1; done
    start_client "$name" --connect "${server_address:-$addr_b}:$port" "${common[@]}"
  else
    start_server_in_room "$name" "${common[@]}" "$@"
    local code=""
    for _ in $(seq 200); do
      code=$(awk '$2 == "room" { print $3 }' "$logs/$name.server" 2>/dev/null)
      [ -n "$code" ] && break
      sleep 0.1
    done
    [ -n "$code" ] || { echo "netfaults: $name: no room was opened" >&2; return 1; }
    start_client "$name" --relay "$addr_r:$relay_port" --join "$code" "${common[@]}"
  fi
}
start_server_in_room() {
  local name=$1
  shift
  run_side "$ns_b" "$name.server" "$bot" --relay "$addr_r:$relay_port" --open-room --name SERVIDOR "$@"
}
start_client() {
  local name=$1
  shift
  run_side "$ns_a" "$name.client" "$bot" --name CLIENTE "$@"
}
# Runs a program in a namespace: its standard output stamped into $logs/FILE, the frames of
# --verbose (standard error) stamped into FILE.frames, the rest of standard error into FILE.err,
# and its exit status into FILE.status.
run_side() {
  local ns=$1 file=$2
  shift 2
  (
    set +e
    in_ns "$ns" "$@" > >(stamp >"$logs/$file") 2> >(stamp | tee >(grep -E '^[0-9.]+ [<>] ' >"$logs/$file.frames") | grep -vE '^[0-9.]+ [<>] ' >"$logs/$file.err")
    echo $? >"$logs/$file.status"
  ) &
  pids+=($!)
}

# Waits until every side of the named pairs has ended, at most SECONDS; false if one has not.
wait_pairs() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds)) f
  for name in "$@"; do
    for f in "$logs/$name.server.status" "$logs/$name.client.status"; do
      while [ ! -f "$f" ]; do
        [ $SECONDS -ge $deadline ] && { echo "netfaults: $name did not end within $seconds s" >&2; return 1; }
        sleep 0.5
      done
    done
  done
  # What the programs printed last may still be on its way into the logs.
  sleep 1
}
# The hands a side printed, "M C S" a line, without the clock.
hands_of() { awk '$2 == "hand" { print $3, $4, $6 }' "$1"; }
matches_of() { awk '$2 == "match" { $1 = ""; print }' "$1"; }
status_of() { cat "$1" 2>/dev/null || echo none; }
# The clock of the first line of FILE matching PATTERN after the time AFTER (0: any).
first_after() { awk -v t="$3" -v p="$2" '$1 > t && $0 ~ p { print $1; exit }' "$1"; }
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

failures=0
needs=0
report() { printf '%-34s %s\n' "$1" "$2"; }
fail() { report "$1" "FAIL: $2"; failures=$((failures + 1)); }

# Both sides played every match to its end and held the same score at the start of every hand.
check_agreement() {
  local name=$1 n=$2
  local s="$logs/$name.server" c="$logs/$name.client"
  if [ "$(status_of "$s.status")" != 0 ] || [ "$(status_of "$c.status")" != 0 ]; then
    fail "$name" "exit status server $(status_of "$s.status"), client $(status_of "$c.status")"
    return
  fi
  local ms mc
  ms=$(matches_of "$s" | wc -l)
  mc=$(matches_of "$c" | wc -l)
  if [ "$ms" -ne "$n" ] || [ "$mc" -ne "$n" ] || [ "$(matches_of "$s")" != "$(matches_of "$c")" ]; then
    fail "$name" "matches: server $ms, client $mc, or their scores differ"
    return
  fi
  if [ "$(hands_of "$s")" != "$(hands_of "$c")" ]; then
    fail "$name" "the sides disagree on a hand: $(diff <(hands_of "$s") <(hands_of "$c") | head -3 | tr '\n' ' ')"
    return
  fi
  report "$name" "ok: $n matches, $(hands_of "$s" | wc -l) hands agreed"
  echo "$name matches $n hands $(hands_of "$s" | wc -l)" >>"$work/figures"
}

case_delay() {
  set_wire "$delay"
  no_faults
  start_relay
  start_pair delay-direct direct $matches
  start_pair delay-relay relay $matches
  wait_pairs $((matches * 120 + 120)) delay-direct delay-relay || true
  check_agreement delay-direct $matches
  check_agreement delay-relay $matches
  stop_relay
}

case_loss() {
  set_wire 0
  no_faults
  lose_packets $loss_percent
  start_relay
  start_pair loss-direct direct $matches
  start_pair loss-relay relay $matches
  wait_pairs $((matches * 120 + 120)) loss-direct loss-relay || true
  local lost
  lost=$(in_ns "$ns_a" nft list table inet fault | awk '/counter/ { for (i = 1; i < NF; ++i) if ($i == "packets") n += $(i + 1) } END { print n + 0 }')
  echo "loss packets-dropped $lost" >>"$work/figures"
  no_faults
  check_agreement loss-direct $matches
  check_agreement loss-relay $matches
  stop_relay
}

# Waits for the client of NAME to start its Kth hand, and lets the hand get under way.
mid_hand() {
  local name=$1 k=$2
  for _ in $(seq 600); do
    [ "$(hands_of "$logs/$name.client" | wc -l)" -ge "$k" ] && { sleep 0.3; return 0; }
    [ -f "$logs/$name.client.status" ] && return 1
    sleep 0.1
  done
  return 1
}

# The player on host a is cut from ADDRESS for SECONDS in the middle of his second hand; the
# clock of the cut's end is written to $work/NAME.healed.
cut_in_a_hand() {
  local name=$1 address=$2 seconds=$3
  mid_hand "$name" 2 || { echo "$name: the match never reached its second hand" >"$work/$name.healed"; return; }
  now >"$work/$name.cut"
  cut_from "$address"
  sleep "$seconds"
  heal_from "$address"
  now >"$work/$name.healed"
  # The sockets of both hosts a little after the cut, for a case that did not resume.
  sleep 5
  { echo "== host a"; in_ns "$ns_a" ss -tanpo; echo "== host b"; in_ns "$ns_b" ss -tanpo; } >"$logs/$name.sockets" 2>&1
}

# How the pair came through a cut: resumed on the same connection, or through the rejoin (the
# only way when a third argument says the connection cannot have lived).
check_resumed() {
  local name=$1 mode=$2 rejoin_only=${3:-false}
  local s="$logs/$name.server" c="$logs/$name.client" healed
  healed=$(cat "$work/$name.healed" 2>/dev/null || echo 0)
  case "$healed" in *never*) fail "$name" "$healed"; return ;; esac
  local waited=false
  grep -q "table: Conexão perdida" "$c" "$s" && waited=true
  local resumed=false
  [ "$(status_of "$s.status")" = 0 ] && [ "$(status_of "$c.status")" = 0 ] &&
    [ -n "$(matches_of "$s")" ] && [ "$(matches_of "$s")" = "$(matches_of "$c")" ] && resumed=true
  if $resumed && { $waited || ! $rejoin_only; }; then
    local how="the same connection" back
    if $waited; then
      how="the rejoin"
      back=$(first_after "$c" "table: Partida retomada" 0)
    else
      back=$(first_after "$c.frames" " < " "$healed")
    fi
    local resume="?"
    [ -n "$back" ] && resume=$(seconds_between "$healed" "$back")
    [ "$(hands_of "$s" | uniq)" = "$(hands_of "$c" | uniq)" ] ||
      { fail "$name" "the sides disagree on a hand after the cut"; return; }
    report "$name" "ok: resumed through $how, ${resume} s after the fault ended; match ended"
    echo "$name resumed $resume via $(echo "$how" | tr ' ' _)" >>"$work/figures"
  elif [ "$mode" = relay ] && ! room_rejoin_built; then
    report "$name" "needs the rejoin through a room (not resumed: $(grep "table:" "$c" | tail -1 | cut -d' ' -f2-))"
    needs=$((needs + 1))
  elif $resumed; then
    fail "$name" "the tables never saw the connection go"
  else
    fail "$name" "no resumed match: server $(status_of "$s.status"), client $(status_of "$c.status"); $(grep "table:" "$c" | tail -2 | cut -d' ' -f2- | tr '\n' ' ')"
  fi
}

case_partition() {
  set_wire 0
  no_faults
  start_relay
  start_pair cut-direct direct 2
  start_pair cut-relay relay 2
  cut_in_a_hand cut-direct $addr_b $partition_s &
  local cut1=$!
  cut_in_a_hand cut-relay $addr_r $partition_s &
  local cut2=$!
  wait $cut1 $cut2 || true
  wait_pairs 600 cut-direct cut-relay || true
  no_faults
  check_resumed cut-direct direct
  check_resumed cut-relay relay
  stop_relay
}

# A cut longer than the system's patience with a silent peer (30 s) and shorter than the wait
# (2 minutes): both tables lose the connection, and the match goes on through the rejoin.
case_rejoin() {
  set_wire 0
  no_faults
  start_relay
  server_address=$addr_b2 start_pair rejoin-direct direct 2
  local pairs=(rejoin-direct) cuts=()
  cut_in_a_hand rejoin-direct $addr_b2 $rejoin_partition_s &
  cuts+=($!)
  if $short && ! room_rejoin_built; then
    report rejoin-relay "needs the rejoin through a room (not built: not played)"
    needs=$((needs + 1))
  else
    start_pair rejoin-relay relay 2
    pairs+=(rejoin-relay)
    cut_in_a_hand rejoin-relay $addr_r $rejoin_partition_s &
    cuts+=($!)
  fi
  wait "${cuts[@]}" || true
  wait_pairs 600 "${pairs[@]}" || true
  no_faults
  check_resumed rejoin-direct direct true
  [ ${#pairs[@]} -eq 2 ] && check_resumed rejoin-relay relay true
  stop_relay
}

# A cut longer than the wait: the server side lets the computer take the lost player's seat,
# plays the match to its end against it, and the lost player's table says what became of it.
# Through a room the computer sits at the opener's own table, which leaves the room for it.
case_long_partition() {
  set_wire 0
  no_faults
  start_relay
  start_pair long-direct direct 2 --stand-in $stand_in_s
  start_pair long-relay relay 2 --stand-in $stand_in_s
  cut_in_a_hand long-direct $addr_b $long_partition_s &
  local cut1=$!
  cut_in_a_hand long-relay $addr_r $long_partition_s &
  local cut2=$!
  wait $cut1 $cut2 || true
  wait_pairs 600 long-direct long-relay || true
  no_faults
  check_stood_in long-direct
  check_stood_in long-relay
  stop_relay
}

check_stood_in() {
  local name=$1
  local s="$logs/$name.server" c="$logs/$name.client"
  local lost taken
  lost=$(first_after "$s" "table: Conexão perdida" 0)
  taken=$(first_after "$s" "table: Partida retomada" 0)
  if [ "$(status_of "$s.status")" != 0 ] || [ -z "$(matches_of "$s")" ]; then
    fail $name "the server side did not end its match (status $(status_of "$s.status"))"
  elif [ -z "$taken" ]; then
    fail $name "the computer never took the lost player's seat"
  elif ! grep -qE "table: .*(não voltou|não pôde ser retomada|abandonada)" "$c"; then
    fail $name "the lost player's table did not say what happened: $(grep "table:" "$c" | tail -1 | cut -d' ' -f2-)"
  else
    local said
    said=$(grep -E "table: .*(não voltou|não pôde ser retomada|abandonada)" "$c" | head -1 | cut -d' ' -f3-)
    report $name "ok: lost after $(seconds_between "$(cat "$work/$name.cut")" "$lost") s, the computer sat in $(seconds_between "$lost" "$taken") s, match ended; the player's table: \"$said\""
    echo "$name lost $(seconds_between "$(cat "$work/$name.cut")" "$lost") stood-in $(seconds_between "$lost" "$taken") hands $(hands_of "$s" | wc -l)" >>"$work/figures"
  fi
}

# Whether the tables can come back to a room of a meeting server that lost their connection:
# the line that asks for it is in the program.
room_rejoin_built() { grep -qa "SALA:VOLTAR" "$bot"; }

case_relay_restart() {
  if $short && ! room_rejoin_built; then
    report restart "needs the rejoin through a room (not built: not played)"
    needs=$((needs + 1))
    return
  fi
  set_wire 0
  no_faults
  start_relay
  start_pair restart relay 2
  if mid_hand restart 2; then
    stop_relay KILL
    sleep 1
    now >"$work/restart.healed"
    start_relay
  else
    echo "restart: the match never reached its second hand" >"$work/restart.healed"
  fi
  wait_pairs 400 restart || true
  check_resumed restart relay true
  stop_relay
}

case_window() {
  set_wire "$delay"
  no_faults
  local port=5100
  run_side "$ns_b" window.server "$bot" --listen $port --name SERVIDOR --level 1 --events
  for _ in $(seq 100); do grep -q "listening on" "$logs/window.server" 2>/dev/null && break; sleep 0.1; done
  local settings="$work/window.INI"
  : >"$settings"
  run_side "$ns_a" window.client "$window" --settings "$settings" \
    --bench-join "$addr_b:$port" --bench-autoplay $window_hands --bench-loop-gaps --bench-idle
  local deadline=$((SECONDS + window_hands * 60 + 120))
  while ! grep -q "loop-gaps:" "$logs/window.client" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && break
    [ -f "$logs/window.client.status" ] && break
    sleep 0.5
  done
  local line
  line=$(grep "loop-gaps:" "$logs/window.client" | cut -d' ' -f2- || true)
  if [ -z "$line" ]; then
    fail window "the window did not play its $window_hands hands"
    return
  fi
  local longest paints
  longest=$(echo "$line" | sed -E 's/.*longest ([0-9.]+) ms.*/\1/')
  paints=$(echo "$line" | sed -E 's/.*paints ([0-9]+).*/\1/')
  echo "window hands $window_hands longest $longest paints $paints" >>"$work/figures"
  if [ "$paints" -eq 0 ]; then
    fail window "the window painted nothing"
  elif ! $short && awk -v l="$longest" 'BEGIN { exit !(l > 100) }'; then
    fail window "the window's thread went $longest ms without a turn of its loop ($line)"
  else
    # The short form runs on loaded machines: the figure is told, the outcome checked.
    report window "ok: $window_hands hands across the delay; $line"
  fi
}

make_rig
echo "netfaults: rig up (delay $delay ms each way, loss $loss_percent %, logs in $logs)"
for c in "${cases[@]}"; do
  case_${c//-/_}
done
echo
[ -f "$work/figures" ] && { echo "figures:"; sed 's/^/  /' "$work/figures"; }
[ $needs -gt 0 ] && echo "netfaults: $needs case(s) need the rejoin through a room"
[ $failures -eq 0 ] || { echo "netfaults: $failures case(s) failed" >&2; exit 1; }
echo "netfaults: every case passed"

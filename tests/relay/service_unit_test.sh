#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The meeting server's systemd unit: what it must say, that systemd reads it without a
# complaint, and that its sandbox rates an exposure of at most 2.0. Also that the shipped
# configuration file starts the program. Usage: service_unit_test.sh SOURCE_DIR RELAY_PROGRAM
set -euo pipefail
source_dir=$1
relay=$2
unit=$source_dir/packaging/quiranda-relay.service
config=$source_dir/packaging/quiranda-relay.conf
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for line in 'Type=notify' 'DynamicUser=yes' 'Documentation=man:quiranda-relay(6)' \
            'ExecStart=/usr/games/quiranda-relay --config /etc/quiranda-relay.conf'; do
  grep -qxF "$line" "$unit" || fail "the unit lacks: $line"
done

# systemd checks that the program exists: the built one stands in for the installed one.
sed "s|/usr/games/quiranda-relay|$relay|" "$unit" > "$scratch/quiranda-relay.service"
systemd-analyze verify --man=no "$scratch/quiranda-relay.service" \
  || fail "systemd-analyze verify complains"

exposure=$(systemd-analyze security --offline=yes "$scratch/quiranda-relay.service" 2>&1 \
  | sed -n 's/.*Overall exposure level for quiranda-relay.service: \([0-9.]*\).*/\1/p')
[ -n "$exposure" ] || fail "systemd-analyze security gave no exposure"
awk -v e="$exposure" 'BEGIN { exit !(e <= 2.0) }' || fail "exposure $exposure is above 2.0"
echo "exposure $exposure"

# The configuration file as shipped, on a free port of this machine.
"$relay" --config "$config" --listen 0 --bind 127.0.0.1 --admin 127.0.0.1:0 \
  > "$scratch/out" 2> "$scratch/err" &
pid=$!
for _ in $(seq 100); do
  grep -q '^admin on' "$scratch/out" && break
  sleep 0.05
done
kill -TERM "$pid"
wait "$pid" || fail "the program ended with $? (log: $(cat "$scratch/err"))"
grep -q '^listening on [0-9]' "$scratch/out" || fail "the shipped configuration did not start it"
echo "ok"

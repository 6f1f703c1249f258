#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The meeting server's load figures in one run:
#   bench/relay/relay_bench.sh [BUILD_DIR] [--with-qt] [relay_bench options]
# --with-qt also runs the same pairing written on Qt Network (its 10,000 rooms take minutes).
# Every room of the bench is joined from 127.0.0.1, so the server's limits per address are
# lifted; its admin port gives the slow-reader attack the server's queue to keep full.
# Raises the open-file limit as far as the machine allows (each room is two sockets in the
# server and two in the bench) and runs at low priority on a shared machine.
set -euo pipefail
build=${1:-build}
shift || true
servers=("asio=$build/app/quiranda-relay --tries 1000000 --rooms-per-address 1000000 --greeting-per-address 1000000 --drain-seconds 0 --admin 127.0.0.1:0")
if [ "${1:-}" = "--with-qt" ]; then
  servers+=("qt=$build/bench/relay/qt-relay")
  shift
fi
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
echo "open-file limit: $(ulimit -n); $(nproc) processors; load average $(cut -d' ' -f1-3 /proc/loadavg)"
exec nice -n 10 "$build/bench/relay/relay_bench" "$@" "${servers[@]}"

#!/usr/bin/env bash
# The meeting server's load figures, Boost.Asio server and Qt Network server in one run:
#   bench/relay/relay_bench.sh [BUILD_DIR] [relay_bench options]
# Every room of the bench is joined from 127.0.0.1, so the server's limit on tries is lifted.
# Raises the open-file limit as far as the machine allows (each room is two sockets in the
# server and two in the bench) and runs at low priority on a shared machine.
set -euo pipefail
build=${1:-build}
shift || true
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
echo "open-file limit: $(ulimit -n)"
exec nice -n 10 "$build/bench/relay/relay_bench" "$@" \
  "asio=$build/app/quiranda-relay --tries 1000000" "qt=$build/bench/relay/qt-relay"

#!/usr/bin/env bash
# Fuzzes the table with libFuzzer under AddressSanitizer and UBSan:
#   scripts/fuzz.sh [SECONDS] [JOBS]        (default 60 seconds, one job)
# New inputs that reach new code land in build-fuzz/corpus; crashes in build-fuzz/artifacts.
# Copy a fixed crash input into fuzz/corpus/ so the normal build keeps replaying it.
# Inputs may be up to three times the 8,192 bytes a frame may hold, so that reads reach and pass
# the frame splitter's limit. JOBS runs that many fuzzing processes side by side on the same
# corpus; on a shared machine keep it at the cores you may use (it runs niced).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIRANDA_FUZZ=ON -DQUIRANDA_SANITIZE=ON >/dev/null
cmake --build build-fuzz --target table_fuzzer --parallel "${QUIRANDA_BUILD_JOBS:-2}"
mkdir -p build-fuzz/corpus build-fuzz/artifacts
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
nice -n 10 build-fuzz/fuzz/table_fuzzer -max_total_time="$seconds" -max_len=24576 \
  -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "${parallel[@]}" \
  -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus fuzz/corpus

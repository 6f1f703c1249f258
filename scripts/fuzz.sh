#!/usr/bin/env bash
# Fuzzes the table with libFuzzer under AddressSanitizer and UBSan:
#   scripts/fuzz.sh [SECONDS] [TARGET]    (default 60 seconds, table_fuzzer)
# TARGET room_opening_fuzzer fuzzes the meeting server's opening lines (corpus fuzz/room_corpus).
# New inputs that reach new code land in build-fuzz/corpus; crashes in build-fuzz/artifacts.
# Copy a fixed crash input into the target's corpus so the normal build keeps replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-table_fuzzer}
seeds=fuzz/corpus
[ "$target" = room_opening_fuzzer ] && seeds=fuzz/room_corpus
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIRANDA_FUZZ=ON -DQUIRANDA_SANITIZE=ON >/dev/null
cmake --build build-fuzz --target "$target" -j"$(nproc)"
mkdir -p "build-fuzz/corpus/$target" build-fuzz/artifacts
"build-fuzz/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix=build-fuzz/artifacts/ "build-fuzz/corpus/$target" "$seeds"

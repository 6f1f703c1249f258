#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the table with libFuzzer under AddressSanitizer and UBSan:
#   scripts/fuzz.sh [SECONDS] [TARGET]    (default 60 seconds, table_fuzzer)
# TARGET room_opening_fuzzer fuzzes the meeting server's opening lines (corpus fuzz/room_corpus).
# New inputs that reach new code land in build-fuzz/corpus; crashes in build-fuzz/artifacts.
# Copy a fixed crash input into the target's corpus so the normal build keeps replaying it.
# The table's inputs may be up to three times the 8,192 bytes a frame may hold, so that reads
# reach and pass the frame splitter's limit. QUIRANDA_FUZZ_JOBS=N runs N fuzzing processes side
# by side on the same corpus (default 1); on a shared machine keep it to the cores you may use.
# The build takes two cores (QUIRANDA_BUILD_JOBS) and the fuzzing runs niced.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-table_fuzzer}
jobs=${QUIRANDA_FUZZ_JOBS:-1}
seeds=fuzz/corpus
options=(-max_len=24576)
[ "$target" = room_opening_fuzzer ] && seeds=fuzz/room_corpus && options=()
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIRANDA_FUZZ=ON -DQUIRANDA_SANITIZE=ON >/dev/null
cmake --build build-fuzz --target "$target" --parallel "${QUIRANDA_BUILD_JOBS:-2}"
mkdir -p "build-fuzz/corpus/$target" build-fuzz/artifacts
[ "$jobs" -gt 1 ] && options+=(-jobs="$jobs" -workers="$jobs")
nice -n 10 "build-fuzz/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 "${options[@]}" -artifact_prefix=build-fuzz/artifacts/ \
  "build-fuzz/corpus/$target" "$seeds"

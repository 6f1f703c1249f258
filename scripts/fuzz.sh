#!/usr/bin/env bash
# Fuzzes the table with libFuzzer under AddressSanitizer and UBSan:
#   scripts/fuzz.sh [SECONDS]        (default 60)
# New inputs that reach new code land in build-fuzz/corpus; crashes in build-fuzz/artifacts.
# Copy a fixed crash input into fuzz/corpus/ so the normal build keeps replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIRANDA_FUZZ=ON -DQUIRANDA_SANITIZE=ON >/dev/null
cmake --build build-fuzz --target table_fuzzer -j"$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/artifacts
build-fuzz/fuzz/table_fuzzer -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus fuzz/corpus

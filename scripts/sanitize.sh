#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/.
#   scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
quiranda_install_packages
quiranda_build build-asan -DQUIRANDA_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
# Qt's own libraries are not instrumented; leaks inside them are not ours to chase here.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

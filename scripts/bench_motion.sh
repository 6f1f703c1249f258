#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of the moving cards in the table window: CPU per animated deal and per trick taken off
# the table, and the frames per second reached, under a real X server (its own Xvfb when no
# display is set) and on the offscreen platform.
#
#   scripts/bench_motion.sh [BUILD_DIR] [HANDS]      (default: build, 20 hands)
set -euo pipefail
build=$(realpath "${1:-build}")
hands=${2:-20}
bench=$build/bench/motion-window
[ -x "$bench" ] || { echo "missing $bench; build first" >&2; exit 1; }
# Each with the cards moving, then still: the difference is what the motion costs.
for still in "" --still; do
  if [ -z "${DISPLAY:-}" ]; then
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$bench" "$hands" $still 2>/dev/null
  else
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=xcb "$bench" "$hands" $still 2>/dev/null
  fi
done
for still in "" --still; do
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$bench" "$hands" $still 2>/dev/null
done

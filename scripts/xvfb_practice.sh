#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A practice match in the real window under Xvfb, driven by real mouse events (xdotool), as a
# person would play it: the window opens at twice its design size, the player cuts with a click
# on the spread deck, plays the cards of the hand with clicks, and answers any question of the
# computer with a click on its "SIM"/"Sim" button. A picture of the window is taken every 0.2 s.
#
#   scripts/xvfb_practice.sh [BUILD_DIR] [OUT_DIR] [SECONDS]
#                            (defaults: build, a new folder under /tmp, 40)
#
# OUT_DIR receives shot-NNNN.png (every 0.2 s), shots.txt (the time each was taken),
# mid-hand.png (the window just after the player's first card of a hand reached the table) and
# log.txt (the clicks, with their times). SHOT_EVERY sets the pictures' interval in seconds,
# CLICK_GAP the rest after each click (0.6 s: a quick player), ZOOM the window's zoom (2) and
# LEVEL the computer's level (1); scripts/screen_timings.py reads the timings off the pictures:
#
#   SHOT_EVERY=0.1 CLICK_GAP=2.5 scripts/xvfb_practice.sh build /tmp/t 60
#   scripts/screen_timings.py /tmp/t
#
# The README's picture is made with:
#
#   scripts/xvfb_practice.sh build /tmp/practice && cp /tmp/practice/mid-hand.png docs/screenshot.png
#
# It needs xdotool, xwd (x11-apps) and netpbm, which it installs when missing; it is not part of
# the test suite (the same match runs under the offscreen platform there).
set -euo pipefail
build=$(realpath "${1:-build}")
out=${2:-$(mktemp -d /tmp/quiranda-practice-XXXXXX)}
seconds=${3:-40}
mkdir -p "$out"
out=$(realpath "$out")

need=()
command -v xdotool >/dev/null || need+=(xdotool)
command -v xwd >/dev/null || need+=(x11-apps)
command -v pnmtopng >/dev/null || need+=(netpbm)
command -v xvfb-run >/dev/null || need+=(xvfb xauth)
if [ ${#need[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${need[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${need[@]}" >/dev/null
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1200x24 -noreset" "$0" "$build" "$out" "$seconds"
fi
game=$build/app/quiranda
[ -x "$game" ] || { echo "missing $game; build first" >&2; exit 1; }

zoom=${ZOOM:-2}
every=${SHOT_EVERY:-0.2}
gap=${CLICK_GAP:-0.6}
settings=$out/quiranda.INI
rm -f "$settings"
log=$out/log.txt
: >"$log"
"$game" --settings "$settings" --practice --level "${LEVEL:-1}" --zoom "$zoom" >"$out/game.out" 2>&1 &
game_pid=$!
shooter=""
trap 'kill "$game_pid" 2>/dev/null || true; [ -n "$shooter" ] && kill "$shooter" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --name "QUIRANDA" | head -1)
[ -n "$window" ] || { echo "the window did not show" >&2; exit 1; }
echo "window $window" >>"$log"

shot() { xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2" 2>/dev/null; }

# A picture every $every s for the whole run, each with the time it was taken.
: >"$out/shots.txt"
(
  n=0
  while kill -0 "$game_pid" 2>/dev/null; do
    next=$(date +%s.%N)
    name=$(printf '%s/shot-%04d.png' "$out" "$n")
    xwd -silent -id "$window" >"$name.xwd" 2>/dev/null || true
    echo "$n $next" >>"$out/shots.txt"
    # Converted meanwhile, so that the interval is the capture's alone.
    (xwdtopnm "$name.xwd" 2>/dev/null | pnmtopng >"$name" 2>/dev/null; rm -f "$name.xwd") &
    n=$((n + 1))
    sleep "$(awk -v e="$every" -v t0="$next" -v t1="$(date +%s.%N)" \
      'BEGIN { s = e - (t1 - t0); print (s > 0 ? s : 0) }')"
  done
) &
shooter=$!

# Where a control of the design layout lies in the window, at the zoom: the menu bar is on top
# (its height at 100 % times the zoom), the table under it.
menu=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[2]}')
at() { awk -v v="$1" -v z="$zoom" 'BEGIN { printf "%d", v * z + 0.5 }'; }
menu=$(( menu - $(at 414) ))
click_at() {  # click_at WINDOW X Y (design pixels of that window's client area) WHAT
  local x y
  x=$(at "$2")
  y=$(at "$3")
  [ "$1" = "$window" ] && y=$(( y + menu ))
  xdotool mousemove --window "$1" "$x" "$y" click 1
  echo "$(date +%s.%N) click $4 at $x,$y" >>"$log"
  # Clicks at one place further apart than a double click.
  sleep "$gap"
}

# A question of the computer (truco, the hand of eleven) opens a dialog: "SIM"/"Sim" is clicked.
answer_questions() {
  local d
  for d in $(xdotool search --all --onlyvisible --pid "$game_pid" --name "TRUCO" 2>/dev/null); do
    click_at "$d" 164 66 "SIM"
  done
  for d in $(xdotool search --all --onlyvisible --pid "$game_pid" --name "Onze" 2>/dev/null); do
    click_at "$d" 104 89 "Sim"
  done
}

# The hand's cards: Sua1 at (199, 258), Sua2 at (283, 258), Sua3 at (370, 258), 71 x 96; the
# deck's twelfth card at (129, 10), of which a strip 8 pixels wide shows.
end=$(( $(date +%s) + seconds ))
played=0
while [ "$(date +%s)" -lt "$end" ] && kill -0 "$game_pid" 2>/dev/null; do
  answer_questions
  click_at "$window" 133 60 "the deck (a cut, when one is asked)"
  for x in 234 318 405; do
    answer_questions
    click_at "$window" "$x" 306 "a card of the hand"
    played=$((played + 1))
    if [ "$played" -eq 2 ] && [ ! -e "$out/mid-hand.png" ]; then
      sleep 0.4
      shot "$window" "$out/mid-hand.png"
    fi
  done
done
shots=$(find "$out" -name 'shot-*.png' | wc -l)
echo "$shots pictures and the clicks in $out"

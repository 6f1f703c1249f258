#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long the table shows what happened, read off the pictures of scripts/xvfb_practice.sh.

    scripts/screen_timings.py OUT_DIR [ZOOM]     (ZOOM as the run's, 2 by default)

The player is the client side in practice: its card of a trick lies in M1 (left), the
computer's in S1 (right). For every run of pictures in a row it reports how long it lasted:

- a trick: both cards of a trick on the table at once (a card's middle is mostly paper-white);
- the hand's result, said over the middle of the table (its navy plate);
- the computer's words at its portrait (their navy plate);
- from the player's cut (a click on the deck) to the computer's first card on the table, when
  the computer leads.

It needs pngtopnm (netpbm). The times are those the pictures were taken at (shots.txt), so a
run's length is good to about one interval.
"""
import subprocess
import sys
from pathlib import Path

out = Path(sys.argv[1])
zoom = float(sys.argv[2]) if len(sys.argv) > 2 else 2.0


def read(path):
    """The picture's width, height and RGB bytes; None for one not written whole."""
    done = subprocess.run(["pngtopnm", str(path)], capture_output=True)
    if done.returncode != 0:
        return None
    parts = done.stdout.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    return w, h, parts[4]


def share(img, rect, test, step=3):
    """The share of sampled pixels of a design rectangle (of the table) that pass `test`."""
    w, h, data = img
    left, top, width, height = rect
    menu = h - round(414 * zoom)  # the menu bar, over the table and its status strip
    x0, y0 = round(left * zoom), round(top * zoom) + menu
    x1, y1 = round((left + width) * zoom), round((top + height) * zoom) + menu
    hits = total = 0
    for y in range(max(y0, 0), min(y1, h), step):
        row = y * w * 3
        for x in range(max(x0, 0), min(x1, w), step):
            i = row + 3 * x
            total += 1
            hits += test(data[i], data[i + 1], data[i + 2])
    return hits / total if total else 0.0


def paper(r, g, b):
    return r > 200 and g > 200 and b > 180


def navy(r, g, b):
    return r < 30 and g < 30 and 40 < b < 90


def card_in(img, left, top):
    # The paper of the card's two side margins, between its corners' indices: white on every
    # face, figures included.
    sides = (share(img, (left + 5, top + 30, 7, 36), paper, 2),
             share(img, (left + 59, top + 30, 7, 36), paper, 2))
    return min(sides) > 0.8


times = {}
for line in (out / "shots.txt").read_text().split("\n"):
    if line.strip():
        n, t = line.split()
        times[int(n)] = float(t)
clicks = []
for line in (out / "log.txt").read_text().split("\n"):
    parts = line.split()
    if len(parts) > 2 and parts[1] == "click":
        clicks.append((float(parts[0]), " ".join(parts[2:])))

frames = []
for n in sorted(times):
    path = out / f"shot-{n:04d}.png"
    if not path.exists():
        continue
    img = read(path)
    if img is None:
        continue
    frames.append(
        {
            "t": times[n],
            "trick": card_in(img, 232, 131) and card_in(img, 336, 131),
            "computer": card_in(img, 336, 131),
            "hand": all(card_in(img, x, 258) for x in (199, 283, 370)),
            "result": share(img, (150, 104, 296, 26), navy) > 0.5,
            "words": share(img, (488, 254, 150, 20), navy) > 0.5,
        }
    )


def runs(key):
    found, start = [], None
    for i, f in enumerate(frames):
        if f[key] and start is None:
            start = i
        if not f[key] and start is not None:
            found.append(frames[i]["t"] - frames[start]["t"])
            start = None
    return found


def summary(name, values):
    if not values:
        print(f"{name}: none seen")
        return
    values = sorted(values)
    mid = values[len(values) // 2]
    print(f"{name}: {len(values)} seen, shortest {values[0]:.2f} s, median {mid:.2f} s, "
          f"longest {values[-1]:.2f} s")


interval = (frames[-1]["t"] - frames[0]["t"]) / max(len(frames) - 1, 1)
print(f"{len(frames)} pictures, one every {interval:.3f} s")
summary("both cards of a trick in view", runs("trick"))
summary("a hand's result over the table", runs("result"))
summary("the computer's words at its portrait", runs("words"))

# From a cut (a click on the deck while no hand was on the table, after which one was dealt) to
# the player's three cards in place, and to the computer's first card when it leads.
dealt, leads = [], []
for k, (t, what) in enumerate(clicks):
    if not what.startswith("the deck"):
        continue
    until = clicks[k + 1][0] if k + 1 < len(clicks) else float("inf")
    before = [f for f in frames if f["t"] <= t]
    after = [f for f in frames if f["t"] > t][:40]
    if not before or before[-1]["hand"] or not after:
        continue
    hand = next((f for f in after if f["hand"]), None)
    if not hand:
        continue
    dealt.append(hand["t"] - t)
    # The computer leads when its card comes before the player's next click.
    first = next((f for f in after if f["computer"] and f["t"] < until), None)
    if first:
        leads.append(first["t"] - t)
summary("from the cut to the player's hand dealt", dealt)
summary("from the cut to the computer's first card", leads)

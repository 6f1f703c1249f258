#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A practice hand in a real window, as a blind player has it: the keys are real X key events
from xdotool, and what the player hears is read off the AT-SPI tree the window gives (pyatspi),
with the notifications it shows. Run under Xvfb with a session bus (screen_reader.sh).

Checks: no control that takes input is without a name; in the middle of the hand the own cards,
the card played and the score read right; Escape in the chat line hands the keys to the table
(the card keys play, nothing is typed); the hand's news are spoken. With --match the whole match
is played by keys and the keys are counted."""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_PAGE_TAB}
CARD = r"(ás|dois|três|quatro|cinco|seis|sete|dez|onze|doze) de (paus|ouros|copas|espadas)"

spoken = []
keys_sent = 0


def heard(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.source.name:
            if event.type.startswith("object:state-changed:showing") and event.detail1:
                spoken.append(event.source.name)
    except Exception:  # an object gone while its event travelled
        pass


def pump(seconds):
    """Lets the AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def walk(node, out):
    out.append(node)
    for child in node:
        if child is not None:
            walk(child, out)
    return out


def nodes(app):
    return walk(app, [])


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(what, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        got = what()
        if got:
            return got
        pump(0.1)
    return None


def press(*names):
    global keys_sent
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        keys_sent += 1
        pump(0.05)


def find(app, pattern, role=None):
    rx = re.compile(pattern)
    return [n for n in nodes(app) if showing(n) and rx.match(n.name or "")
            and (role is None or n.getRole() == role)]


def score(app):
    found = find(app, r"Placar: você (\d+), MAQUINA (\d+)$")
    if not found:
        return None
    m = re.match(r"Placar: você (\d+), MAQUINA (\d+)$", found[0].name)
    return int(m.group(1)), int(m.group(2))


def unnamed_interactive(app):
    return [n for n in nodes(app) if n.getRole() in INTERACTIVE and not n.name]


def answer_dialogs(app):
    """A question of the game (an answer to truco, the hand of eleven) is answered by keys: Tab
    from the first button to the second (accept, or play the hand of eleven) and Space."""
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_DIALOG and showing(window):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^" + re.escape(window.name) + "$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                # Without a window manager a new window has the keyboard only when given it.
                subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]])
            print("answering", repr(window.name), flush=True)
            press("Tab", "space")
            pump(0.3)
            return True
    return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--match", action="store_true")
    args = parser.parse_args()

    settings = tempfile.NamedTemporaryFile(suffix=".INI", delete=False)
    settings.close()
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb")
    # The accessibility bus and its registry are up before the window looks for them.
    pyatspi.Registry.getDesktop(0)
    window = subprocess.Popen([args.program, "--practice", "--level", "1", "--settings",
                               settings.name, "--zoom", "1"], env=env)
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    try:
        registry = pyatspi.Registry
        for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
            registry.registerEventListener(heard, kind)

        def the_app():
            for a in registry.getDesktop(0):
                if a is not None and any(w is not None and w.name.startswith("QUIRANDA")
                                         for w in a):
                    return a
            return None

        app = wait_for(the_app, 30)
        check(app is not None, "the window is in the AT-SPI tree")
        if app is None:
            return 1
        cut = wait_for(lambda: find(app, r"Cortar o baralho na carta \d+ de 40$",
                                    pyatspi.ROLE_PUSH_BUTTON), 30)
        check(bool(cut), "the spread deck reads as buttons to cut at")
        tree = nodes(app)
        missing = unnamed_interactive(app)
        print("figures: %d nodes, %d interactive, %d interactive unnamed" %
              (len(tree), sum(1 for n in tree if n.getRole() in INTERACTIVE), len(missing)))
        check(not missing, "every control that takes input has a name (at the cut)")
        check(score(app) == (0, 0), "the score reads before the first hand: " + str(score(app)))

        wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^QUIRANDA"], capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
        pump(0.3)
        # Escape hands the keys to the table; the arrows choose where to cut, Enter cuts.
        press("Escape", "Right", "Right", "Right", "Return")
        hand = wait_for(lambda: len(find(app, "Sua carta [123]: " + CARD + "$")) == 3 and
                        find(app, "Sua carta [123]: " + CARD + "$"), 20)
        check(bool(hand), "the dealt hand reads card by card")
        check(bool(find(app, "Manilha: " + r"(ás|dois|três|quatro|cinco|seis|sete|dez|onze|doze)$")),
              "the manilha reads")
        check(bool(find(app, r"Vale \d+$")), "what the hand is worth reads")

        chat = [n for n in nodes(app) if n.name.startswith("Conversa:") and
                n.getRole() == pyatspi.ROLE_TEXT]
        played_checked = False
        hands_done = 0
        start = score(app)
        deadline = time.time() + (600 if args.match else 90)
        while time.time() < deadline:
            now = score(app)
            if now and now != start:
                hands_done += 1
                start = now
                if not args.match or max(now) >= 12:
                    break
            if answer_dialogs(app):
                continue
            # A dialog that closed took the keyboard with it (no window manager gives it back).
            subprocess.run(["xdotool", "windowfocus", "--sync", wid])
            if find(app, r"Cortar o baralho na carta \d+ de 40$", pyatspi.ROLE_PUSH_BUTTON):
                press("Escape", "Right", "Return")
                continue
            pressable = [n for n in find(app, "Sua carta [123]: " + CARD + "$",
                                         pyatspi.ROLE_PUSH_BUTTON)
                         if n.getState().contains(pyatspi.STATE_SENSITIVE)]
            if not pressable:
                pump(0.1)
                continue
            card = sorted(pressable, key=lambda n: n.name)[0]
            slot, name = card.name[len("Sua carta ")], card.name.split(": ", 1)[1]
            press(slot)
            if not played_checked:
                played = wait_for(lambda: find(app, "Carta jogada por você: " + re.escape(name) + "$"), 10)
                check(bool(played), "the card played reads as the player's: " + name)
                if not played:
                    print([n.name for n in nodes(app) if n.name.startswith(("Carta", "Última"))])
                mid = score(app)
                check(mid is not None and (mid == start or hands_done == 0),
                      "the score reads in the middle of the hand: " + str(mid))
                played_checked = True
            pump(0.2)
        check(hands_done >= 1, "the hand was played to its end by keys (%d hands)" % hands_done)
        if hands_done < 1:
            print("windows:", [(w.getRoleName(), w.name) for w in app if w is not None])
            print("shown:", [n.name for n in nodes(app) if showing(n) and n.name][:60])
        if chat:
            text = chat[0].queryText()
            typed = text.getText(0, text.characterCount)
            check(typed == "", "nothing was typed into the chat line: %r" % typed)
        pump(0.5)
        check(bool(spoken), "the table's news were spoken: " + "; ".join(spoken[-4:]))
        missing = unnamed_interactive(app)
        check(not missing, "every control that takes input has a name (after the hand)")
        print("figures: %d keys, %d hands, final score %s" % (keys_sent, hands_done, score(app)))
    finally:
        window.terminate()
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()
        os.unlink(settings.name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

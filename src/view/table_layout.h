// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the deck's cards lie on the table at each step of a hand, in the design's coordinates:
// the handlers say what happens to a card (shown, hidden, armed), these say where it goes.
#include "view/controls.h"
#include "view/table_view.h"

namespace quiranda::ui::layout {

// The squared pile the shuffle blinks over and the deal comes from.
void onPile(CardView& card);
// Deck card `i` (1..40) in the row spread out for the cut, 8 units apart from the pile's edge.
void inCutSpread(CardView& card, int i);
// Deck card `i` in the row a finished match leaves on the table, from the left edge.
void inMatchEndRow(CardView& card, int i);
// The pile once cut: one unit left of the squared pile, so the turned-up card stands out.
void cutPile(CardView& card);
// The turned-up card (vira), lying across the pile.
void turnedUp(CardView& card);

// Whose card took the last trick, for the mark under it: the client side's card lies on the
// left, the server side's on the right, and a tie is marked between them.
enum class TrickTaker { Client, Server, Neither };
void markUnder(TableView& view, TrickTaker taker);
// The status line gives the right end of its panel to the "play on against the computer" button
// while the button shows, and takes the whole panel back after.
void statusLineBesideComputer(TableView& view, bool buttonShown);

}  // namespace quiranda::ui::layout

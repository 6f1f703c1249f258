// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level 2's answer to a caller who already knows how the hand ends: the last trick,
// our last card face up on the table, the caller's still in its hand. The caller calls every
// card that beats ours, and may call with one that loses to it (a bluff) as often as it likes.
// Refusing every such call hands it the hand each time; accepting every one pays its good cards
// in full. Between the two there is one frequency of accepting that makes a bluff earn exactly
// what playing the card quietly would: at that frequency the caller gains nothing by bluffing
// more or less, so knowing our policy does not help it.
#include <optional>

#include "bot/players.h"

namespace quiranda::bot {

// The chance that level 2 accepts the call waiting in `s` (its answer phase, `me` answering),
// when the caller is one who knows the outcome; nothing when the caller does not (the search
// answers then). 0 is a refusal, 1 a sure accept.
std::optional<double> informedCallerAccept(const HandState& s, Side me);

}  // namespace quiranda::bot

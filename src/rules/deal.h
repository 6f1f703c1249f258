// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal from a cut and the shuffle. The card the cutter clicked goes to the server player,
// then the cards alternate, client first, three each; the seventh is turned up (the vira).
// Positions run cyclically: after the last (40, or 24 in the clean deck) comes 1.
#include <array>
#include <cstdint>
#include <random>

#include "rules/cards.h"
#include "rules/rule_set.h"

namespace quiranda::rules {

inline constexpr int kDeckSize = 40;

struct DealPositions {
    std::array<int, 3> serverHand;  // deck positions of serverHand[1..3]
    std::array<int, 3> clientHand;  // deck positions of clientHand[1..3]
    int turnedUp;
};

// `cut` is the clicked position, 1..deckSize.
DealPositions dealPositions(int cut, int deckSize = kDeckSize);

// Position k at element k - 1; a smaller deck leaves the positions past its size empty.
using Deck = std::array<CodeText, kDeckSize>;

// A uniform draw from 1..n without the bias of a plain modulo; portable, so that a seed gives
// the same deck with every standard library.
int drawPosition(std::mt19937& generator, int n);

// One pass of the shuffle: each of the first `size` cards of `from`, in order, goes into a
// uniformly drawn empty slot among the first `size`.
Deck shufflePass(const Deck& from, std::mt19937& generator, int size = kDeckSize);

// The whole shuffle of a hand: the set's cards in template order, then two passes from one
// generator.
struct Shuffle {
    Deck scratch;  // after the first pass
    Deck deck;     // after the second
};
Shuffle shuffleDeck(std::uint32_t seed, const RuleSet& rules = paulista());

}  // namespace quiranda::rules

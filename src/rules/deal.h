// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal from a cut and the shuffle. The card the cutter clicked goes to the server player,
// then the cards alternate, client first, three each; the seventh is turned up (the vira).
// Positions run cyclically: after 40 comes 1.
#include <array>
#include <cstdint>
#include <random>

#include "rules/cards.h"

namespace quiranda::rules {

inline constexpr int kDeckSize = 40;

struct DealPositions {
    std::array<int, 3> serverHand;  // deck positions of serverHand[1..3]
    std::array<int, 3> clientHand;  // deck positions of clientHand[1..3]
    int turnedUp;
};

// `cut` is the clicked position, 1..40.
DealPositions dealPositions(int cut);

using Deck = std::array<CodeText, kDeckSize>;  // position k at element k - 1

// A uniform draw from 1..n without the bias of a plain modulo; portable, so that a seed gives
// the same deck with every standard library.
int drawPosition(std::mt19937& generator, int n);

// One pass of the shuffle: each card of `from`, in order, goes into a uniformly drawn empty slot.
Deck shufflePass(const Deck& from, std::mt19937& generator);

// The whole shuffle of a hand: the template, then two passes from one generator.
struct Shuffle {
    Deck scratch;  // after the first pass
    Deck deck;     // after the second
};
Shuffle shuffleDeck(std::uint32_t seed);

}  // namespace quiranda::rules

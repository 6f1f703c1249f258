// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/deal.h"

namespace quiranda::rules {

namespace {

// Shuffles a deck from a seed and works out which positions a cut deals. Both passes of
// shuffleDeck draw from one generator, so the number and order of draws decide the deck. Positions
// count from 1: cut 39 of 40 with offset 2 gives (38 + 2) % 40 + 1 = 1.
int cyclic(int cut, int offset, int size) {
    return (cut - 1 + offset) % size + 1;
}

}  // namespace

DealPositions dealPositions(int cut, int size) {
    return {{cyclic(cut, 0, size), cyclic(cut, 2, size), cyclic(cut, 4, size)},
            {cyclic(cut, 1, size), cyclic(cut, 3, size), cyclic(cut, 5, size)},
            cyclic(cut, 6, size)};
}

int drawPosition(std::mt19937& generator, int n) {
    // Rejection sampling over the generator's 32-bit range.
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    // The largest multiple of n that UINT32_MAX holds, 4294967280 for n = 40; draws from there up
    // would favour the low remainders. n must be positive.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
    std::uint32_t x;
    do {
        x = static_cast<std::uint32_t>(generator());
    } while (x >= limit);
    return static_cast<int>(x % range) + 1;
}

Deck shufflePass(const Deck& from, std::mt19937& generator, int size) {
    Deck to{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(size); ++k) {
        int r;
        // An empty string marks a free slot, so a taken one costs another draw.
        do {
            r = drawPosition(generator, size);
        } while (!to[static_cast<std::size_t>(r - 1)].empty());
        to[static_cast<std::size_t>(r - 1)] = from[k];
    }
    return to;
}

Shuffle shuffleDeck(std::uint32_t seed, const RuleSet& rules) {
    std::mt19937 generator(seed);
    // The template runs strongest rank first, so a smaller deck is its beginning.
    const int size = rules.deckSize();
    Deck fresh{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(size); ++k)
        fresh[k] = CodeText(deckTemplate[k]);
    Shuffle s;
    s.scratch = shufflePass(fresh, generator, size);
    // Must follow the first pass, whose result and generator state it continues from.
    s.deck = shufflePass(s.scratch, generator, size);
    return s;
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/deal.h"

namespace quiranda::rules {

namespace {

int cyclic(int cut, int offset) {
    return (cut - 1 + offset) % kDeckSize + 1;
}

}  // namespace

DealPositions dealPositions(int cut) {
    return {{cyclic(cut, 0), cyclic(cut, 2), cyclic(cut, 4)},
            {cyclic(cut, 1), cyclic(cut, 3), cyclic(cut, 5)},
            cyclic(cut, 6)};
}

int drawPosition(std::mt19937& generator, int n) {
    // Rejection sampling over the generator's 32-bit range.
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
    std::uint32_t x;
    do {
        x = static_cast<std::uint32_t>(generator());
    } while (x >= limit);
    return static_cast<int>(x % range) + 1;
}

Deck shufflePass(const Deck& from, std::mt19937& generator) {
    Deck to{};
    for (const CodeText& card : from) {
        int r;
        do {
            r = drawPosition(generator, kDeckSize);
        } while (!to[static_cast<std::size_t>(r - 1)].empty());
        to[static_cast<std::size_t>(r - 1)] = card;
    }
    return to;
}

Shuffle shuffleDeck(std::uint32_t seed) {
    std::mt19937 generator(seed);
    Deck fresh{};
    for (std::size_t k = 0; k < fresh.size(); ++k) fresh[k] = CodeText(deckTemplate[k]);
    Shuffle s;
    s.scratch = shufflePass(fresh, generator);
    s.deck = shufflePass(s.scratch, generator);
    return s;
}

}  // namespace quiranda::rules

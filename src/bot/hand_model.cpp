// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/hand_model.h"

#include <numeric>

namespace quiranda::bot {

HandState randomHand(Rng& rng, std::array<int, 2> points, Side leader) {
    std::array<Card, 40> deck{};
    std::iota(deck.begin(), deck.end(), Card{0});
    // Seven draws without replacement, portable across standard libraries.
    for (int i = 0; i < 7; ++i) {
        const auto j = static_cast<std::size_t>(i) + rng() % (40 - static_cast<unsigned>(i));
        std::swap(deck[static_cast<std::size_t>(i)], deck[j]);
    }
    return dealHand({deck[0], deck[2], deck[4]}, {deck[1], deck[3], deck[5]}, deck[6], points,
                    leader);
}

}  // namespace quiranda::bot

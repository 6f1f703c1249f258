// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/hand_model.h"

#include <numeric>

namespace quiranda::bot {

HandState randomHand(Rng& rng, std::array<int, 2> points, Side leader, const RuleSet& rules) {
    std::array<Card, 40> deck{};
    std::iota(deck.begin(), deck.end(), Card{0});
    // Seven draws without replacement, portable across standard libraries. The deck's cards are
    // the first of the card order.
    const auto size = static_cast<unsigned>(rules.deckSize());
    for (int i = 0; i < 7; ++i) {
        const auto j = static_cast<std::size_t>(i) + rng() % (size - static_cast<unsigned>(i));
        std::swap(deck[static_cast<std::size_t>(i)], deck[j]);
    }
    return dealHand({deck[0], deck[2], deck[4]}, {deck[1], deck[3], deck[5]}, deck[6], points,
                    leader, rules);
}

}  // namespace quiranda::bot

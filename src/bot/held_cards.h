// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards a seat still holds, by slot, strongest first: what every level looks at before it
// chooses a card.
#include <array>
#include <cstddef>
#include <utility>

#include "rules/hand_engine.h"

namespace quiranda::bot {

struct HeldCards {
    std::array<int, 3> slots{};
    int count = 0;
};

namespace held_detail {
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

inline HeldCards held(const rules::HandState& s, rules::Side who, bool seenOnly) {
    HeldCards out;
    const auto& hand = s.hand[at(rules::seat(who))];
    for (int slot = 1; slot <= 3; ++slot) {
        const rules::Card c = hand[at(slot - 1)];
        if (c != rules::kNoCard && !(seenOnly && c == rules::kUnseen))
            out.slots[at(out.count++)] = slot;
    }
    // Three cards at most: a plain insertion keeps the order stable.
    auto weaker = [&](int a, int b) {
        return s.strength.of(hand[at(a - 1)]) > s.strength.of(hand[at(b - 1)]);
    };
    for (int i = 1; i < out.count; ++i)
        for (int j = i; j > 0 && weaker(out.slots[at(j - 1)], out.slots[at(j)]); --j)
            std::swap(out.slots[at(j - 1)], out.slots[at(j)]);
    return out;
}
}  // namespace held_detail

// Every card the seat holds, those it plays blind in the dark hand included.
inline HeldCards heldCards(const rules::HandState& s, rules::Side who) {
    return held_detail::held(s, who, false);
}
// Only the cards the seat can see (at four, what a seat reasons from).
inline HeldCards seenCards(const rules::HandState& s, rules::Side who) {
    return held_detail::held(s, who, true);
}

inline rules::Card cardIn(const rules::HandState& s, rules::Side who, int slot) {
    return s.hand[held_detail::at(rules::seat(who))][held_detail::at(slot - 1)];
}

}  // namespace quiranda::bot

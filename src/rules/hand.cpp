// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hand.h"

#include <algorithm>

#include "rules/cards.h"

namespace quiranda::rules {

// Settles a hand from its trick results and works out its value. The engine asks
// decidedAfterSecond whether a third trick is needed, then decideHand for the taker, and handValue
// for the points. The first two must agree: each pair accepted here gives decideHand a taker
// without looking at the third result.
bool decidedAfterSecond(TrickResult r1, TrickResult r2) {
    switch (r1) {
        case ClientWon:
            return r2 == ClientWon || r2 == Tie;
        case ServerWon:
            return r2 == ServerWon || r2 == Tie;
        case Tie:
            return r2 == ClientWon || r2 == ServerWon;
        default:
            return false;
    }
}

std::optional<Side> decideHand(TrickResult r1, TrickResult r2, TrickResult r3,
                               std::string_view serverThird, std::string_view clientThird,
                               Side leader) {
    constexpr auto C = Side::Client;
    constexpr auto S = Side::Server;
    if (r1 == ClientWon) {
        if (r2 == ClientWon || r2 == Tie) return C;
        if (r2 == ServerWon) {
            // With one trick each, a tied third goes to the winner of the first: ClientWon,
            // ServerWon, Tie gives the client.
            if (r3 == ClientWon || r3 == Tie) return C;
            if (r3 == ServerWon) return S;
        }
        // Reached when the second result, or a third one that is needed, is still missing.
        return std::nullopt;
    }
    if (r1 == ServerWon) {
        if (r2 == ServerWon || r2 == Tie) return S;
        if (r2 == ClientWon) {
            if (r3 == ServerWon || r3 == Tie) return S;
            if (r3 == ClientWon) return C;
        }
        return std::nullopt;
    }
    if (r1 == Tie) {
        if (r2 == ClientWon) return C;
        if (r2 == ServerWon) return S;
        if (r2 == Tie) {
            if (r3 == ClientWon) return C;
            if (r3 == ServerWon) return S;
            if (r3 == Tie) return thirdTrickSuitRule(serverThird, clientThird, leader);
        }
    }
    return std::nullopt;
}

Side thirdTrickSuitRule(std::string_view serverThird, std::string_view clientThird, Side leader) {
    auto place = [](std::string_view card) {
        const auto it = std::find(deckTemplate.begin(), deckTemplate.end(), card);
        return it == deckTemplate.end() ? std::optional<long>()
                                        : std::optional<long>(it - deckTemplate.begin());
    };
    const auto s = place(serverThird);
    const auto c = place(clientThird);
    // A card outside the fixed order, such as one played face down, has no place and loses to one
    // that has; with neither placed, the leader takes the hand.
    if (!s && !c) return leader;
    if (!s) return Side::Client;
    if (!c) return Side::Server;
    return *c < *s ? Side::Client : Side::Server;
}

HandValue handValue(int trucoLevel, bool opponentElevenPlayed, const RuleSet& rules) {
    HandValue v{0, 0};
    if (opponentElevenPlayed) v = {rules.decidingValue, rules.decidingValue};
    // Returning here keeps the plain hand's value from being added: a deciding value of 3 at level
    // 0 gives 3 points, with 3 reported.
    if (trucoLevel == 0 && opponentElevenPlayed) return v;
    // The level indexes the set's values, so one outside 0 to 4 adds nothing.
    if (trucoLevel >= 0 && trucoLevel <= 4) {
        const int value = rules.values[static_cast<std::size_t>(trucoLevel)];
        v.points += value;
        v.reported = value;
    }
    return v;
}

}  // namespace quiranda::rules

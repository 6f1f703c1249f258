// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who takes a hand of up to three tricks, and what it is worth.
//
// Two tricks win. A tie in the second or third trick goes to the winner of the first; a tie in
// the first goes to the winner of the second; ties in the first two go to the winner of the
// third. Three ties go to the stronger suit of the third-trick cards (P, C, E, M within the
// rank they share); when both of those were played face down there is no suit to compare, and
// the hand goes to the player who led the first trick (the "mão").
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/rule_set.h"
#include "rules/trick.h"

namespace quiranda::rules {

// A seat at the table. With two players, the client's and the server's. At a table of four the
// partners sit opposite: seat 2 is the client's partner and seat 3 the server's, and play goes
// round in seat order 0, 1, 2, 3 (counter-clockwise). A team is named by the seat of its first
// player, so a seat's team is its number modulo 2, and with two players each seat is its team.
enum class Side : std::uint8_t { Client, Server };

// After trick 2, whether the hand is already decided (trick 3 always decides, trick 1 never).
bool decidedAfterSecond(TrickResult r1, TrickResult r2);

// The taker from the three results, or nothing when a result the table needs is still missing.
// `serverThird` and `clientThird` are the cards of trick 3 as played ("E" when face down);
// `leader` is the team that led the first trick.
std::optional<Side> decideHand(TrickResult r1, TrickResult r2, TrickResult r3,
                               std::string_view serverThird, std::string_view clientThird,
                               Side leader);

// The suit rule alone: the card earlier in the fixed 40-card order takes the hand; a card that
// is in that order beats one that is not; when neither is, the leader takes it.
Side thirdTrickSuitRule(std::string_view serverThird, std::string_view clientThird, Side leader);

// What a hand adds to its taker under a set. `opponentElevenPlayed`: the taker's opponent,
// standing at the deciding points, chose to play this hand, which makes it worth the deciding
// value (3 in paulista) in place of the plain hand's value. `reported` is the count the tally
// message carries: the last step's value.
struct HandValue {
    int points;
    int reported;
};
HandValue handValue(int trucoLevel, bool opponentElevenPlayed, const RuleSet& rules = paulista());

}  // namespace quiranda::rules

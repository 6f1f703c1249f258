// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the table last told of the match engine's state, so that the next look tells only what
// changed since (see Table::tellNews).
#include <array>
#include <cstdint>
#include <optional>

#include "rules/match_engine.h"

namespace quiranda {

struct NewsSeen {
    rules::MatchPhase phase = rules::MatchPhase::Idle;
    // The hand as last seen: the cards still held and those on the table, by seat.
    rules::SeatCards held{};
    rules::SeatCards played{};
    std::array<rules::TrickResult, 3> result{};
    int level = 0;
    std::array<int, 2> points{};
    // Whether the hand seen was dealt and is still the engine's (its cards can be followed).
    bool inHand = false;
    // A judged trick whose cards are still on the table: its number and who took it (a trick
    // result).
    struct Sweep {
        int trick;
        rules::TrickResult taken;
    };
    std::optional<Sweep> sweepDue;
    // A hand was dealt whose points have not come yet.
    bool handUnsettled = false;
    // What the other player said since the last look (a call, an answer, a run).
    std::optional<Bytes> callSaid;
};

}  // namespace quiranda

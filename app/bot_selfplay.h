// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quiranda-bot --selfplay: matches between two of the program's own tables over loopback (or on
// the hand model alone), the win rate of one level against another, the speed, and the matches
// that stalled.
#include <cstdint>
#include <optional>
#include <string>

#include "rules/rule_set.h"

namespace quiranda::bot {

struct SelfplayOptions {
    int matches = 0;
    int level = 2, vsLevel = 0;
    // An opponent from outside the levels instead of vsLevel, by its name (opponents.h): on the
    // hand model, or over loopback with `model` false (not the exploiter, which needs to know
    // what the tested level has learned of it).
    std::string outsider;
    std::optional<std::uint64_t> seed;
    int jobs = 1;
    bool model = false;
    double stallSeconds = 2;
    bool idleOpponent = false;  // a testing aid: the vsLevel player never moves
    bool signature = false;     // print a digest of every frame both tables sent, match by match
    // Model selfplay of the cards alone: nobody may call or run, every hand counts one, and
    // the figure is the share of hands taken. The two matches of a pair deal the same cards
    // with the seats swapped.
    bool cardsOnly = false;
    int cardsOnlyHands = 12;  // hands in each such match
    // Seats at each table: 4 is two teams of two, on the engines alone (bot_selfplay_four.cpp).
    int players = 2;
    const rules::RuleSet* rules = &rules::paulista();  // the set every match is played by
};

// Plays the matches and prints the report; 1 when a match stalled, else 0.
int selfplay(const SelfplayOptions& options);
// The same for two teams of two (`players` 4): levels `level` and `vsLevel` by team.
int selfplayFour(const SelfplayOptions& options);

}  // namespace quiranda::bot

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two opponents that measure the computer player from outside its own family. Both decide only
// from what their own player sees, like the levels.
//
// The reference plays as a careful person with a head for counting would. It goes through every
// hand the other side may hold (a large sample of them at the deal), plays each out with all
// cards in view, and calls, answers and plays the hand of eleven by the match equity each choice
// leaves, without bluffing. It reads the other side's calls by the range they come from: a side
// that has called one turn in ten at this point of the hand is read as holding its strongest
// tenth, plus as many bluffs as its calls shown down suggest; its answers to our calls likewise.
//
// The first reference, kept for the figures measured against it, guessed 100 hands, read every
// call by one fixed rule and called at a fixed chance.
//
// The exploiter knows the computer's policy: it runs the computer's own decisions on its guesses
// of the computer's cards. A call of the computer's is answered from the hands the computer
// would have called with; a call of its own is made when the answers the computer would give
// (folding too readily, or accepting too much) make it pay. It plays its cards like the
// reference. It is a one-step best response: it answers the victim's policy as it stands at each
// decision, and does not plan how its own bets will change what the victim learns of it.
#include <optional>
#include <string_view>

#include "bot/model_match.h"
#include "bot/players.h"

namespace quiranda::bot {

Action referenceAction(const Observation& o, Rng& rng);
Action firstReferenceAction(const Observation& o, Rng& rng);

struct ExploiterStyle {
    int victim = 2;  // the level it plays against
    SearchLimits victimLimits{64, 1e9};
    int worlds = 16;  // guesses of the victim's cards, each with the victim's decision run
    int guesses = 64;
    // What the victim has learned of our betting so far in the match (it is read from the
    // table, so we know it too): its decisions are run with it. Taken from each observation.
    const OpponentProfile* victimProfile = nullptr;
};
Action exploiterAction(const Observation& o, Rng& rng, const ExploiterStyle& style = {});

// The opponents from outside the levels by their names on the command line: "reference",
// "first-reference" and "exploiter" (of the level `victim`); nothing for another name.
std::optional<Decider> outsiderNamed(std::string_view name, int victim);

}  // namespace quiranda::bot

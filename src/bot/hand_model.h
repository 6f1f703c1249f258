// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player searches the hand engine of the rules itself; these are its names for it,
// plus the random deals of selfplay.
#include <random>

#include "rules/hand_engine.h"

namespace quiranda::bot {

using rules::Action;
using rules::ActionKind;
using rules::Actions;
using rules::actor;
using rules::apply;
using rules::Card;
using rules::cardOf;
using rules::cardsAmong;
using rules::codeOf;
using rules::dealHand;
using rules::HandState;
using rules::kFaceDown;
using rules::kNoCard;
using rules::kUnseen;
using rules::legalActions;
using rules::opponentOf;
using rules::Phase;
using rules::playsCard;
using rules::seat;
using rules::Side;
using rules::Strength;
using rules::trucoBarred;

using Rng = std::mt19937_64;

using rules::RuleSet;

// Deals a random hand of the set's deck (for selfplay and tests).
HandState randomHand(Rng& rng, std::array<int, 2> points, Side leader,
                     const RuleSet& rules = rules::paulista());

}  // namespace quiranda::bot

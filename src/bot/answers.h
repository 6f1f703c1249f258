#pragma once
// Two answers of level 2 that do not come from the search, where the search's reading of the
// caller can be turned against it.
//
// A caller who already knows how the hand ends: the last trick,
// our last card face up on the table, the caller's still in its hand. The caller calls every
// card that beats ours, and may call with one that loses to it (a bluff) as often as it likes.
// Refusing every such call hands it the hand each time; accepting every one pays its good cards
// in full. Between the two there is one frequency of accepting that makes a bluff earn exactly
// what playing the card quietly would: at that frequency the caller gains nothing by bluffing
// more or less, so knowing our policy does not help it.
#include <optional>

#include "bot/players.h"

namespace quiranda::bot {

// The chance that level 2 accepts the call waiting in `s` (its answer phase, `me` answering),
// when the caller is one who knows the outcome; nothing when the caller does not (the search
// answers then). 0 is a refusal, 1 a sure accept.
std::optional<double> informedCallerAccept(const HandState& s, Side me);

// A call made before any card of the hand is down says only what the caller chose to say. If we
// refused more than a certain share of such calls, calling with any hand at all would pay; so
// the best `defenceShare` of the hands we might hold accept it, whatever the search thinks of
// the caller's hand. Whether ours is among them (the first trick, no card down, `o` answering).
bool defendsTheOpeningCall(const Observation& o, Rng& rng);

// The share of calls in `s` (its answer phase, `me` answering) that must be accepted so that a
// call with a hand that cannot win earns nothing more than playing it quietly.
double defenceShare(const HandState& s, Side me);

// Where our hand stands, 0..1, among the hands the caller could think we hold: the share of them
// with a smaller chance to take the hand than ours. Reads only what `me` sees.
double handRank(const HandState& s, Side me, Rng& rng, int samples = 64);

}  // namespace quiranda::bot

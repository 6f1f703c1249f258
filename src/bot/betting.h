// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's betting: whether to call or raise, how to answer a call, and whether to play
// the hand of eleven, decided by a mixed policy trained offline by counterfactual regret
// minimisation (see betting_trainer.h) and compiled in as a small table.
//
// The policy sees the hand through a few coarse features, the same for training and play:
//   - the trick (1..3) and how the earlier tricks went for the player;
//   - whether a card is already down in this trick, and whose;
//   - the truco level;
//   - the player's own chance to take the hand (handChance) in one of kChanceBuckets bands;
//   - the score of each side in three bands (the hand of eleven has a table of its own).
// A mixed policy is the point: an opponent who knows it exactly still cannot tell a strong call
// from a bluff, and cannot make folding or accepting pay more than the equilibrium allows.
#include <array>
#include <cstdint>
#include <optional>

#include "bot/players.h"

namespace quiranda::bot {

enum class BetNode : std::uint8_t {
    Call,    // on the own turn: play a card (0) or call/raise (1)
    Answer,  // answering a call: accept (0), refuse (1), raise (2)
    Eleven,  // at 11: play the hand (0) or give it away (1)
};

inline constexpr int kChanceBuckets = 16;
inline constexpr int kBetStates = 7 * 3 * 4 * kChanceBuckets * 9;  // Call and Answer alike
inline constexpr int kElevenStates = kChanceBuckets * 3;

constexpr int betChoices(BetNode n) {
    return n == BetNode::Answer ? 3 : 2;
}

struct BetKey {
    BetNode node = BetNode::Call;
    int index = 0;
};

// The betting decision the actor of `s` faces, or nothing when it only has cards to choose
// (no call is open to it, the dark hand, a finished hand).
std::optional<BetKey> betKey(const HandState& s);

// The concrete action of an abstract choice; nothing for "play a card" (the card is chosen
// elsewhere).
std::optional<Action> betAction(BetNode node, int choice);

// Which choices of the node the actions at hand allow.
std::array<bool, 3> betChoicesAllowed(BetNode node, const Actions& acts);

// The policy's probabilities of each choice at a key, among the allowed ones. A state training
// reached too rarely takes the choice of its nearest trained neighbour (another score, a next
// chance band); `trained` is false when not even those were reached, and a plain rule decides.
struct BetChances {
    std::array<double, 3> p{};
    bool trained = false;
};
BetChances betChances(const BetKey& key, const HandState& s, const std::array<bool, 3>& allowed);

// The shipped table, as bytes: per state, the chance of each choice but the first, in 1/254ths;
// 255 marks a state training never reached.
struct BetTableView {
    const std::uint8_t* call;    // kBetStates bytes
    const std::uint8_t* answer;  // 2 * kBetStates bytes
    const std::uint8_t* eleven;  // kElevenStates bytes
};
BetTableView shippedBetTable(const rules::RuleSet& rules = rules::paulista());
inline constexpr std::uint8_t kUntrained = 255;

// The betting decision of level 2 for the observer, drawn from the policy; nothing when the
// choice is to play a card (or there is no betting decision).
std::optional<Action> bettingAction(const Observation& o, Rng& rng);

// One step of a playout by the policy: its bets for either side, the cards by the rules of thumb.
Action policyPlayout(const HandState& s, Rng& rng);

// The hand as it stood just before the call that waits for an answer in `s`: the caller's call
// on its own turn, or its raise of the answerer's call made on the answerer's turn.
HandState beforeTheCall(const HandState& s);

// The probability that the policy takes `a` (a call, raise, answer or hand-of-eleven choice) for
// the actor of the complete hand `s`, from its own view; for a card, the chance of playing one.
double bettingChance(const HandState& s, Action a);

}  // namespace quiranda::bot

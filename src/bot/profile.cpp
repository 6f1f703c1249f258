// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/profile.h"

#include <algorithm>
#include <cmath>

#include "bot/sampling.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// How many turns' worth the prior of a call share counts for.
constexpr double kCallPriorTurns = 8;
// The share of turns with a call that reads a call as a player without a profile does (the
// strongest 45 % of the hands have at least the chance that reading guesses).
constexpr double kCallPrior = 0.45;
constexpr double kPlainFloor = 0.55;

// The mean strength of the cards shown in quiet hands by a player who calls only with its
// strong hands, and by one whose calls say nothing of its cards, as measured against level 2:
// 0.33 for the careful reference opponent, 0.50 for a best response that calls with anything.
constexpr double kTightQuietCards = 0.34, kLooseQuietCards = 0.50;
// The prior of the quiet cards, in between, and how many cards it counts for.
constexpr double kQuietPrior = 0.42, kQuietPriorCards = 6;

// How often each kind of caller calls at each spot, as measured for a careful caller that never
// bluffs (the reference opponent) and a loose one (the exploiter, which calls wherever our
// answers let it); a spot where both call alike says nothing.
constexpr std::array<double, OpponentProfile::kSpots> kCarefulCalls = {0.18, 0.5,  0.48, 0.17, 0.5,
                                                                       0.17, 0.03, 0.5,  0.20};
constexpr std::array<double, OpponentProfile::kSpots> kLooseCalls = {0.37, 0.5,  0.435, 0.355, 0.5,
                                                                     0.20, 0.10, 0.5,   0.49};
// How often each takes its called hands that were accepted and played out.
constexpr double kCarefulShown = 0.72, kLooseShown = 0.47;
// The spread of the strengths of single quiet cards about their means.
constexpr double kQuietCardSpread = 0.25;
constexpr double kMostLogOdds = 6;
// Until the match shows otherwise, a caller is read as careful about one time in four: a loose
// caller read as careful is folded to, which costs more than the other way round.
constexpr double kCarefulPrior = -1;

bool callOpen(const HandState& s) {
    if (s.phase != Phase::Play || s.dark) return false;
    const Actions acts = legalActions(s);
    return std::any_of(acts.begin(), acts.end(),
                       [](Action a) { return a.kind == ActionKind::Truco; });
}

// The share of the other cards of the deck (the turned-up one aside) that `c` beats.
double strengthShare(const Strength& strength, Card c, int deckSize) {
    int beaten = 0, others = 0;
    for (Card d = 0; d < deckSize; ++d) {
        if (d == c || d == strength.vira) continue;
        ++others;
        if (strength.of(d) > strength.of(c)) ++beaten;
    }
    return beaten / static_cast<double>(others);
}

}  // namespace

int OpponentProfile::spotOf(const HandState& s, Side caller) {
    const auto t = at(s.trick - 1);
    const int down = s.played[at(seat(caller))][t] != kNoCard               ? 1
                     : s.played[at(seat(opponentOf(caller)))][t] != kNoCard ? 2
                                                                            : 0;
    return (s.trick - 1) * 3 + down;
}

void OpponentProfile::see(const HandState& before, Action a, const HandState& after) {
    const Side who = actor(before);
    if (who == watched) {
        if (callOpen(before)) {
            mightHaveCalled_ = true;
            const int spot = spotOf(before, who);
            Share& share = calls[at(spot)];
            ++share.chances;
            const double careful = kCarefulCalls[at(spot)], loose = kLooseCalls[at(spot)];
            carefulLogOdds += a.kind == ActionKind::Truco ? std::log(careful / loose)
                                                          : std::log((1 - careful) / (1 - loose));
            if (a.kind == ActionKind::Truco) {
                ++share.taken;
                callSpot_ = spotOf(before, who);
            }
        }
        // Its answer to a call of ours.
        if (before.phase == Phase::Answer && before.caller != who) {
            ++accepts.chances;
            if (a.kind == ActionKind::Accept || a.kind == ActionKind::Raise) ++accepts.taken;
        }
    } else if (before.phase == Phase::Answer && before.caller == watched &&
               a.kind == ActionKind::Accept && shownSpot_ < 0) {
        shownSpot_ = callSpot_;
    }
    if (after.phase != Phase::Over) return;
    // A call of its accepted and then played out to the end shows whether it held the cards.
    if (shownSpot_ >= 0 && a.kind != ActionKind::Refuse && a.kind != ActionKind::Run) {
        Share& share = shown[at(shownSpot_)];
        ++share.chances;
        if (after.taker == watched) ++share.taken;
        carefulLogOdds += after.taker == watched
                              ? std::log(kCarefulShown / kLooseShown)
                              : std::log((1 - kCarefulShown) / (1 - kLooseShown));
    }
    if (mightHaveCalled_ && !after.called[at(seat(watched))])
        for (Card c : after.played[at(seat(watched))])
            if (c >= 0 && c < 40) {
                const double x = strengthShare(after.strength, c, after.rules->deckSize());
                quietStrength += x;
                ++quietCards;
                const double fromLoose = x - kLooseQuietCards, fromCareful = x - kTightQuietCards;
                carefulLogOdds += (fromLoose * fromLoose - fromCareful * fromCareful) /
                                  (2 * kQuietCardSpread * kQuietCardSpread);
            }
    carefulLogOdds = std::clamp(carefulLogOdds, -kMostLogOdds, kMostLogOdds);
    ++hands;
    callSpot_ = -1;
    shownSpot_ = -1;
    mightHaveCalled_ = false;
}

double OpponentProfile::careful() const {
    return 1 / (1 + std::exp(-(carefulLogOdds + kCarefulPrior)));
}

double OpponentProfile::callShare(int spot) const {
    return calls[at(spot)].read(kCallPrior, kCallPriorTurns);
}

double OpponentProfile::looseness() const {
    const double mean =
        (quietStrength + kQuietPrior * kQuietPriorCards) / (quietCards + kQuietPriorCards);
    return std::clamp((mean - kTightQuietCards) / (kLooseQuietCards - kTightQuietCards), 0.0, 1.0);
}

std::optional<double> OpponentProfile::callerFloor(const Observation& o, Rng& rng) const {
    const HandState& s = o.state;
    if (opponentOf(o.me) != watched || !s.called[at(seat(watched))]) return std::nullopt;
    int spot = callSpot_;
    if (s.phase == Phase::Answer && s.caller == watched) {
        if (s.called[at(seat(o.me))]) return std::nullopt;
        spot = spotOf(s, watched);
    }
    if (spot < 0) return std::nullopt;
    // A caller who calls with the strongest `share` of its hands: the least chance among them,
    // over a sample of the hands it may hold.
    const double share = std::clamp(callShare(spot), 0.02, 1.0);
    constexpr int kSample = 64;
    std::array<double, kSample> chance{};
    for (double& c : chance) c = handChance(dealUnseen(o, rng), watched);
    const int rank = std::clamp(static_cast<int>((1 - share) * kSample), 0, kSample - 1);
    std::nth_element(chance.begin(), chance.begin() + rank, chance.end());
    // Only a tight caller is read by its share, and never as weaker than the plain reading.
    // Reading a caller who calls with any hand alike as weak was measured and did not pay: a
    // caller who knows our answers then calls its strong hands and keeps the weak ones quiet.
    const double tight = 1 - looseness();
    return std::max(kPlainFloor, chance[at(rank)]) * tight + kPlainFloor * (1 - tight);
}

}  // namespace quiranda::bot

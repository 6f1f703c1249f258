// SPDX-License-Identifier: GPL-3.0-or-later
// The reference opponent: every hand the other side may hold (or, at the deal, a large sample of
// them), each played out with all cards in view, and every call and answer weighed by the match
// equity it leaves. What the other side's calls and answers say of its hand is read from how it
// has called and answered so far in the match: a side that calls one turn in ten calls with its
// strongest tenth of hands, plus the bluffs its called hands shown down suggest.
#include <algorithm>
#include <vector>

#include "bot/betting.h"
#include "bot/opponents.h"
#include "bot/profile.h"
#include "bot/sampling.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Past this many hands of the other side, they are sampled rather than all gone through: only
// at the deal (three cards from 36) is the number larger.
constexpr int kExactWorlds = 800;
constexpr int kSampledWorlds = 400;

// One hand the other side may hold, with the weight of what it did so far and its own chance
// (handChance, by its view) of taking the hand.
struct World {
    HandState state;
    double weight = 1;
    double theirChance = 0;
};

// Every way to fill the other side's unseen cards from the cards we have not seen, when there
// are few enough; a sample otherwise.
std::vector<World> worldsOf(const Observation& o, Rng& rng) {
    std::array<Card, 40> pool{};
    const int n = unseenCards(o.state, o.me, pool);
    std::vector<std::pair<int, int>> slots;  // (seat, slot) of each card to fill
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k)
            if (o.state.hand[at(side)][at(k)] == kUnseen) slots.emplace_back(side, k);
    const int k = static_cast<int>(slots.size());
    long long combinations = 1;
    for (int i = 0; i < k; ++i) combinations = combinations * (n - i) / (i + 1);

    std::vector<World> out;
    if (k == 0 || k > n || combinations > kExactWorlds) {
        out.reserve(kSampledWorlds);
        for (int i = 0; i < kSampledWorlds; ++i) out.push_back({dealUnseen(o, rng)});
        return out;
    }
    out.reserve(static_cast<std::size_t>(combinations));
    std::array<int, 3> pick{0, 1, 2};
    for (;;) {
        World w{o.state};
        for (int i = 0; i < k; ++i)
            w.state.hand[at(slots[at(i)].first)][at(slots[at(i)].second)] = pool[at(pick[at(i)])];
        out.push_back(w);
        int i = k - 1;
        while (i >= 0 && pick[at(i)] == n - k + i) --i;
        if (i < 0) break;
        ++pick[at(i)];
        for (int j = i + 1; j < k; ++j) pick[at(j)] = pick[at(j - 1)] + 1;
    }
    return out;
}

// The chance of the other side, among the worlds by weight, that only the strongest `share` of
// them reach.
double chanceOfTopShare(const std::vector<World>& worlds, double share) {
    std::vector<std::pair<double, double>> byChance;
    byChance.reserve(worlds.size());
    double total = 0;
    for (const World& w : worlds) byChance.emplace_back(w.theirChance, w.weight), total += w.weight;
    std::sort(byChance.begin(), byChance.end(), std::greater<>());
    double seen = 0;
    for (const auto& [chance, weight] : byChance) {
        seen += weight;
        if (seen >= share * total) return chance;
    }
    return byChance.empty() ? 0.5 : byChance.back().first;
}

// A side that takes a step with the strongest `share` of its hands, and with the others `loose`
// of the time: the likelihood of that step for each world.
void weighBy(std::vector<World>& worlds, double share, double loose) {
    const Inclination step{chanceOfTopShare(worlds, share), 0.04, loose};
    for (World& w : worlds) w.weight *= step.at(w.theirChance);
}

// The share of bluffs a caller mixes in: the showdowns of its called hands pull a prior toward
// what they show. `strongTakes` and `weakTakes` are the shares of the strong and the weak worlds
// the caller takes played out; `shown` how its called hands ended.
double bluffShare(double prior, double strongTakes, double weakTakes,
                  const OpponentProfile::Share& shown, double strongShare) {
    // With b the bluffs per weak hand, the caller takes (s*S + b*w*W) / (s + b*w) of its called
    // hands, S and W being the strong and the weak shares taken, s and w the two masses.
    const double s = strongShare, w = 1 - strongShare;
    const double priorTaken = (s * strongTakes + prior * w * weakTakes) / (s + prior * w);
    const double taken = shown.read(priorTaken, 4);
    const double denominator = w * (taken - weakTakes);
    if (denominator <= 1e-9) return 1.0;
    return std::clamp(s * (strongTakes - taken) / denominator, 0.02, 1.0);
}

// The match equity for `me` when `steps` are taken in every world and the hand is then played
// out, summed over the worlds by their weight times `weightOf`, with the card we play next the
// best for all of them alike. With `taken`, the share of that weight we take instead.
template <typename WeightOf>
double playedOut(const std::vector<World>& worlds, Side me, std::initializer_list<Action> steps,
                 WeightOf weightOf, bool taken = false) {
    Onward onward;
    std::size_t i = 0;
    for (const World& w : worlds) {
        const double weight = w.weight * weightOf(i++);
        if (weight <= 0) continue;
        HandState s = w.state;
        for (Action a : steps) apply(s, a);
        if (taken)
            onward.add(s, me, weight, 1, 0);
        else
            onward.add(s, me, weight, equityIfTaken(s, me, me),
                       equityIfTaken(s, me, opponentOf(me)));
    }
    return onward.best(worlds.front().state.hand[at(seat(me))]);
}

double totalWeight(const std::vector<World>& worlds) {
    double total = 0;
    for (const World& w : worlds) total += w.weight;
    return total;
}

// What we read into the other side's call waiting for our answer, or made earlier in the hand:
// the worlds are weighed by it. A raise over a call of ours says more than a first call.
void readTheirCalls(const Observation& o, std::vector<World>& worlds) {
    const HandState& s = o.state;
    const Side me = o.me, them = opponentOf(me);
    const bool called = s.called[at(seat(them))];
    const bool accepted = !called && s.level > 0 && s.raiser == them;
    if (!called && !accepted) return;
    if (accepted) return weighBy(worlds, 0.55, 0.1);
    if (s.called[at(seat(me))]) return weighBy(worlds, 0.2, 0.05);
    // The share of its turns it calls in at this spot, and the bluffs its showdowns suggest.
    const HandState pre = s.phase == Phase::Answer && s.caller == them ? beforeTheCall(s) : s;
    const int spot = OpponentProfile::spotOf(pre, them);
    const double share = o.profile ? std::clamp(o.profile->callShare(spot), 0.03, 1.0) : 0.45;
    const double threshold = chanceOfTopShare(worlds, share);
    double strong = 0, weak = 0, strongTaken = 0, weakTaken = 0;
    for (const World& w : worlds) {
        HandState p = w.state;
        p.phase = Phase::Play;
        const double took = takesPlayedOut(p, them) ? w.weight : 0;
        (w.theirChance >= threshold ? strong : weak) += w.weight;
        (w.theirChance >= threshold ? strongTaken : weakTaken) += took;
    }
    const double mass = std::max(strong + weak, 1e-12);
    double loose = 0.1;
    if (o.profile && strong > 0 && weak > 0)
        loose = bluffShare(0.1, strongTaken / strong, weakTaken / weak, o.profile->shown[at(spot)],
                           strong / mass);
    weighBy(worlds, share, loose);
}

// How likely the other side is to accept a call of ours, world by world: it accepts with its
// strongest hands, as many as its answers so far say.
std::vector<double> acceptChances(const Observation& o, const std::vector<World>& worlds,
                                  bool raise) {
    const double share =
        raise ? 0.35 : (o.profile ? std::clamp(o.profile->accepts.read(0.5, 6), 0.05, 1.0) : 0.5);
    const Inclination accepts{chanceOfTopShare(worlds, share), 0.04, 0.03};
    std::vector<double> out;
    out.reserve(worlds.size());
    for (const World& w : worlds) out.push_back(accepts.at(w.theirChance));
    return out;
}

bool offers(const Actions& acts, ActionKind kind) {
    return std::any_of(acts.begin(), acts.end(), [kind](Action a) { return a.kind == kind; });
}

// A call or a raise of ours (`ask`), answered as `acceptChance` says world by world: the equity
// over refusals and acceptances, and the share of the accepted worlds we take.
struct CallValue {
    double equity = 0;
    double takenIfAccepted = 0;
};
CallValue valueOfCalling(const std::vector<World>& worlds, const std::vector<double>& acceptChance,
                         Side me, Action ask) {
    auto accepted = [&](std::size_t i) { return acceptChance[i]; };
    auto refused = [&](std::size_t i) { return 1 - acceptChance[i]; };
    const Action accept{ActionKind::Accept}, refuse{ActionKind::Refuse};
    const double total = totalWeight(worlds);
    const double equity = playedOut(worlds, me, {ask, accept}, accepted) +
                          playedOut(worlds, me, {ask, refuse}, refused);
    const double acceptedMass = playedOut(worlds, me, {ask, refuse}, accepted, true);
    const double taken = playedOut(worlds, me, {ask, accept}, accepted, true);
    return {equity / std::max(total, 1e-12), taken / std::max(acceptedMass, 1e-12)};
}

}  // namespace

Action referenceAction(const Observation& o, Rng& rng) {
    const Actions acts = available(o);
    if (acts.count == 1) return acts.items[0];
    const HandState& s = o.state;
    if (s.dark) return acts.items[0];
    const Side me = o.me, them = opponentOf(me);

    std::vector<World> worlds = worldsOf(o, rng);
    for (World& w : worlds) w.theirChance = handChance(w.state, them);
    readTheirCalls(o, worlds);
    const double total = totalWeight(worlds);
    auto all = [](std::size_t) { return 1.0; };

    switch (s.phase) {
        case Phase::Eleven: {
            const double play = playedOut(worlds, me, {{ActionKind::PlayEleven}}, all) / total;
            return {play >= equityIfTaken(s, me, them) ? ActionKind::PlayEleven
                                                       : ActionKind::GiveEleven};
        }
        case Phase::Answer: {
            const double accept = playedOut(worlds, me, {{ActionKind::Accept}}, all) / total;
            const double refuse = equityIfTaken(s, me, them);
            if (offers(acts, ActionKind::Raise) && accept > refuse) {
                // Raised, the caller answers in turn; we raise only hands that win more often
                // than not if it accepts.
                const CallValue raise =
                    valueOfCalling(worlds, acceptChances(o, worlds, true), me, {ActionKind::Raise});
                if (raise.takenIfAccepted > 0.5 && raise.equity > accept)
                    return {ActionKind::Raise};
            }
            return {accept >= refuse ? ActionKind::Accept : ActionKind::Refuse};
        }
        case Phase::Play: {
            // The best card, by the equity of the hand played out at the level it stands at.
            Onward onward;
            for (const World& w : worlds)
                onward.add(w.state, me, w.weight, equityIfTaken(w.state, me, me),
                           equityIfTaken(w.state, me, them));
            const double quiet = onward.best(s.hand[at(seat(me))]) / total;
            if (offers(acts, ActionKind::Truco)) {
                const CallValue call = valueOfCalling(worlds, acceptChances(o, worlds, false), me,
                                                      {ActionKind::Truco});
                // No bluffs: a call is made with a hand that takes more than half of the hands
                // that accept it.
                if (call.takenIfAccepted > 0.5 && call.equity > quiet + 1e-6)
                    return {ActionKind::Truco};
            }
            Action best{};
            double bestValue = -1;
            for (Action a : cardsAmong(acts)) {
                if (a.kind != ActionKind::Play) continue;
                const double v = onward.bySlot[at(a.slot - 1)];
                if (v > bestValue) bestValue = v, best = a;
            }
            return bestValue >= 0 ? best : acts.items[0];
        }
        case Phase::Over:
            break;
    }
    return acts.items[0];
}

}  // namespace quiranda::bot

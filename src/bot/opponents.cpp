// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/opponents.h"

#include <algorithm>
#include <vector>

#include "bot/betting.h"
#include "bot/profile.h"
#include "bot/sampling.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The chance to take the hand after each action at hand: the share of the guesses, by weight,
// that double-dummy play wins. Calls and answers are counted as accepted.
struct Chances {
    Actions acts;
    std::array<double, 8> chance{};
    double bestCard = 0;  // the chance with the best card now, or once the call is accepted
    Action card;
};

Chances chances(const Observation& o, const Reading& reading, int count, Rng& rng) {
    Chances c;
    c.acts = available(o);
    std::vector<Guess> guesses;
    guessHands(o, reading, count, rng, guesses);
    std::array<Onward, 8> onward{};
    double total = 0;
    for (const Guess& g : guesses) {
        total += g.weight;
        for (int i = 0; i < c.acts.count; ++i) {
            HandState s = g.state;
            const Action a = c.acts.items[at(i)];
            switch (a.kind) {
                case ActionKind::Run:
                case ActionKind::Refuse:
                case ActionKind::GiveEleven:
                    continue;
                case ActionKind::Play:
                case ActionKind::PlayHidden:
                    apply(s, a);
                    if (takesPlayedOut(s, o.me)) c.chance[at(i)] += g.weight;
                    continue;
                case ActionKind::Truco:
                case ActionKind::Raise:
                    apply(s, a);
                    apply(s, {ActionKind::Accept});
                    break;
                default:
                    apply(s, a);
                    break;
            }
            onward[at(i)].add(s, o.me, g.weight, 1, 0);
        }
    }
    c.bestCard = -1;
    for (int i = 0; i < c.acts.count; ++i) {
        const Action a = c.acts.items[at(i)];
        const bool card = playsCard(a);
        if (!card) c.chance[at(i)] = onward[at(i)].best(o.state.hand[at(seat(o.me))]);
        c.chance[at(i)] /= std::max(total, 1e-9);
        if (card && c.chance[at(i)] > c.bestCard + 1e-9) c.bestCard = c.chance[at(i)], c.card = a;
    }
    return c;
}

double chanceOf(const Chances& c, ActionKind kind) {
    for (int i = 0; i < c.acts.count; ++i)
        if (c.acts.items[at(i)].kind == kind) return c.chance[at(i)];
    return 0;
}

bool offers(const Chances& c, ActionKind kind) {
    for (Action a : c.acts)
        if (a.kind == kind) return true;
    return false;
}

// The equity of taking the hand with chance p at truco level `level`.
double equityAt(const HandState& s, Side me, int level, double p) {
    HandState t = s;
    t.level = level;
    return p * equityIfTaken(t, me, me) + (1 - p) * equityIfTaken(t, me, opponentOf(me));
}

}  // namespace

Action firstReferenceAction(const Observation& o, Rng& rng) {
    const Actions acts = available(o);
    if (acts.count == 1) return acts.items[0];
    if (o.state.dark) return acts.items[0];
    // Calls are read as a careful player's: strong hands, and few bluffs.
    // A call says more the later it comes: the caller has seen more of the hand.
    const double bluffs = 0.5 - 0.12 * (o.state.trick - 1);
    const Reading reading{{0.55, 0.08, bluffs}, {0.38, 0.08, 0.6}, {0.7, 0.06, 0.15}, 0.35};
    const Chances c = chances(o, reading, 100, rng);
    const HandState& s = o.state;
    const Side me = o.me, them = opponentOf(me);
    switch (s.phase) {
        case Phase::Eleven: {
            const double p = chanceOf(c, ActionKind::PlayEleven);
            HandState played = s;
            played.elevenPlayed[at(seat(me))] = true;
            HandState given = s;
            return {equityAt(played, me, s.level, p) >= equityIfTaken(given, me, them)
                        ? ActionKind::PlayEleven
                        : ActionKind::GiveEleven};
        }
        case Phase::Answer: {
            const double p = chanceOf(c, ActionKind::Accept);
            if (offers(c, ActionKind::Raise) && chanceOf(c, ActionKind::Raise) >= 0.8)
                return {ActionKind::Raise};
            return {equityAt(s, me, s.level + 1, p) >= equityIfTaken(s, me, them)
                        ? ActionKind::Accept
                        : ActionKind::Refuse};
        }
        case Phase::Play: {
            // A call is worth it when the hand is likely won even if it is accepted.
            if (offers(c, ActionKind::Truco)) {
                const double p = chanceOf(c, ActionKind::Truco);
                if (p >= 0.65 && equityAt(s, me, s.level + 1, p) > equityAt(s, me, s.level, p))
                    return {ActionKind::Truco};
            }
            return c.card;
        }
        case Phase::Over:
            break;
    }
    return acts.items[0];
}

namespace {

// What the victim would do in a guessed hand, seen through its own eyes.
Action victimAction(const HandState& world, Side victim, const ExploiterStyle& style, Rng& rng) {
    Observation seen = observe(world, victim);
    seen.profile = style.victimProfile;
    return decide(style.victim, seen, rng, style.victimLimits);
}

// How likely the victim is to take the betting action `a` in a guessed hand. Level 2 calls and
// raises on its turn by a mixed policy whose chances are known exactly; every other decision is
// asked once, with our own draws.
double victimChance(const HandState& world, Side victim, Action a, const ExploiterStyle& style,
                    Rng& rng) {
    if (style.victim == 2 && world.phase == Phase::Play) return bettingChance(world, a);
    return victimAction(world, victim, style, rng).kind == a.kind ? 1.0 : 0.0;
}

// Our equity after the victim answers our call or raise in `asked` (its answer phase).
double afterAsking(HandState asked, Side me, const ExploiterStyle& style, Rng& rng, Onward& onward,
                   double weight) {
    const Side them = opponentOf(me);
    Action answer = victimAction(asked, them, style, rng);
    if (answer.kind == ActionKind::Refuse) return weight * equityIfTaken(asked, me, me);
    if (answer.kind == ActionKind::Raise) {
        // A raise back is given up: the victim raises what it holds well.
        apply(asked, answer);
        return weight * equityIfTaken(asked, me, them);
    }
    apply(asked, {ActionKind::Accept});
    HandState won = asked, lost = asked;
    const double eWon = equityIfTaken(won, me, me), eLost = equityIfTaken(lost, me, them);
    onward.add(asked, me, weight, eWon, eLost);
    return 0;
}

}  // namespace

Action exploiterAction(const Observation& o, Rng& rng, const ExploiterStyle& given) {
    ExploiterStyle style = given;
    style.victimProfile = o.profileOfMe;
    const Actions acts = available(o);
    if (acts.count == 1) return acts.items[0];
    if (o.state.dark) return acts.items[0];
    const HandState& s = o.state;
    const Side me = o.me, them = opponentOf(me);
    const auto& myHand = s.hand[at(seat(me))];
    // Its cards are guessed evenly; what the victim's calls say is worked out below from the
    // victim's own policy.
    const Reading even{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}, 1};
    const Chances c = chances(o, even, style.guesses, rng);
    std::vector<Guess> worlds;
    switch (s.phase) {
        case Phase::Eleven: {
            const double p = chanceOf(c, ActionKind::PlayEleven);
            HandState played = s;
            played.elevenPlayed[at(seat(me))] = true;
            return {equityAt(played, me, s.level, p) >= equityIfTaken(s, me, them)
                        ? ActionKind::PlayEleven
                        : ActionKind::GiveEleven};
        }
        case Phase::Answer: {
            // Keep the hands the victim would have called with here.
            guessHands(o, even, style.worlds * 3, rng, worlds);
            double total = 0, refuse = 0, raise = 0;
            Onward accept, raised;
            for (Guess& g : worlds) {
                const HandState pre = beforeTheCall(g.state);
                const Action call{pre.phase == Phase::Play ? ActionKind::Truco : ActionKind::Raise};
                g.weight = std::max(0.02, victimChance(pre, them, call, style, rng));
                total += g.weight;
                refuse += g.weight * equityIfTaken(g.state, me, them);
                HandState a = g.state;
                apply(a, {ActionKind::Accept});
                accept.add(a, me, g.weight, equityIfTaken(a, me, me), equityIfTaken(a, me, them));
            }
            const double eAccept = accept.best(myHand) / total, eRefuse = refuse / total;
            if (offers(c, ActionKind::Raise) && eAccept > eRefuse) {
                double fixed = 0;
                for (const Guess& g : worlds) {
                    HandState a = g.state;
                    apply(a, {ActionKind::Raise});
                    fixed += afterAsking(a, me, style, rng, raised, g.weight);
                }
                raise = (fixed + raised.best(myHand)) / total;
                if (raise > eAccept) return {ActionKind::Raise};
            }
            return {eAccept >= eRefuse ? ActionKind::Accept : ActionKind::Refuse};
        }
        case Phase::Play:
            if (offers(c, ActionKind::Truco)) {
                guessHands(o, even, style.worlds, rng, worlds);
                // The victim answers knowing of this call as well.
                OpponentProfile afterCall;
                if (o.profileOfMe) {
                    afterCall = *o.profileOfMe;
                    HandState asked = s;
                    apply(asked, {ActionKind::Truco});
                    afterCall.see(s, {ActionKind::Truco}, asked);
                    style.victimProfile = &afterCall;
                }
                double fixed = 0;
                Onward called;
                for (const Guess& g : worlds) {
                    HandState a = g.state;
                    apply(a, {ActionKind::Truco});
                    fixed += afterAsking(a, me, style, rng, called, 1.0);
                }
                const double eCall =
                    (fixed + called.best(myHand)) / static_cast<double>(worlds.size());
                if (eCall > equityAt(s, me, s.level, c.bestCard) + 0.002)
                    return {ActionKind::Truco};
            }
            return c.card;
        case Phase::Over:
            break;
    }
    return acts.items[0];
}

std::optional<Decider> outsiderNamed(std::string_view name, int victim) {
    if (name == "reference") return Decider(referenceAction);
    if (name == "first-reference") return Decider(firstReferenceAction);
    if (name == "exploiter") {
        ExploiterStyle style;
        style.victim = victim;
        return Decider(
            [style](const Observation& o, Rng& r) { return exploiterAction(o, r, style); });
    }
    return std::nullopt;
}

}  // namespace quiranda::bot

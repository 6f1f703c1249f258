#include "bot/answers.h"

#include <algorithm>

#include "bot/sampling.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The caller sees both last cards; we see only ours.
bool callerKnowsTheEnd(const HandState& s, Side me) {
    if (s.phase != Phase::Answer || s.trick != 3 || s.dark || s.caller == me) return false;
    const Card mine = s.played[at(seat(me))][2];
    const Card theirs = s.played[at(seat(opponentOf(me)))][2];
    return mine != kNoCard && theirs == kNoCard;
}

}  // namespace

std::optional<double> informedCallerAccept(const HandState& s, Side me) {
    if (!callerKnowsTheEnd(s, me)) return std::nullopt;
    // Our chance if the caller called with any card at all.
    const double chance = handChance(s, me);
    if (chance <= 0) return 0.0;
    if (chance >= 1) return 1.0;
    const Side them = opponentOf(me);
    HandState accepted = s;
    apply(accepted, {ActionKind::Accept});
    const double refuse = equityIfTaken(s, me, them);    // the caller takes it as it stands
    const double keep = equityIfTaken(s, me, me);        // the caller plays its card quietly
    const double win = equityIfTaken(accepted, me, me);  // accepted, and our card holds
    const double lose = equityIfTaken(accepted, me, them);
    if (win <= refuse || keep <= refuse) return 0.0;
    // Accepting only pays against a caller who bluffs at least often enough that we win the
    // share (refuse - lose) / (win - lose) of the calls; a caller whose every card could be a
    // bluff and still leaves us short of it is refused.
    if (chance < (refuse - lose) / (win - lose)) return 0.0;
    // The accepting frequency at which a bluff earns what a quiet card does: a refusal gains the
    // bluffer (keep - refuse), an accept costs it (win - keep).
    return std::clamp((keep - refuse) / (win - refuse), 0.0, 1.0);
}

double defenceShare(const HandState& s, Side me) {
    const Side them = opponentOf(me);
    HandState accepted = s;
    apply(accepted, {ActionKind::Accept});
    const double refuse = equityIfTaken(s, me, them);
    const double keep = equityIfTaken(s, me, me);
    const double win = equityIfTaken(accepted, me, me);
    if (win <= refuse) return 0;
    return std::clamp((keep - refuse) / (win - refuse), 0.0, 1.0);
}

double handRank(const HandState& s, Side me, Rng& rng, int samples) {
    const double mine = handChance(s, me);
    // The hands we might hold, as the caller sees it: our cards and those we have not seen,
    // mixed. The caller's own cards are among the latter: they are left out of the deal.
    std::array<Card, 40> pool{};
    int n = unseenCards(s, me, pool);
    HandState other = s;
    for (Card& c : other.hand[at(seat(me))])
        if (c != kNoCard) {
            if (n < 40) pool[at(n++)] = c;
            c = kUnseen;
        }
    for (Card& c : other.hand[at(seat(opponentOf(me)))])
        if (c == kUnseen) c = kNoCard;
    double below = 0;
    for (int i = 0; i < samples; ++i) {
        HandState alt = other;
        std::array<Card, 40> draw = pool;
        dealFromPool(alt, draw, n, rng);
        const double theirs = handChance(alt, me);
        below += theirs < mine ? 1.0 : theirs == mine ? 0.5 : 0.0;
    }
    return below / samples;
}

bool defendsTheOpeningCall(const Observation& o, Rng& rng) {
    const HandState& s = o.state;
    if (s.phase != Phase::Answer || s.trick != 1 || s.dark || s.caller == o.me) return false;
    if (s.played[0][0] != kNoCard || s.played[1][0] != kNoCard) return false;
    return handRank(s, o.me, rng) >= 1 - defenceShare(s, o.me);
}

}  // namespace quiranda::bot

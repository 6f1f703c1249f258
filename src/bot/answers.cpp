// SPDX-License-Identifier: GPL-3.0-or-later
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

}  // namespace quiranda::bot

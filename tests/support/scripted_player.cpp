// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_player.h"

#include <algorithm>

namespace quiranda::testing {

namespace {

// Turns what the seat sees into at most one action: a cut that is due comes first, then a card
// unless a brake holds it, and nullopt means wait. A policy's answer counts only if the turn
// offers it; otherwise the first offered position or slot is taken.
bool among(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(TestTable& table) : table_(table), seat_(table.table, *this) {}

std::optional<rules::Action> ScriptedPlayer::choose(const Turn& turn) {
    using rules::Action;
    using rules::ActionKind;
    if (cuts && !turn.cuts.empty()) {
        int pick = cutPolicy ? cutPolicy() : 1;
        if (!among(turn.cuts, pick)) pick = turn.cuts.front();
        ++cutsMade;
        return Action{ActionKind::Cut, pick};
    }
    if (turn.playable.empty()) return std::nullopt;
    // With 2, trick 1 is still played and the later ones are held; 0 never stops. A cut has
    // already returned above.
    if (stopBeforeTrick >= 1 && turn.trick >= stopBeforeTrick) return std::nullopt;
    if (beforePlay && !beforePlay(turn)) return std::nullopt;

    int slot = cardPolicy ? cardPolicy(turn) : turn.playable.front();
    if (!among(turn.playable, slot)) slot = turn.playable.front();
    // A card goes face down when EscondeB is already down, or when the policy presses it.
    const bool hidden = turn.hideDown || (turn.mayHide && hidePolicy && hidePolicy(turn));
    ++cardsPlayed;
    if (hidden) ++cardsHidden;
    return Action{hidden ? ActionKind::PlayHidden : ActionKind::Play, slot};
}

}  // namespace quiranda::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The score panels say who acts now (a ring round the panel), who is mão and who is pé of the
// hand, and who cuts the next one, read from the match engine alone: both tables know it from
// the frames that crossed their connection.
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

namespace {

using rules::MatchPhase;

bool handOnTable(MatchPhase phase) {
    return phase == MatchPhase::Announcing || phase == MatchPhase::InHand ||
           phase == MatchPhase::TrickDone || phase == MatchPhase::Settling;
}

}  // namespace

void Table::refreshTurnMarks() {
    const rules::HandState& h = engine_.hand();
    const MatchPhase phase = engine_.phase();
    std::optional<rules::Side> acts;
    if (phase == MatchPhase::Cutting) acts = engine_.cutter();
    if (phase == MatchPhase::InHand && h.phase != rules::Phase::Over) acts = rules::actor(h);
    const bool dealt = handOnTable(phase) && h.strength.vira != rules::kNoCard;
    for (rules::Side who : {rules::Side::Client, rules::Side::Server}) {
        const auto s = static_cast<std::size_t>(rules::seat(who));
        for (ui::Control* strip : view.turnRing[s]) strip->setVisible(acts == who);
        ui::Control& role = *view.handRole[s];
        role.setCaption(who == h.handLeader ? ui::Shown::tr("MÃO"_w) : ui::Shown::tr("PÉ"_w));
        role.setVisible(dealt);
        // The players take turns at cutting, hand by hand.
        view.cutsNext[s]->setVisible(dealt && who != engine_.cutter());
    }
}

}  // namespace quiranda

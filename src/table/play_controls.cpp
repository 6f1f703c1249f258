// SPDX-License-Identifier: GPL-3.0-or-later
// The play controls of this side's player follow the rules alone: a card, the cut, a call, a run
// or a face-down card is offered exactly when the match engine allows this seat that step. The
// handlers arm the cards (what a click on one stands for) and lay them out; whether a person can
// use one is decided here, after every event and every frame, so that nothing stays live that
// the peer would refuse.
#include "table/table.h"

namespace quiranda {

void Table::refreshPlayControls() {
    if (refreshFour()) return;
    using rules::ActionKind;
    const rules::Side me = seat();
    view.ownSeat = me;
    // During a pause of the game every play control is off (see pause()).
    const bool live = !pausing_;
    const auto hand = view.ownHand();
    for (int slot = 1; slot <= 3; ++slot)
        hand[slot - 1]->setEnabled(live && (engine_.may(me, ActionKind::Play, slot) ||
                                            engine_.may(me, ActionKind::PlayHidden, slot)));
    // EscondeB pressed down stays down only while a card may still go face down: a card
    // played later (after a call, in the next hand) must not go face down where it may not.
    const bool mayHide = engine_.mayHide(me);
    view.EscondeB.setEnabled(live && mayHide);
    if (!mayHide && view.EscondeB.down()) view.EscondeB.setDown(false);
    view.TrucoButton.setEnabled(live && engine_.may(me, ActionKind::Truco));
    view.CorreButton.setEnabled(live && engine_.may(me, ActionKind::Run));

    // A spread deck card armed for the cut can be clicked only while this player may cut.
    const bool mayCut = live && engine_.may(me, ActionKind::Cut, 1);
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& card = view.deck[i];
        if (card.armed() == rules::ActionKind::Cut)
            card.setEnabled(mayCut);
        else if (!card.enabled())
            card.setEnabled(true);
    }
    refreshHandView();
}

}  // namespace quiranda

// A new match without reconnecting, and the frames that clear the table.
#include "game/table.h"

namespace quiranda {

void Table::newClick(NewGameSender) {}
void Table::ReceiveNewGameAsked() {}
void Table::ReceiveNewGame() {}

void Table::ReceiveClearPlayed() {
    view.M1.setVisible(false);
    view.S1.setVisible(false);
}

// Resets the deck cards' face, place, selection and handler but leaves their visibility as it was.
void Table::ReceiveClearAll() {
    for (ui::Control* c : {&view.M1, &view.S1, &view.Minha1, &view.Minha2, &view.Minha3, &view.Sua1,
                           &view.Sua2, &view.Sua3})
        c->setVisible(false);
    // The deck is numbered from 1, so the last index is size() itself.
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& card = view.deck[i];
        card.setShow(ui::ShowMode::Back);
        card.setBackIndex(backIndex);
        // Card 1 lands at 48, card 2 at 56, in one level row.
        card.setLeft(40 + 8 * i);
        card.setTop(10);
        card.setSelected(false);
        card.setHandler(ui::CardHandler::None);
    }
    view.Luzes.setEnabled(true);
}

}  // namespace quiranda

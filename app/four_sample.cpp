// SPDX-License-Identifier: GPL-3.0-or-later
#include "four_sample.h"

#include "rules/cards.h"
#include "view/table_layout.h"

namespace quiranda::app {

namespace {

constexpr int face(int value, int suit) {
    return value + 13 * suit;
}

}  // namespace

void showSampleHandForFour(ui::TableView& view, std::string_view ownName) {
    using ui::Place;
    ui::FourSeats& four = view.four;
    four.show(true);
    four.setPlayer(Place::Own, ownName, 1);
    four.setPlayer(Place::Right, "BETO", 2);
    four.setPlayer(Place::Partner, "CARLA", 3);
    four.setPlayer(Place::Left, "DINO", 4);
    four.setScores(5, 3);
    // The opponent at the left led the first trick, the player covered it, and the opponent at
    // the right is to play.
    four.setHandLeader(Place::Left);
    four.setTurn(Place::Right);
    four.play(Place::Left, face(7, Copas), false);
    four.play(Place::Own, face(3, Espadas), false);
    four.setCardsInHand(Place::Left, 2);
    four.setCardsInHand(Place::Right, 3);
    four.setCardsInHand(Place::Partner, 3);
    const int hand[] = {face(1, Paus), face(12, Ouros)};
    for (int i = 0; i < 2; ++i) {
        ui::CardView& card = *view.ownHand()[static_cast<std::size_t>(i)];
        card.setFaceIndex(hand[i]);
        card.setVisible(true);
    }
    // The deck squared on its pile, cut, with the 6 of Ouros turned up: the 7s are manilhas.
    for (int i = 1; i <= ui::DeckCards::size(); ++i) ui::layout::onPile(view.deck[i]);
    ui::CardView& vira = view.deck[ui::DeckCards::size()];
    vira.setFaceIndex(face(6, Ouros));
    vira.setShow(ui::ShowMode::Face);
    ui::layout::turnedUp(vira);
    view.TRUCOL.setFontColor(ui::kLampLit);
}

}  // namespace quiranda::app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/table_layout.h"

namespace quiranda::ui::layout {

namespace {

constexpr int kPileLeft = 40, kPileTop = 10;
constexpr int kSpreadStep = 8;  // how far apart the cards of a row lie

}  // namespace

void onPile(CardView& card) {
    card.setLeft(kPileLeft);
    card.setTop(kPileTop);
}

// Card 1 lies at 48 and card 40 at 360, each 8 units right of the one before.
void inCutSpread(CardView& card, int i) {
    card.setLeft(kPileLeft + kSpreadStep * i);
    card.setTop(kPileTop);
}

void inMatchEndRow(CardView& card, int i) {
    card.setLeft(kSpreadStep * i);
    card.setTop(kPileTop);
}

// Moves the card sideways to 39; its top keeps the value it had.
void cutPile(CardView& card) {
    card.setLeft(kPileLeft - 1);
}

void turnedUp(CardView& card) {
    card.setTop(40);
    card.setLeft(75);
}

// A tie's 267 is halfway between 215 and 319; the mark keeps its own top and size.
void markUnder(TableView& view, TrickTaker taker) {
    Control& mark = view.TrickMark;
    const int left = taker == TrickTaker::Client ? 215 : taker == TrickTaker::Server ? 319 : 267;
    mark.setBounds(left, mark.top(), mark.width(), mark.height());
}

// With Computador at 446 the line is 444 wide.
void statusLineBesideComputer(TableView& view, bool buttonShown) {
    view.Display.setBounds(0, 0, buttonShown ? view.Computador.left() - 2 : view.Panel6.width(),
                           view.Display.height());
}

}  // namespace quiranda::ui::layout

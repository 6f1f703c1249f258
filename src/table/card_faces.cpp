// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/card_faces.h"

namespace quiranda {

void SetCardFromCode(ui::CardView& card, std::string_view code) {
    // The two lookups are independent, so a code that yields only a suit or only a value still
    // sets that one.
    if (auto v = valueFromCode(code)) card.setValue(*v);
    if (auto s = suitFromCode(code)) card.setSuit(*s);
}

CodeText CardToCode(const ui::CardView& card) {
    return codeFromCard(card.value(), card.suit());
}

void copyFace(const ui::CardView& from, ui::CardView& to) {
    to.setFaceIndex(from.faceIndex());
}

}  // namespace quiranda

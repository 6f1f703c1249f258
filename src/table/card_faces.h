// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between card codes and the card components that show them.
#include <string_view>

#include "rules/cards.h"
#include "view/controls.h"

namespace quiranda {

// Sets Value and Suit from a code, and nothing else; what the code does not name stays as it
// was ("E", an empty or unknown text change nothing).
void SetCardFromCode(ui::CardView& card, std::string_view code);
CodeText CardToCode(const ui::CardView& card);
// A played card takes the face of the clicked one by its face index, not through the code.
void copyFace(const ui::CardView& from, ui::CardView& to);

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's name as the connection dialogs take it over. The name travels inside frames ("N:"
// and every chat line "<NAME>text"), so it must not hold the frame's asterisk, and it must not
// make a chat line look like a card play to the router.
#include <string_view>

#include "rules/text.h"

namespace quiranda::ui {

inline constexpr std::size_t kMaxNameLength = 10;

// The typed name in upper case (Windows-1252 letters too, as the name fields show them) and
// without asterisks.
Bytes playerName(std::string_view typed);

// Whether a dialog's Ok may take the typed name: 1 to 10 characters, something left once the
// asterisks are gone, and not starting with "J:" or "M:", which would turn every chat line of
// this player ("<" is then read as the slot digit) into a card play with a conversion error.
bool acceptableName(std::string_view typed);

}  // namespace quiranda::ui

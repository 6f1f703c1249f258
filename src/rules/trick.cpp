// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick.h"

namespace quiranda::rules {

TrickResult trickOutcome(int clientPosition, int serverPosition) {
    if (serverPosition < clientPosition) return ServerWon;
    if (clientPosition < serverPosition) return ClientWon;
    return Tie;
}

TrickResult judgeTrick(const StrengthTable& table, std::string_view clientCard,
                       std::string_view serverKey) {
    // The manilha rank is read from slot 2, the server's key was made from slot 1: both hold it.
    const std::string_view manilha = std::string_view(table[1]).substr(0, 2);
    const CodeText clientKey = strengthKey(clientCard, manilha);
    return trickOutcome(keyPosition(table, clientKey), keyPosition(table, serverKey));
}

}  // namespace quiranda::rules

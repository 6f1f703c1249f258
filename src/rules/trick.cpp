// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick.h"

namespace quiranda::rules {

// Judges a trick by positions in the strength table, where the lower number wins: client 3 against
// server 7 goes to the client, and equal positions tie.
TrickResult trickOutcome(int clientPosition, int serverPosition) {
    if (serverPosition < clientPosition) return ServerWon;
    if (clientPosition < serverPosition) return ClientWon;
    return Tie;
}

TrickResult judgeTrick(const StrengthTable& table, std::string_view clientCard,
                       std::string_view serverKey) {
    const CodeText clientKey = strengthKey(clientCard, table);
    return trickOutcome(keyPosition(table, clientKey), keyPosition(table, serverKey));
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/manilha.h"

#include <algorithm>

namespace quiranda::rules {

CodeText manilhaRankFor(std::string_view vira) {
    const std::string_view rank = vira.substr(0, std::min<std::size_t>(2, vira.size()));
    const auto it = std::find(rankOrder.begin(), rankOrder.end(), rank);
    if (it == rankOrder.end()) return {};
    // rankOrder runs strongest first, so "one rank upward" is one entry back, and the strongest
    // rank (3) is followed by the weakest (4).
    const auto k = it - rankOrder.begin();
    return CodeText(k == 0 ? rankOrder.back() : rankOrder[static_cast<std::size_t>(k - 1)]);
}

StrengthTable buildStrengthTable(std::string_view manilhaRank) {
    StrengthTable t{};
    std::size_t slot = 0;
    for (char suit : {'P', 'C', 'E', 'M'}) t[slot++] = CodeText(manilhaRank) + suit;
    for (std::string_view rank : rankOrder)
        if (rank != manilhaRank) t[slot++] = CodeText(rank);
    return t;
}

CodeText strengthKey(std::string_view card, std::string_view manilhaRank) {
    const std::string_view rank = card.substr(0, std::min<std::size_t>(2, card.size()));
    if (!manilhaRank.empty() && rank == manilhaRank) return CodeText(card);
    return CodeText(rank);
}

int keyPosition(const StrengthTable& table, std::string_view key) {
    for (int slot = 1; slot <= 13; ++slot)
        if (table[static_cast<std::size_t>(slot - 1)] == key) return slot;
    return kUnranked;
}

}  // namespace quiranda::rules

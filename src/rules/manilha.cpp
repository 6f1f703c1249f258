// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/manilha.h"

#include <algorithm>

namespace quiranda::rules {

CodeText manilhaRankFor(std::string_view vira, const RuleSet& rules) {
    if (rules.fixedManilhas) return {};
    const std::string_view rank = vira.substr(0, std::min<std::size_t>(2, vira.size()));
    const auto ranks = rankOrder.begin() + rules.rankCount;
    const auto it = std::find(rankOrder.begin(), ranks, rank);
    if (it == ranks) return {};
    // rankOrder runs strongest first, so "one rank upward" is one entry back, and the strongest
    // rank (3) is followed by the weakest of the deck.
    const auto k = it - rankOrder.begin();
    return CodeText(k == 0 ? *(ranks - 1) : rankOrder[static_cast<std::size_t>(k - 1)]);
}

StrengthTable buildStrengthTable(std::string_view manilhaRank) {
    StrengthTable t{};
    std::size_t slot = 0;
    for (char suit : {'P', 'C', 'E', 'M'}) t[slot++] = CodeText(manilhaRank) + suit;
    // Slot 14 stays empty (without a manilha rank, the weakest rank is left out).
    for (std::string_view rank : rankOrder)
        if (rank != manilhaRank && slot < 13) t[slot++] = CodeText(rank);
    return t;
}

StrengthTable strengthTableFor(std::string_view vira, const RuleSet& rules) {
    if (!rules.fixedManilhas) {
        // The ranks the deck lacks stay in the table; no card of theirs is ever dealt.
        return buildStrengthTable(manilhaRankFor(vira, rules));
    }
    StrengthTable t{};
    std::size_t slot = 0;
    for (std::string_view manilha : kFixedManilhas) t[slot++] = CodeText(manilha);
    for (std::string_view rank : rankOrder) t[slot++] = CodeText(rank);
    return t;
}

CodeText strengthKey(std::string_view card, std::string_view manilhaRank) {
    const std::string_view rank = card.substr(0, std::min<std::size_t>(2, card.size()));
    // With manilha rank 5, "5 P" stays whole and matches slot 1, while "3 P" is cut to its rank
    // and matches slot 5.
    if (!manilhaRank.empty() && rank == manilhaRank) return CodeText(card);
    return CodeText(rank);
}

CodeText strengthKey(std::string_view card, const StrengthTable& table) {
    for (std::size_t slot = 0; slot < 4; ++slot)
        if (card.size() == 3 && table[slot] == card) return CodeText(card);
    return CodeText(card.substr(0, std::min<std::size_t>(2, card.size())));
}

int keyPosition(const StrengthTable& table, std::string_view key) {
    if (key.empty()) return kUnranked;
    for (int slot = 1; slot <= 14; ++slot)
        if (table[static_cast<std::size_t>(slot - 1)] == key) return slot;
    return kUnranked;
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strength order of one hand. With a turned-up card (the vira) the next rank upward among
// the ranks of the deck is the manilha: its four cards beat everything and rank by suit P, C, E,
// M. Sets with fixed manilhas turn up nothing: the 4 of Paus, the 7 of Copas, the A of Espadas
// and the 7 of Ouros beat everything, in that order. The other ranks keep the normal order
// 3, 2, A, 12, 11, 10, 7, 6, 5, 4, suits carrying no weight.
#include <array>
#include <string>
#include <string_view>

#include "rules/cards.h"
#include "rules/rule_set.h"

namespace quiranda::rules {

// Slot k of the table is element k - 1: slots 1..4 the manilhas strongest first as whole codes,
// then the other ranks as two-character texts strongest first, the slots left empty.
using StrengthTable = std::array<CodeText, 14>;

// Position of a key that is in no slot: a face-down card ("E") or a text that is no card.
inline constexpr int kUnranked = 15;

// The fixed manilhas, strongest first.
inline constexpr std::array<std::string_view, 4> kFixedManilhas = {"4 P", "7 C", "A E", "7 M"};

// The manilha rank for a vira code (its first two characters) among the ranks of `rules`' deck;
// empty when they are no rank of it, and always with fixed manilhas. With the 40 cards a vira
// of 4 gives 5, of 7 gives 10, of 12 gives A, and a 3 wraps round to 4; without the 4s to 7s
// a 3 gives 10.
CodeText manilhaRankFor(std::string_view vira, const RuleSet& rules = paulista());

StrengthTable buildStrengthTable(std::string_view manilhaRank);
// The table of a hand: from the vira's manilha, or the fixed manilhas.
StrengthTable strengthTableFor(std::string_view vira, const RuleSet& rules);

// The text looked up in the table: the whole code for a manilha (suits rank among manilhas),
// the two-character rank otherwise. A face-down "E" stays "E".
CodeText strengthKey(std::string_view card, std::string_view manilhaRank);
CodeText strengthKey(std::string_view card, const StrengthTable& table);

// First slot 1..14 holding exactly the key; kUnranked when none does. Lower is stronger.
int keyPosition(const StrengthTable& table, std::string_view key);

}  // namespace quiranda::rules

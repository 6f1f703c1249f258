// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strength order of one hand. The card turned up after the deal (the vira) makes the next
// rank upward the manilha: its four cards beat everything and rank by suit P, C, E, M. The other
// nine ranks keep the normal order 3, 2, A, 12, 11, 10, 7, 6, 5, 4, suits carrying no weight.
#include <array>
#include <string>
#include <string_view>

#include "rules/cards.h"

namespace quiranda::rules {

// Slot k of the table is element k - 1: slots 1..4 the manilhas strongest first, 5..13 the other
// ranks as two-character texts strongest first, slot 14 empty.
using StrengthTable = std::array<CodeText, 14>;

// Position of a key that is in no slot: a face-down card ("E") or a text that is no card.
inline constexpr int kUnranked = 15;

// The manilha rank for a vira code (its first two characters); empty when they are no rank.
// A vira of 4 gives 5, of 7 gives 10, of 12 gives A; a vira of 3 wraps round to 4.
CodeText manilhaRankFor(std::string_view vira);

StrengthTable buildStrengthTable(std::string_view manilhaRank);

// The text looked up in the table: the whole code for a manilha (suits rank among manilhas),
// the two-character rank otherwise. A face-down "E" stays "E".
CodeText strengthKey(std::string_view card, std::string_view manilhaRank);

// First slot 1..13 holding exactly the key; kUnranked when none does. Lower is stronger.
int keyPosition(const StrengthTable& table, std::string_view key);

}  // namespace quiranda::rules

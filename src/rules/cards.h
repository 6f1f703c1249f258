// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 40-card Spanish deck and its three-character card code: two characters of rank ("A ",
// "2 ".."7 ", "10", "11", "12") and a suit letter. A single "E" travels in place of a code when
// a card is played face down; it is no code and reading it changes nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quiranda {

using CodeText = std::string;  // a card code, "E", or empty for no card

// Suit numbers are the card drawing component's: Paus 0, Ouros 1, Copas 2, Espadas 3. The suit
// order among manilhas is another one (P, C, E, M) and lives in the deck template.
enum Suit : int { Paus = 0, Ouros = 1, Copas = 2, Espadas = 3 };

inline constexpr std::string_view kHiddenCard = "E";

// The deck in order of the rank's normal strength, each rank in suit order P, C, E, M.
inline constexpr std::array<std::string_view, 40> deckTemplate = {
    "3 P", "3 C", "3 E", "3 M", "2 P", "2 C", "2 E", "2 M", "A P", "A C",
    "A E", "A M", "12P", "12C", "12E", "12M", "11P", "11C", "11E", "11M",
    "10P", "10C", "10E", "10M", "7 P", "7 C", "7 E", "7 M", "6 P", "6 C",
    "6 E", "6 M", "5 P", "5 C", "5 E", "5 M", "4 P", "4 C", "4 E", "4 M"};

// The ten ranks, strongest first: without manilhas the 3 is the highest card, the 4 the lowest.
inline constexpr std::array<std::string_view, 10> rankOrder = {"3 ", "2 ", "A ", "12", "11",
                                                               "10", "7 ", "6 ", "5 ", "4 "};

// Value (1..7, 10..12) read from a code, or nothing when the code names none.
std::optional<int> valueFromCode(std::string_view code);
// Suit number read from the third character, or nothing.
std::optional<int> suitFromCode(std::string_view code);
// The code of a value and suit number; only the ten values of the deck are ever encoded.
CodeText codeFromCard(int value, int suit);

}  // namespace quiranda

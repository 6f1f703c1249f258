// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule sets a match may be played by. Paulista is the game's own and the only one a table
// that does not know the others ever plays; manilha velha and baralho limpo change only the
// manilhas or the deck; truco mineiro changes the values, the names of the raises, the deciding
// hand (of ten instead of eleven) and three tied tricks.
//
// A set is a constant table: the hand engine, the match engine, the deal and the computer
// player read it through a pointer, so a hand stays a small value to copy.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quiranda::rules {

enum class RuleSetId : std::uint8_t { Paulista, Velha, Limpo, Mineiro };

inline constexpr int kRuleSetCount = 4;

struct RuleSet {
    RuleSetId id;
    std::string_view key;   // the word of the command line, the settings and the wire: "mineiro"
    std::string_view name;  // what the player reads: "Truco mineiro"
    // The deck: the strongest `rankCount` ranks of the normal order (3, 2, A, 12, 11, 10, 7, 6,
    // 5, 4) in every suit, so 40 cards, or 24 without the 7s down to the 4s.
    int rankCount;
    // Fixed manilhas (4 of Paus, 7 of Copas, A of Espadas, 7 of Ouros) instead of the rank
    // above the turned-up card.
    bool fixedManilhas;
    // What a hand adds to its taker by truco level: none called, truco, and the three raises.
    // Refusing a call gives the caller the value before it.
    std::array<int, 5> values;
    // The calls by the level they are made at, as announced ("TRUCO", "SEIS", ...), and the
    // truco button's caption for each, with its shortcut.
    std::array<std::string_view, 4> callNames;
    std::array<std::string_view, 4> buttonCaptions;
    // The deciding hand: the side standing at these points decides after seeing its cards
    // whether to play; played it is worth `decidingValue`, given away the other side takes
    // values[0]. No truco may be called in it, and both at these points play blind.
    int decidingPoints;
    int decidingValue;
    // Three tied tricks: nobody scores, instead of the stronger suit of the third trick.
    bool threeTiesVoid;

    int deckSize() const { return rankCount * 4; }
};

inline constexpr std::array<std::string_view, 4> kPaulistaCalls = {"TRUCO", "SEIS", "NOVE", "DOZE"};
inline constexpr std::array<std::string_view, 4> kPaulistaButtons = {"&Truco", "&Seis", "&Nove",
                                                                     "&Doze"};

inline constexpr std::array<RuleSet, kRuleSetCount> kRuleSets = {{
    {RuleSetId::Paulista,
     "paulista",
     "Truco paulista",
     10,
     false,
     {1, 3, 6, 9, 12},
     kPaulistaCalls,
     kPaulistaButtons,
     11,
     3,
     false},
    {RuleSetId::Velha,
     "velha",
     "Manilha velha",
     10,
     true,
     {1, 3, 6, 9, 12},
     kPaulistaCalls,
     kPaulistaButtons,
     11,
     3,
     false},
    {RuleSetId::Limpo,
     "limpo",
     "Baralho limpo",
     6,
     false,
     {1, 3, 6, 9, 12},
     kPaulistaCalls,
     kPaulistaButtons,
     11,
     3,
     false},
    {RuleSetId::Mineiro,
     "mineiro",
     "Truco mineiro",
     10,
     true,
     {2, 4, 6, 10, 12},
     {"TRUCO", "SEIS", "DEZ", "DOZE"},
     {"&Truco", "&Seis", "&Dez", "&Doze"},
     10,
     4,
     true},
}};

inline constexpr const RuleSet& ruleSet(RuleSetId id) {
    return kRuleSets[static_cast<std::size_t>(id)];
}
inline constexpr const RuleSet& paulista() {
    return kRuleSets[0];
}
// The set of a key ("velha"), or nothing for a key no set has.
const RuleSet* ruleSetNamed(std::string_view key);
// The keys, in the order of RuleSetId: "paulista|velha|limpo|mineiro" for help texts.
std::string_view ruleSetKeys();

}  // namespace quiranda::rules

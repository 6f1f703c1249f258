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

#include "rules/shown.h"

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
    // The deciding hand's number as the table says it ("Mão de Onze"; capitalised, upper case,
    // lower case) and the blind hand's call, in UTF-8.
    std::array<std::string_view, 3> decidingWord;
    std::string_view blindCall;

    int deckSize() const { return rankCount * 4; }
};

inline constexpr std::array<std::string_view, 4> kPaulistaCalls = {
    Shown::trUtf8("TRUCO"), Shown::trUtf8("SEIS"), Shown::trUtf8("NOVE"), Shown::trUtf8("DOZE")};
inline constexpr std::array<std::string_view, 4> kPaulistaButtons = {
    Shown::trUtf8("&Truco"), Shown::trUtf8("&Seis"), Shown::trUtf8("&Nove"),
    Shown::trUtf8("&Doze")};

inline constexpr std::array<std::string_view, 3> kEleven = {
    Shown::trUtf8("Onze"), Shown::trUtf8("ONZE"), Shown::trUtf8("onze")};

// clang-format off
inline constexpr std::array<RuleSet, kRuleSetCount> kRuleSets = {{
    {RuleSetId::Paulista, "paulista", Shown::trUtf8("Truco paulista"), 10, false, {1, 3, 6, 9, 12},
     kPaulistaCalls, kPaulistaButtons, 11, 3, false, kEleven, Shown::trUtf8("ESCURA")},
    {RuleSetId::Velha, "velha", Shown::trUtf8("Manilha velha"), 10, true, {1, 3, 6, 9, 12},
     kPaulistaCalls, kPaulistaButtons, 11, 3, false, kEleven, Shown::trUtf8("ESCURA")},
    {RuleSetId::Limpo, "limpo", Shown::trUtf8("Baralho limpo"), 6, false, {1, 3, 6, 9, 12},
     kPaulistaCalls, kPaulistaButtons, 11, 3, false, kEleven, Shown::trUtf8("ESCURA")},
    {RuleSetId::Mineiro, "mineiro", Shown::trUtf8("Truco mineiro"), 10, true, {2, 4, 6, 10, 12},
     {Shown::trUtf8("TRUCO"), Shown::trUtf8("SEIS"), Shown::trUtf8("DEZ"), Shown::trUtf8("DOZE")},
     {Shown::trUtf8("&Truco"), Shown::trUtf8("&Seis"), Shown::trUtf8("&Dez"), Shown::trUtf8("&Doze")},
     10, 4, true, {Shown::trUtf8("Dez"), Shown::trUtf8("DEZ"), Shown::trUtf8("dez")},
     Shown::trUtf8("MÃO DE FERRO")},
}};
// clang-format on

inline constexpr const RuleSet& ruleSet(RuleSetId id) {
    return kRuleSets[static_cast<std::size_t>(id)];
}
inline constexpr const RuleSet& paulista() {
    return kRuleSets[0];
}
// The frames of the choice of a set, all beginning "REGRAS:". Neither side says any of them to a
// peer that has not shown it knows them: the client side offers right after the version
// literal, a server side that knows the offer names the set it plays, and the client answers
// that it plays it or that it does not know it. A table that never offers plays paulista only.
//
//     client -> server   *REGRAS:1*              "I know rule sets"
//     server -> client   *REGRAS:JOGO:mineiro*   the set of the matches on this connection
//     client -> server   *REGRAS:OK:mineiro*     it plays them
//     client -> server   *REGRAS:NAO:gaucho*     it does not know that set: no match starts
inline constexpr std::string_view kRuleSetOffer = "REGRAS:1";
inline constexpr std::string_view kRuleSetIs = "REGRAS:JOGO:";
inline constexpr std::string_view kRuleSetTaken = "REGRAS:OK:";
inline constexpr std::string_view kRuleSetUnknown = "REGRAS:NAO:";

inline bool isRuleSetFrame(std::string_view frame) {
    return frame.starts_with("REGRAS:");
}

// The set of a key ("velha"), or nothing for a key no set has.
const RuleSet* ruleSetNamed(std::string_view key);
// The keys, in the order of RuleSetId: "paulista|velha|limpo|mineiro" for help texts.
std::string_view ruleSetKeys();

}  // namespace quiranda::rules

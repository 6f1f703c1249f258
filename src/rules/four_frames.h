// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of a game of four, and the words that agree on it.
//
// A table that joins a game of four offers it right after the version literal, in the way of
// the rejoin offer (rejoin.h); only a host of four answers, and only after its answer does any
// other frame of the game of four cross the connection. A two-player peer never sees one, and a
// two-player game between two new copies says none of them.
//
// The host's one match (SeatedMatch) is the record. Each guest gets only what its seat may see:
// its own cards, and its partner's during the team's hand of eleven; every step of every seat
// reaches all, a card played face up with its code. A guest asks for a step of its seat, and the
// host takes it only when its match allows it, then tells every guest.
#include <optional>
#include <string>
#include <string_view>

#include "rules/hand_engine.h"

namespace quiranda::rules {

// guest -> host, after the version literal: "I can sit at a table of four".
inline constexpr std::string_view kFourOffer = "QUATRO:1";
// host -> guest: the host has a table of four; frames of four follow.
inline constexpr std::string_view kFourAnswer = "QUATRO:OK";

// host -> guest, at the start of a game: "QUATRO:CHAVE:" + 32 hex digits, the token with which
// the guest takes its seat again after a lost connection (rejoin.h), said to that guest alone.
inline constexpr std::string_view kFourToken = "QUATRO:CHAVE:";
// guest -> host, after the offer, instead of its name: "QUATRO:SOU:" + the token.
inline constexpr std::string_view kFourPresent = "QUATRO:SOU:";

// guest -> host: "QUATRO:RESPONDO:1" (the default) or "QUATRO:RESPONDO:0": whether this player
// answers the calls made to the team when the seat to answer is the computer's.
inline constexpr std::string_view kFourAnswersForTeam = "QUATRO:RESPONDO:";

inline bool isFourFrame(std::string_view frame) {
    return frame.starts_with("QUATRO:");
}

// What a frame of four says, read (the offer and the answer are only compared as they are).
struct FourFrame {
    enum class Kind {
        Seat,   // host -> guest: "QUATRO:LUGAR:k", the guest sits at seat k (0..3)
        Hand,   // host -> all: "QUATRO:MAO:m:a:b", a hand led by seat m, the teams at a and b
        Cards,  // host -> some: "QUATRO:CARTAS:k:ccc" * 3, the cards of seat k
        Vira,   // host -> all: "QUATRO:VIRA:ccc", the turned-up card
        Step,   // host -> all: "QUATRO:PASSO:k:WORD[:slot[:ccc]]", seat k took a step
        Ask,    // guest -> host: "QUATRO:QUERO:WORD[:slot]", the guest's seat asks for a step
        Over,   // host -> all: "QUATRO:FIM:t", team t won the match
        Me,     // guest -> host, after the offer: "QUATRO:EU:" + the player's name
        Name,   // host -> all, at the start: "QUATRO:NOME:k:" + seat k's name (empty: computer)
    };
    Kind kind = Kind::Seat;
    Side seat = Side::Client;  // Seat, Hand (the mão), Cards, Step; the team for Over
    std::array<int, 2> points{};
    std::array<Card, 3> cards{kNoCard, kNoCard, kNoCard};  // Cards; Vira in cards[0]; a card
    Action action;                                         // Step, Ask
    std::string name;                                      // Me, Name
};

std::string seatFrame(Side seat);
std::string handFrame(Side mao, std::array<int, 2> points);
std::string cardsFrame(Side seat, const std::array<Card, 3>& cards);
std::string viraFrame(Card vira);
// `card` is the card a face-up play shows; nothing else shows a card.
std::string stepFrame(Side seat, Action action, Card card = kNoCard);
std::string askFrame(Action action);
std::string overFrame(Side team);
std::string meFrame(std::string_view name);
std::string nameFrame(Side seat, std::string_view name);

// The frame read, or nothing for anything malformed (a seat out of 0..3, an unknown word, a
// slot out of 1..3, a card that is no card).
std::optional<FourFrame> readFourFrame(std::string_view frame);

}  // namespace quiranda::rules

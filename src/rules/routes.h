// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The router's fixed list: every received message is tested against these entries from top to
// bottom and the first whose test passes decides the handler. Some entries apply on one side
// only; on the other side their test counts as failed and the search goes on. The order is part
// of the protocol ("CC:" before "C:", "TRUCO" and "TR:" once per side, a catch-all at the end).
#include <array>
#include <cstdint>
#include <string_view>

namespace quiranda {

enum class Route : int {
    Name = 1,        // "N:" opponent's name
    CutRequest,      // "CORTAR:" (client)
    Photo,           // "FO:" opponent's photo
    ServerHand,      // "CC:" the server player's cards
    ClientHand,      // "C:" the client player's cards (client)
    YourTurn,        // "JOGUE"
    PauseTime,       // "T:" the pause after each trick
    ClientCard,      // s + "J:" + card (server)
    NewGameAsked,    // "NOVO JOGO"
    Continue,        // "CONTINUE"
    ServerCard,      // s + "M:" + card (client)
    ClearPlayed,     // "LIMPA"
    NewGame,         // "NEW"
    ClearAll,        // "LIMPATUDO"
    HandStart,       // "EMB" (client)
    ClientPoints,    // "PA:" (client)
    ServerPoints,    // "PB:" (client)
    ClientCut,       // "CA:"
    Trick1Client,    // "1C:"
    Trick2Client,    // "2C:"
    Trick3Client,    // "3C:"
    HandClient,      // "=C:"
    Trick1Server,    // "1S:"
    Trick2Server,    // "2S:"
    Trick3Server,    // "3S:"
    HandServer,      // "=S:"
    TurnedUp,        // "MA:" (client)
    Corre,           // "CORRE"
    TrickNumber,     // "NJ:"
    Status,          // "ME:"
    TrucoAtClient,   // "TRUCO" (client)
    Truco11,         // "TRUCO11" (server)
    TrucoAtServer,   // "TRUCO" (server)
    AnswerAtServer,  // "TR:" (server)
    AnswerAtClient,  // "TR:" (client)
    Tally,           // "LL" (client)
    Lost,            // "Perdedor"
    Won,             // "Vencedor"
    Lock,            // "trava"
    Unlock,          // "destrava"
    ElevenAsked,     // "onze"
    ElevenAnswer,    // "OR:" (server)
    Dark,            // "escuro"
    WhoPlays,        // "VcJoga:" (client)
    Unknown,         // none of the above: a red line in the log
};

enum class Test { StartsWith, At2, Is };
// The side whose handler the entry is (a test on the other side fails).
enum class Role { Both, Server, Client };
// Who may send the message: either side, or only a server side. A server takes none of the
// server's messages from its peer (it routes some to itself): from a client they would open
// tricks, arm the server player's cards with the client's play, blind or lock the server's
// table, or write its trick and hand results.
enum class Sender { Either, Server };

struct RouteEntry {
    Test test;
    std::string_view literal;
    Role role;
    Route route;
    Sender sender = Sender::Either;
};

// The 44 tested entries in their order; entry 45 (Unknown) is what is left.
extern const std::array<RouteEntry, 44> kRoutes;

bool matches(const RouteEntry& e, std::string_view frame, bool isServer);
Route routeFor(std::string_view frame, bool isServer);
// How many frames this thread has looked up in the list so far.
std::uint64_t routeLookups();

// A frame as the side that receives it reads it: its text, the entry of the list that takes it
// there, and who sent it. A frame is looked up once, when it is read; the match engine, the
// router and the table's checks of the peer all take the message as read.
struct Message {
    std::string_view text;
    Route route = Route::Unknown;
    bool fromServer = false;
    // What follows the entry's literal: "7 C" of "1J:7 C", "S" of "CORTAR:S"; nothing for an
    // entry that is the whole message, all of it for a message the list does not know.
    std::string_view field() const;
    // The character before the literal of an entry tested at its second character: the slot
    // "1" of "1J:7 C"; nothing for any other entry.
    std::string_view lead() const;
};
Message readMessage(std::string_view text, bool fromServer);

// Whether the entry of `route` says that only a server side sends it.
bool onlyServerSends(Route route);

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few lines a table and the meeting server exchange before the game's own bytes: framed
// with asterisks like the game's messages, so a table reads them with the same eyes.
//
//   table  -> server   *SALA:ABRIR*            open a room
//   table  -> server   *SALA:ENTRAR:CODE*      join the room CODE
//   table  -> server   *SALA:VOLTAR:CODE:KEY*  come back to the room CODE after its connection
//                                              dropped; KEY is 32 lowercase hex digits that
//                                              both tables derive from their match, so only the
//                                              two who played it meet again
//   server -> opener   *SALA:CODE*             the room is open under CODE
//   server -> both     *SALA:PAR*              paired: from the next byte on, the peer's bytes
//   server -> table    *SALA:ERRO:REASON*      refused, then the connection is closed
//   server -> tables   *SALA:REINICIO*         the server is restarting: this room will close,
//                                              come back with VOLTAR
//
// Finding a game, said only to a server that has answered LISTAR (an older one refuses it as
// PEDIDO, and a table then keeps to codes):
//
//   table  -> server   *SALA:LISTAR*  *SALA:LISTAR:N*
//                                              the public rooms waiting, at most N of them
//                                              (100 unless said, 0 for the count alone); the
//                                              connection stays, to list again or say another
//                                              line
//   server -> table    *SALA:LISTA:TOTAL:SHOWN*  then SHOWN lines
//                      *SALA:MESA:CODE:SEATS:RULES:PHOTO:NAME*   the oldest waiting first
//   table  -> server   *SALA:PUBLICA:SEATS:RULES:PHOTO:NAME*
//                                              open a room the list shows; answered as ABRIR
//   table  -> server   *SALA:RAPIDO:SEATS:RULES*   quick match: wait for the next player who
//                                              asks for the same seats and rules
//   server -> table    *SALA:FILA*             waiting in the queue
//   server -> waiter   *SALA:CODE*             a partner came: a room is open for the two, and
//                                              this table is its opener (PAR follows)
//   server -> newcomer *SALA:IR:CODE*          join the room CODE as its guest: on this
//                                              connection PAR follows, or the server closes it
//                                              and the table joins CODE where the code says
//
// A room of four: its opener hosts the game, and each of three guests is paired with the host
// on a line of its own, a connection the host opens when the server tells it one came:
//
//   host   -> server   *SALA:ABRIR:4*          open a room for four (answered as ABRIR)
//   server -> host     *SALA:LINHA:KEY*        a guest joined: call again with
//                                              *SALA:VOLTAR:CODE:KEY* to be paired with it
//   guest  -> server   *SALA:ENTRAR:CODE*      as for two; PAR comes once the host's line is in
//
// Several servers behind one name: a code's first letter names the server that holds its room
// (docs/hosting.md), and a server that is asked for another's room sends the table on:
//
//   server -> table    *SALA:OUTRO:HOST:PORT*  the room is on HOST:PORT: say the same line
//                                              there (the connection is closed)
//
// SEATS is 2 or 4; RULES a rule set's short name (a-z, 0-9, '-'); PHOTO the number of the
// player's photo; NAME the player's name as the game sends it (no asterisk), last so that it
// may hold a colon.
//
// No Qt, no sockets: the server, the table and the fuzzer share this one reading.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiranda::relay {

// Room codes: six characters of an alphabet without the letters a reader confuses (0 and O,
// 1, I and L, U and V are kept apart by leaving out 0, 1, I, L, O and U).
inline constexpr std::size_t kCodeLength = 6;
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTVWXYZ";
// The key a rejoining table presents: the relay only compares it.
inline constexpr std::size_t kKeyLength = 32;
// An opening line longer than this is not one (the longest, VOLTAR, takes 53).
inline constexpr std::size_t kMaxOpeningBytes = 64;

// Why the server refuses, as it says it on the wire.
inline constexpr std::string_view kNoSuchRoom = "CODIGO";  // wrong, expired or closed
inline constexpr std::string_view kRoomFull = "CHEIA";     // the room already has its guest
inline constexpr std::string_view kTooManyTries = "LIMITE";
inline constexpr std::string_view kBadRequest = "PEDIDO";
inline constexpr std::string_view kExpired = "EXPIROU";  // to the opener: nobody came in time
inline constexpr std::string_view kRestartingSoon = "REINICIO";  // no new rooms: it restarts

// How many public rooms one listing shows unless asked for fewer, and at most.
inline constexpr std::size_t kListedByDefault = 100;
inline constexpr std::size_t kMostListed = 1000;
inline constexpr std::size_t kMaxRulesLength = 16;
inline constexpr std::size_t kMaxNameBytes = 10;

// A room as the list shows it, and what a table asks the quick match for.
struct PublicRoom {
    std::string code;  // empty while it is asked for
    int seats = 2;
    std::string rules;
    int photo = 0;
    std::string name;
    bool operator==(const PublicRoom&) const = default;
};

enum class Request { Incomplete, Open, OpenFour, Join, Rejoin, List, OpenPublic, Quick, Bad };

struct Opening {
    Request request = Request::Incomplete;
    std::string code;          // Join, Rejoin: the code, upper case
    std::string key;           // Rejoin: the key, as sent
    PublicRoom room;           // OpenPublic: all but the code; Quick: seats and rules
    std::size_t listMax = 0;   // List: how many at most
    std::size_t consumed = 0;  // bytes of the line, asterisks included
};

// Reads the opening line from the first bytes of a connection. Incomplete until the closing
// asterisk arrives (Bad once kMaxOpeningBytes came without it); the bytes after `consumed` are
// the game's and belong to the peer.
Opening parseOpening(std::string_view bytes);

enum class Answer {
    Incomplete,
    Code,
    Paired,
    Error,
    Restarting,
    List,
    Listed,
    Queued,
    GoTo,
    Redirect,
    Line,
    Bad
};

struct Reply {
    Answer answer = Answer::Incomplete;
    std::string text;  // Code, GoTo: the code; Error: the reason; Redirect: HOST:PORT
    std::size_t total = 0, shown = 0;  // List
    PublicRoom room;                   // Listed
    std::size_t consumed = 0;
};

// Reads one answer of the server from the bytes a table has received so far.
Reply parseReply(std::string_view bytes);

// A code as a player typed it (any case, spaces or dashes between groups) in the form the
// server knows, or nothing when it cannot be a code.
std::optional<std::string> normaliseCode(std::string_view typed);
bool isCode(std::string_view code);
bool isKey(std::string_view key);
bool isRules(std::string_view rules);
// A name the list may show: what the game sends, one to ten bytes, no asterisk or control byte.
bool isListedName(std::string_view name);

std::string openLine();
std::string joinLine(std::string_view code);
std::string rejoinLine(std::string_view code, std::string_view key);
std::string codeLine(std::string_view code);
std::string pairedLine();
std::string errorLine(std::string_view reason);
std::string restartingLine();
std::string listLine(std::size_t most = kListedByDefault);
std::string listHeadLine(std::size_t total, std::size_t shown);
std::string listedLine(const PublicRoom& room);
std::string openPublicLine(const PublicRoom& room);
std::string quickLine(int seats, std::string_view rules);
std::string queuedLine();
std::string goToLine(std::string_view code);
std::string redirectLine(std::string_view address);
std::string openFourLine();
std::string lineLine(std::string_view key);

}  // namespace quiranda::relay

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

enum class Request { Incomplete, Open, Join, Rejoin, Bad };

struct Opening {
    Request request = Request::Incomplete;
    std::string code;          // Join, Rejoin: the code, upper case
    std::string key;           // Rejoin: the key, as sent
    std::size_t consumed = 0;  // bytes of the line, asterisks included
};

// Reads the opening line from the first bytes of a connection. Incomplete until the closing
// asterisk arrives (Bad once kMaxOpeningBytes came without it); the bytes after `consumed` are
// the game's and belong to the peer.
Opening parseOpening(std::string_view bytes);

enum class Answer { Incomplete, Code, Paired, Error, Restarting, Bad };

struct Reply {
    Answer answer = Answer::Incomplete;
    std::string text;  // Code: the code; Error: the reason
    std::size_t consumed = 0;
};

// Reads one answer of the server from the bytes a table has received so far.
Reply parseReply(std::string_view bytes);

// A code as a player typed it (any case, spaces or dashes between groups) in the form the
// server knows, or nothing when it cannot be a code.
std::optional<std::string> normaliseCode(std::string_view typed);
bool isCode(std::string_view code);
bool isKey(std::string_view key);

std::string openLine();
std::string joinLine(std::string_view code);
std::string rejoinLine(std::string_view code, std::string_view key);
std::string codeLine(std::string_view code);
std::string pairedLine();
std::string errorLine(std::string_view reason);
std::string restartingLine();

}  // namespace quiranda::relay

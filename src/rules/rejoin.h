// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coming back to a match after a lost connection: the frames two tables that both know it say
// to each other, and the match's token, the one secret that lets the player who left take his
// seat again.
//
// Neither side says any of these to a peer before it has shown it understands them: the client
// side offers right after the version literal, a server side that knows the offer answers it,
// and only then do a token, a presented token or a resumed match cross the connection. A peer
// that does not know the offer sees it as one line it does not know, and nothing else.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quiranda::rules {

// client -> server, after the version literal: "I can come back to a match".
inline constexpr std::string_view kRejoinOffer = "VOLTA:1";
// server -> client, the answer of a server that can too.
inline constexpr std::string_view kRejoinAnswer = "VOLTA:OK";
// server -> client, at the start of every match: "VOLTA:CHAVE:" + 32 hex digits (the same
// token for every match with one player).
inline constexpr std::string_view kRejoinToken = "VOLTA:CHAVE:";
// client -> server, on a connection made to come back: "VOLTA:SOU:" + the token.
inline constexpr std::string_view kRejoinPresent = "VOLTA:SOU:";
// server -> client: the token was taken; "VOLTA:RETOMADA:" + client points + ":" + server
// points, the score of the last settled hand. The hand that was interrupted is void.
inline constexpr std::string_view kRejoinResumed = "VOLTA:RETOMADA:";
// server -> client: no match is resumed on this connection (the same answer whatever was wrong).
inline constexpr std::string_view kRejoinRefused = "VOLTA:NAO";
// either side, when its player leaves for good without clearing the table (the window closed
// between hands): the other side does not wait.
inline constexpr std::string_view kRejoinFarewell = "VOLTA:FIM";

// Whether a frame is one of these (all begin alike).
inline bool isRejoinFrame(std::string_view frame) {
    return frame.starts_with("VOLTA:");
}

// 128 random bits, drawn by the server side for each match.
using RejoinToken = std::array<std::uint8_t, 16>;

std::string tokenText(const RejoinToken& token);  // 32 lower-case hex digits
// Exactly 32 hex digits (either case); anything else is no token.
std::optional<RejoinToken> parseToken(std::string_view text);
// Compares in a time that does not depend on where the two first differ.
bool sameToken(const RejoinToken& a, const RejoinToken& b);

// What a resumed match starts from: "7:5" -> {7, 5}, each 0..12.
std::optional<std::array<int, 2>> parseResumedScore(std::string_view text);

// The frame as a log or a tap may show it: the digits of a token replaced.
std::string withoutSecret(std::string_view frame);

// How many wrong tokens one caller's address may show: a few a minute, so that the 128 bits
// cannot be tried at the speed of the network while the real player is away. Time is in whole
// seconds of any clock that only goes forward (the wait's own count, in the table).
class WrongTokenLimit {
  public:
    static constexpr int kPerMinute = 3;
    static constexpr int kWindowSeconds = 60;

    // Whether a token shown now from this address is looked at.
    bool allows(std::string_view address, int now) const;
    void countWrong(std::string_view address, int now);
    void clear() { wrong_.clear(); }

  private:
    std::map<std::string, std::deque<int>, std::less<>> wrong_;
};

}  // namespace quiranda::rules

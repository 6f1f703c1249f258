// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/routes.h"

#include <cstdint>
#include <vector>

namespace quiranda {

// Classifies a frame by the first entry that accepts it on the receiving side, then uses that
// entry to cut out the frame's variable parts. readMessage looks the frame up once and stores the
// route; field() and lead() go from the route straight back to its entry. That works only while
// the entry at index i holds the route numbered i + 1, so this list and the Route enum must change
// together. Lookups go through an index by first byte, built from this list on first use.
const std::array<RouteEntry, 44> kRoutes = {{
    {Test::StartsWith, "N:", Role::Both, Route::Name},
    {Test::StartsWith, "CORTAR:", Role::Client, Route::CutRequest},
    {Test::StartsWith, "FO:", Role::Both, Route::Photo},
    {Test::StartsWith, "CC:", Role::Both, Route::ServerHand},
    {Test::StartsWith, "C:", Role::Client, Route::ClientHand},
    {Test::Is, "JOGUE", Role::Both, Route::YourTurn, Sender::Server},
    {Test::StartsWith, "T:", Role::Both, Route::PauseTime},
    {Test::At2, "J:", Role::Server, Route::ClientCard},
    {Test::Is, "NOVO JOGO", Role::Both, Route::NewGameAsked},
    {Test::Is, "CONTINUE", Role::Both, Route::Continue},
    {Test::At2, "M:", Role::Client, Route::ServerCard},
    {Test::Is, "LIMPA", Role::Both, Route::ClearPlayed, Sender::Server},
    {Test::Is, "NEW", Role::Both, Route::NewGame, Sender::Server},
    {Test::Is, "LIMPATUDO", Role::Both, Route::ClearAll},
    {Test::Is, "EMB", Role::Client, Route::HandStart},
    {Test::StartsWith, "PA:", Role::Client, Route::ClientPoints},
    {Test::StartsWith, "PB:", Role::Client, Route::ServerPoints},
    {Test::StartsWith, "CA:", Role::Both, Route::ClientCut},
    {Test::StartsWith, "1C:", Role::Both, Route::Trick1Client, Sender::Server},
    {Test::StartsWith, "2C:", Role::Both, Route::Trick2Client, Sender::Server},
    {Test::StartsWith, "3C:", Role::Both, Route::Trick3Client, Sender::Server},
    {Test::StartsWith, "=C:", Role::Both, Route::HandClient, Sender::Server},
    {Test::StartsWith, "1S:", Role::Both, Route::Trick1Server, Sender::Server},
    {Test::StartsWith, "2S:", Role::Both, Route::Trick2Server, Sender::Server},
    {Test::StartsWith, "3S:", Role::Both, Route::Trick3Server, Sender::Server},
    {Test::StartsWith, "=S:", Role::Both, Route::HandServer, Sender::Server},
    {Test::StartsWith, "MA:", Role::Client, Route::TurnedUp},
    {Test::Is, "CORRE", Role::Both, Route::Corre},
    {Test::StartsWith, "NJ:", Role::Both, Route::TrickNumber, Sender::Server},
    {Test::StartsWith, "ME:", Role::Both, Route::Status},
    {Test::Is, "TRUCO", Role::Client, Route::TrucoAtClient},
    {Test::Is, "TRUCO11", Role::Server, Route::Truco11},
    {Test::Is, "TRUCO", Role::Server, Route::TrucoAtServer},
    {Test::StartsWith, "TR:", Role::Server, Route::AnswerAtServer},
    {Test::StartsWith, "TR:", Role::Client, Route::AnswerAtClient},
    {Test::StartsWith, "LL", Role::Client, Route::Tally},
    {Test::Is, "Perdedor", Role::Both, Route::Lost, Sender::Server},
    {Test::Is, "Vencedor", Role::Both, Route::Won, Sender::Server},
    {Test::Is, "trava", Role::Both, Route::Lock, Sender::Server},
    {Test::Is, "destrava", Role::Both, Route::Unlock},
    {Test::Is, "onze", Role::Both, Route::ElevenAsked, Sender::Server},
    {Test::StartsWith, "OR:", Role::Server, Route::ElevenAnswer},
    {Test::Is, "escuro", Role::Both, Route::Dark, Sender::Server},
    {Test::StartsWith, "VcJoga:", Role::Client, Route::WhoPlays},
}};

// Each route stands in one entry, so the first hit settles it; Unknown has no entry and gives
// false.
bool onlyServerSends(Route route) {
    for (const RouteEntry& e : kRoutes)
        if (e.route == route) return e.sender == Sender::Server;
    return false;
}

// The role is tested before the text, which lets one literal serve both sides: "TRUCO" fails the
// client's entry on a server and goes on to the server's own.
bool matches(const RouteEntry& e, std::string_view frame, bool isServer) {
    if (e.role == Role::Server && !isServer) return false;
    if (e.role == Role::Client && isServer) return false;
    switch (e.test) {
        case Test::StartsWith:
            return frame.starts_with(e.literal);
        case Test::At2:
            // The length test comes first because substr(1, 2) throws on an empty frame. "1J:"
            // alone passes, with an empty field.
            return frame.size() >= 3 && frame.substr(1, 2) == e.literal;
        case Test::Is:
            return frame == e.literal;
    }
    return false;
}

namespace {

// For each first byte of a frame, the entries that could take it, in list order: the entries
// whose literal starts with that byte, and the two that test characters 2 and 3 only. Routing a
// frame then tests a handful of entries instead of all 44, with the same outcome. The lists lie
// one after another: those of byte b are entries[start[b]] up to entries[start[b + 1]].
struct Candidates {
    // The extra slot gives byte 255 an end as well, so a lookup can read start[b + 1] without a
    // special case.
    std::array<std::uint16_t, 257> start{};
    std::vector<std::uint8_t> entries;
    Candidates() {
        for (int b = 0; b < 256; ++b) {
            start[b] = static_cast<std::uint16_t>(entries.size());
            // Walking the list in order for every byte keeps each group in list order, so the
            // first match in a group is the first match in the whole list.
            for (std::size_t i = 0; i < kRoutes.size(); ++i) {
                const RouteEntry& e = kRoutes[i];
                // An At2 entry says nothing about the first byte, so it joins all 256 groups: 'N'
                // gets entries 0, 7, 8, 10, 12 and 28, where 7 and 10 are "J:" and "M:". The cast
                // keeps bytes above 127 from comparing as negative where char is signed.
                if (e.test == Test::At2 || static_cast<unsigned char>(e.literal[0]) == b)
                    entries.push_back(static_cast<std::uint8_t>(i));
            }
        }
        start[256] = static_cast<std::uint16_t>(entries.size());
    }
};

const Candidates& candidates() {
    // Built once, on the first call, even if several threads arrive together; it is only read
    // afterwards.
    static const Candidates c;
    return c;
}

}  // namespace

namespace {
// One counter per thread, so counting needs no lock and a reader sees only its own thread's
// lookups.
thread_local std::uint64_t lookups = 0;
}

std::uint64_t routeLookups() {
    return lookups;
}

Route routeFor(std::string_view frame, bool isServer) {
    ++lookups;
    if (frame.empty()) return Route::Unknown;
    const Candidates& c = candidates();
    // Unsigned because the byte is used as an array index.
    const auto b = static_cast<unsigned char>(frame[0]);
    for (int k = c.start[b]; k < c.start[b + 1]; ++k) {
        const RouteEntry& e = kRoutes[c.entries[k]];
        if (matches(e, frame, isServer)) return e.route;
    }
    return Route::Unknown;
}

Message readMessage(std::string_view text, bool fromServer) {
    // The reader is the side that did not send, so a frame from the server is looked up by the
    // client's entries.
    return {text, routeFor(text, !fromServer), fromServer};
}

// The result is a view into the same characters as text, so it is valid only as long as the
// frame's buffer. The route must come from a lookup of this text: substr throws if the text is
// shorter than the literal.
std::string_view Message::field() const {
    if (route == Route::Unknown) return text;
    const RouteEntry& e = kRoutes[static_cast<std::size_t>(route) - 1];
    switch (e.test) {
        case Test::StartsWith:
            return text.substr(e.literal.size());
        case Test::At2:
            return text.substr(3);
        case Test::Is:
            break;
    }
    return {};
}

std::string_view Message::lead() const {
    if (route == Route::Unknown) return {};
    const RouteEntry& e = kRoutes[static_cast<std::size_t>(route) - 1];
    return e.test == Test::At2 ? text.substr(0, 1) : std::string_view();
}

}  // namespace quiranda

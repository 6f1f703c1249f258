/*
 * Turns a received frame into the route that handles it, using one ordered table. routeFor() walks
 * kRoutes from the top and returns the route of the first entry that matches() accepts for this
 * side and this text. An entry is thus chosen by role, test and position together.
 */
#include "net/routes.h"

namespace quiranda {

// Order matters where entries overlap: "NJ:2" has "J:" after its first character, so the server
// takes it as ClientCard, while the client skips that entry and reaches TrickNumber. "LIMPA" is an
// exact test, since as a prefix it would also catch "LIMPATUDO" further down. "TRUCO" and "TR:"
// appear twice, told apart by role alone. The array size must be kept equal to the number of
// entries: a larger one leaves blank entries at the end.
const std::array<RouteEntry, 44> kRoutes = {{
    {Test::StartsWith, "N:", Role::Both, Route::Name},
    {Test::StartsWith, "CORTAR:", Role::Client, Route::CutRequest},
    {Test::StartsWith, "FO:", Role::Both, Route::Photo},
    {Test::StartsWith, "CC:", Role::Both, Route::ServerHand},
    {Test::StartsWith, "C:", Role::Client, Route::ClientHand},
    {Test::Is, "JOGUE", Role::Both, Route::YourTurn},
    {Test::StartsWith, "T:", Role::Both, Route::PauseTime},
    {Test::At2, "J:", Role::Server, Route::ClientCard},
    {Test::Is, "NOVO JOGO", Role::Both, Route::NewGameAsked},
    {Test::Is, "CONTINUE", Role::Both, Route::Continue},
    {Test::At2, "M:", Role::Client, Route::ServerCard},
    {Test::Is, "LIMPA", Role::Both, Route::ClearPlayed},
    {Test::Is, "NEW", Role::Both, Route::NewGame},
    {Test::Is, "LIMPATUDO", Role::Both, Route::ClearAll},
    {Test::Is, "EMB", Role::Client, Route::HandStart},
    {Test::StartsWith, "PA:", Role::Client, Route::ClientPoints},
    {Test::StartsWith, "PB:", Role::Client, Route::ServerPoints},
    {Test::StartsWith, "CA:", Role::Both, Route::ClientCut},
    {Test::StartsWith, "1C:", Role::Both, Route::Trick1Client},
    {Test::StartsWith, "2C:", Role::Both, Route::Trick2Client},
    {Test::StartsWith, "3C:", Role::Both, Route::Trick3Client},
    {Test::StartsWith, "=C:", Role::Both, Route::HandClient},
    {Test::StartsWith, "1S:", Role::Both, Route::Trick1Server},
    {Test::StartsWith, "2S:", Role::Both, Route::Trick2Server},
    {Test::StartsWith, "3S:", Role::Both, Route::Trick3Server},
    {Test::StartsWith, "=S:", Role::Both, Route::HandServer},
    {Test::StartsWith, "MA:", Role::Client, Route::TurnedUp},
    {Test::Is, "CORRE", Role::Both, Route::Corre},
    {Test::StartsWith, "NJ:", Role::Both, Route::TrickNumber},
    {Test::StartsWith, "ME:", Role::Both, Route::Status},
    {Test::Is, "TRUCO", Role::Client, Route::TrucoAtClient},
    {Test::Is, "TRUCO11", Role::Server, Route::Truco11},
    {Test::Is, "TRUCO", Role::Server, Route::TrucoAtServer},
    {Test::StartsWith, "TR:", Role::Server, Route::AnswerAtServer},
    {Test::StartsWith, "TR:", Role::Client, Route::AnswerAtClient},
    {Test::StartsWith, "LL", Role::Client, Route::Tally},
    {Test::Is, "Perdedor", Role::Both, Route::Lost},
    {Test::Is, "Vencedor", Role::Both, Route::Won},
    {Test::Is, "trava", Role::Both, Route::Lock},
    {Test::Is, "destrava", Role::Both, Route::Unlock},
    {Test::Is, "onze", Role::Both, Route::ElevenAsked},
    {Test::StartsWith, "OR:", Role::Server, Route::ElevenAnswer},
    {Test::Is, "escuro", Role::Both, Route::Dark},
    {Test::StartsWith, "VcJoga:", Role::Client, Route::WhoPlays},
}};

bool matches(const RouteEntry& e, std::string_view frame, bool isServer) {
    // The role is checked first, so an entry for the other side never matches, whatever the text.
    if (e.role == Role::Server && !isServer) return false;
    if (e.role == Role::Client && isServer) return false;
    switch (e.test) {
        case Test::StartsWith:
            return frame.starts_with(e.literal);
        case Test::At2:
            // The first character may be anything: "3J:x" matches "J:", but "J:x" does not. The
            // size check comes first because substr(1, 2) throws on an empty frame.
            return frame.size() >= 3 && frame.substr(1, 2) == e.literal;
        case Test::Is:
            return frame == e.literal;
    }
    return false;
}

Route routeFor(std::string_view frame, bool isServer) {
    for (const RouteEntry& e : kRoutes)
        if (matches(e, frame, isServer)) return e.route;
    // Also the result for a known frame on the wrong side, such as "CORTAR:" at the server.
    return Route::Unknown;
}

}  // namespace quiranda

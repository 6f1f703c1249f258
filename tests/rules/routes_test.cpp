// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/number.h"
#include "rules/routes.h"

using namespace quiranda;

namespace {

// One frame and the route it must get on each side of the connection. The side is part of the
// lookup because the same text can mean different things: TRUCO is TrucoAtServer on one side and
// TrucoAtClient on the other, and 2J:7 C is a card for the server but Unknown to the client.
struct RouteCase {
    const char* frame;
    Route onServer;
    Route onClient;
};

// Short name that keeps the table's rows narrow; it marks a side on which the frame has no entry.
constexpr auto U = Route::Unknown;

}  // namespace

TEST(Router, EveryEntryOnEachSide) {
    // The rows also pin how an entry matches. Some literals must be the whole frame, so "EMB " and
    // "TRUCO!" are Unknown, and TRUCO11 is not taken for TRUCO. Others are prefixes and may have
    // nothing after them, as TR: shows. J: and M: count only from the second character, which is
    // why a bare J: is Unknown. Letter case matters: emb is not EMB.
    const RouteCase cases[] = {
        {"N:ANA", Route::Name, Route::Name},
        {"CORTAR:S", U, Route::CutRequest},
        {"CORTAR:N", U, Route::CutRequest},
        {"FO:3", Route::Photo, Route::Photo},
        {"CC:A P7 M12E", Route::ServerHand, Route::ServerHand},
        {"C:A P7 M12E", U, Route::ClientHand},
        {"JOGUE", Route::YourTurn, Route::YourTurn},
        {"T:500", Route::PauseTime, Route::PauseTime},
        {"2J:7 C", Route::ClientCard, U},
        {"1J:E", Route::ClientCard, U},
        {"NOVO JOGO", Route::NewGameAsked, Route::NewGameAsked},
        {"CONTINUE", Route::Continue, Route::Continue},
        {"3M:12P", U, Route::ServerCard},
        {"LIMPA", Route::ClearPlayed, Route::ClearPlayed},
        {"NEW", Route::NewGame, Route::NewGame},
        {"LIMPATUDO", Route::ClearAll, Route::ClearAll},
        {"EMB", U, Route::HandStart},
        {"PA:5", U, Route::ClientPoints},
        {"PB:12", U, Route::ServerPoints},
        {"CA:17", Route::ClientCut, Route::ClientCut},
        {"1C:Ganhou", Route::Trick1Client, Route::Trick1Client},
        {"2C:Perdeu", Route::Trick2Client, Route::Trick2Client},
        {"3C:Empate", Route::Trick3Client, Route::Trick3Client},
        {"=C:Ganhou", Route::HandClient, Route::HandClient},
        {"1S:Perdeu", Route::Trick1Server, Route::Trick1Server},
        {"2S:Ganhou", Route::Trick2Server, Route::Trick2Server},
        {"3S:Empate", Route::Trick3Server, Route::Trick3Server},
        {"=S:Perdeu", Route::HandServer, Route::HandServer},
        {"MA:7 C", U, Route::TurnedUp},
        {"CORRE", Route::Corre, Route::Corre},
        {"ME:SUA VEZ...", Route::Status, Route::Status},
        {"TRUCO", Route::TrucoAtServer, Route::TrucoAtClient},
        {"TRUCO11", Route::Truco11, U},
        {"TR:SIM", Route::AnswerAtServer, Route::AnswerAtClient},
        {"TR:", Route::AnswerAtServer, Route::AnswerAtClient},
        {"LL23:4", U, Route::Tally},
        {"Perdedor", Route::Lost, Route::Lost},
        {"Vencedor", Route::Won, Route::Won},
        {"trava", Route::Lock, Route::Lock},
        {"destrava", Route::Unlock, Route::Unlock},
        {"onze", Route::ElevenAsked, Route::ElevenAsked},
        {"OR:1", Route::ElevenAnswer, U},
        {"escuro", Route::Dark, Route::Dark},
        {"VcJoga:0", U, Route::WhoPlays},
        // "NJ:" has "J:" at characters 2 and 3: the server side would take it for a card.
        {"NJ:2", Route::ClientCard, Route::TrickNumber},
        // Chat lines and the refusal text reach the log, unless a name begins with "J:"/"M:".
        {"<ANA>oi", U, U},
        {"<J:ANA>oi", Route::ClientCard, U},
        {"<M:ANA>oi", U, Route::ServerCard},
        {"Versões dos aplicativos são incompatíveis...", U, U},
        {"", U, U},
        {"TRUCO!", U, U},
        {"EMB ", U, U},
        {"emb", U, U},
        {"J:", U, U},
    };
    for (const auto& c : cases) {
        // The second argument is true for the server's side, so every row is looked up once on
        // each side.
        EXPECT_EQ(routeFor(c.frame, true), c.onServer) << "server: " << c.frame;
        EXPECT_EQ(routeFor(c.frame, false), c.onClient) << "client: " << c.frame;
    }
}

// Ties the enum to the table: the entry at index i must hold the value i + 1, so the first is 1,
// the last is 44, and Unknown follows at 45. A route added or moved in one must be added or moved
// in the other, and the counts here changed with it.
TEST(Router, ListHasItsFortyFourTestedEntriesInOrder) {
    ASSERT_EQ(kRoutes.size(), 44u);
    for (std::size_t i = 0; i < kRoutes.size(); ++i)
        EXPECT_EQ(static_cast<int>(kRoutes[i].route), static_cast<int>(i) + 1);
    EXPECT_EQ(static_cast<int>(Route::Unknown), 45);
}

// The handlers read a message's fields only through these two, so the grammar of a frame is all
// here: a card's slot before its literal, the rest after it, and nothing past a short frame.
TEST(Message, FieldsAreWhatTheEntrySaysAroundItsLiteral) {
    struct Case {
        const char* frame;
        // Who sent the frame, not who reads it: true here goes with the client's routes, the
        // reverse of the flag routeFor takes.
        bool fromServer;
        const char* lead;
        const char* field;
    };
    // In 3M:12P the literal is M:, so the lead is 3 and the field 12P. LL23:4 has the literal LL,
    // which leaves 23:4 with its colon still inside. A frame with no entry, such as the chat line,
    // comes back whole as the field with an empty lead.
    const Case cases[] = {
        {"2J:7 C", false, "2", "7 C"},    {"1J:E", false, "1", "E"},  {"3M:12P", true, "3", "12P"},
        {"xM:", true, "x", ""},           {"N:ANA", true, "", "ANA"}, {"CORTAR:S", true, "", "S"},
        {"LL23:4", true, "", "23:4"},     {"TR:", false, "", ""},     {"JOGUE", true, "", ""},
        {"<ANA>oi", true, "", "<ANA>oi"},
    };
    for (const Case& c : cases) {
        const Message m = readMessage(c.frame, c.fromServer);
        EXPECT_EQ(m.lead(), c.lead) << c.frame;
        EXPECT_EQ(m.field(), c.field) << c.frame;
    }
}

// A leading space and a minus sign are accepted, but the number must run to the end of the text,
// so "5 " and 1a throw. So does 99999999999, which is too large for a 32-bit int. Callers get an
// exception for bad text, never a default value.
TEST(DecimalField, AcceptsDecimalNumbersOnly) {
    EXPECT_EQ(decimalField("5"), 5);
    EXPECT_EQ(decimalField("40"), 40);
    EXPECT_EQ(decimalField(" 7"), 7);
    EXPECT_EQ(decimalField("-3"), -3);
    for (const char* bad : {"", "x", "5 ", "1a", "0x10", "99999999999", " ", "-"})
        EXPECT_THROW(decimalField(bad), std::exception) << "'" << bad << "'";
}

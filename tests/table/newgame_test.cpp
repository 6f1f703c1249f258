// SPDX-License-Identifier: GPL-3.0-or-later
// A new match on the same connection, started from either table, during a hand or after one.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_table.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Whether a call waits for its answer in the hand in play.
bool callWaiting(const Table& t) {
    return t.engine().phase() == rules::MatchPhase::InHand &&
           t.engine().hand().phase == rules::Phase::Answer;
}

// The truco level the scoreboard's lamps show.
int shownLevel(Table& t) {
    t.PlacarTimer();
    const std::vector<ui::Control*> lit = {&t.view.TRUCOL, &t.view.SEISL, &t.view.NOVEL,
                                           &t.view.DOZEL};
    for (int level = 4; level >= 1; --level)
        if (lit[static_cast<std::size_t>(level - 1)]->fontColor() == ui::kLampLit) return level;
    return 0;
}

// Whether the player of `side`, standing at 11, chose to play the hand, as the engine recorded it.
bool playedEleven(const Table& t, rules::Side side) {
    return t.engine().hand().elevenPlayed[static_cast<std::size_t>(rules::seat(side))];
}

// The off picture of each tally light: green for points 1..4, yellow 5..8, red 9..12.
int offLamp(int point) {
    return point <= 4 ? 0 : point <= 8 ? 2 : 4;
}

bool talliesOff(Table& t) {
    for (int p = 1; p <= 12; ++p) {
        const ui::Picture off = t.view.lampImage(offLamp(p)).picture();
        if (t.view.serverTally[p]->picture() != off || t.view.clientTally[p]->picture() != off)
            return false;
    }
    return true;
}

Bytes trimmed(const Bytes& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == Bytes::npos ? Bytes() : s.substr(b, e - b + 1);
}

// Two tables in the middle of the first hand of a match in which both players already have
// points: the server player 7, the client player 4, with their tally lights on.
struct MidMatch : TablePair {
    MidMatch() {
        server.table.newClick(NewGameSender::Novo1);
        Table& c = client.table;
        EXPECT_TRUE(pumpUntil([&] { return c.view.deck[3].armed() == rules::ActionKind::Cut; }));
        c.view.deck[3].clickCard();
        EXPECT_TRUE(pumpUntil([&] { return server.table.flow().handLive && c.deal().cutDone; }));
        for (TestTable* t : {&server, &client}) {
            TableTestAccess::setScore(t->table, 4, 7);
            for (int p = 1; p <= 7; ++p) t->table.MarkServerTally(p);
            for (int p = 1; p <= 4; ++p) t->table.MarkClientTally(p);
        }
        EXPECT_TRUE(pumpUntil([&] { return server.table.view.Novob.enabled(); }));
    }
    // Frames the server sent from now on.
    std::vector<std::string> serverSentSince(std::size_t from) const {
        return {server.sent.begin() + static_cast<long>(from), server.sent.end()};
    }
    // Both tables back at 0 to 0 with every light off, and a first hand being cut by the client.
    void expectFreshMatch() {
        Table& s = server.table;
        Table& c = client.table;
        ASSERT_TRUE(pumpUntil([&] {
            return c.view.deck[1].armed() == rules::ActionKind::Cut && c.score().clientPoints == 0;
        }));
        for (Table* t : {&s, &c}) {
            EXPECT_EQ(t->score().serverPoints, 0);
            EXPECT_EQ(t->score().clientPoints, 0);
            EXPECT_EQ(shownLevel(*t), 0);
            EXPECT_FALSE(callWaiting(*t));
            EXPECT_TRUE(talliesOff(*t));
        }
        EXPECT_TRUE(s.deal().serverLeads);
        EXPECT_FALSE(playedEleven(s, rules::Side::Server) || playedEleven(s, rules::Side::Client));
        // The next refresh tick shows the new score on both displays.
        for (Table* t : {&s, &c}) {
            t->PlacarTimer();
            EXPECT_EQ(trimmed(t->view.PMT.text()), "0 0");
            EXPECT_EQ(trimmed(t->view.PST.text()), "0 0");
        }
    }
};

constexpr std::string_view kQuestion = "Deseja Finalizar a Partida Atual ? ";

}  // namespace

TEST(NewGame, NovobDuringAHandAsksFirst) {
    MidMatch match;
    Table& s = match.server.table;

    match.server.dialogs.confirmAnswers = {false};
    std::size_t before = match.server.sent.size();
    s.view.Novob.click();
    ASSERT_EQ(match.server.dialogs.questions.size(), 1u);
    EXPECT_EQ(match.server.dialogs.questions[0], kQuestion);
    // No changes nothing: the hand and the score stay as they were.
    EXPECT_EQ(match.server.sent.size(), before);
    EXPECT_TRUE(s.flow().handLive);
    EXPECT_EQ(s.score().serverPoints, 7);
    EXPECT_EQ(s.view.serverTally[7]->picture(), s.view.lampImage(3).picture());

    match.server.dialogs.confirmAnswers = {true};
    before = match.server.sent.size();
    s.view.Novob.click();
    EXPECT_EQ(match.server.dialogs.questions.size(), 2u);
    const auto sent = match.serverSentSince(before);
    ASSERT_GE(indexOf(sent, "LIMPA"), 0);
    EXPECT_EQ(indexOf(sent, "NEW"), indexOf(sent, "LIMPA") + 1);
    EXPECT_GT(indexOf(sent, "EMB"), indexOf(sent, "NEW"));
    match.expectFreshMatch();
}

TEST(NewGame, TheMenuItemNeverAsks) {
    MidMatch match;
    Table& s = match.server.table;
    // After the match's end display, too: the victory display goes.
    s.view.Vitoria.setVisible(true);
    s.view.Image38.setVisible(true);
    ASSERT_TRUE(pumpUntil([&] { return s.view.Novo1.enabled(); }));
    s.view.Novo1.click();
    EXPECT_TRUE(match.server.dialogs.questions.empty());
    EXPECT_FALSE(s.view.Vitoria.visible());
    EXPECT_FALSE(s.view.Image38.visible());
    match.expectFreshMatch();
}

TEST(NewGame, TheClientAsksAndTheServerPlayerIsNotAsked) {
    MidMatch match;
    Table& c = match.client.table;
    TableTestAccess::flow(c).handLive = true;  // the client's own turn
    match.client.dialogs.confirmAnswers = {true};
    ASSERT_TRUE(pumpUntil([&] { return c.view.Novob.enabled(); }));
    c.view.Novob.click();
    EXPECT_EQ(match.client.dialogs.questions.size(), 1u);
    EXPECT_EQ(match.client.sent.back(), "NOVO JOGO");
    // The client resets its own table at once; the server follows on the request.
    EXPECT_EQ(c.score().serverPoints, 0);
    EXPECT_TRUE(talliesOff(c));
    ASSERT_TRUE(pumpUntil([&] { return has(match.client.received, "NEW"); }));
    EXPECT_TRUE(match.server.dialogs.questions.empty());
    match.expectFreshMatch();
}

// What a connection's end sends to the peer: the whole table is cleared and the forty cards lie
// face down in a row from Left 48, one every 8 pixels, none of them clickable.
TEST(NewGame, ClearingTheWholeTableLaysTheDeckOutFaceDown) {
    MidMatch match;
    Table& c = match.client.table;
    c.view.M1.setVisible(true);
    c.view.S1.setVisible(true);
    c.view.deck[12].setSelected(true);
    c.view.deck[5].setArmed(ui::CardAction(rules::ActionKind::Cut));
    match.server.table.SendFrame("LIMPATUDO");
    ASSERT_TRUE(pumpUntil([&] { return has(match.client.received, "LIMPATUDO"); }));
    for (ui::CardView* card : {&c.view.M1, &c.view.S1, &c.view.Minha1, &c.view.Minha2,
                               &c.view.Minha3, &c.view.Sua1, &c.view.Sua2, &c.view.Sua3})
        EXPECT_FALSE(card->visible()) << card->name();
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        const ui::CardView& card = c.view.deck[i];
        EXPECT_EQ(card.left(), 40 + 8 * i);
        EXPECT_EQ(card.top(), 10);
        EXPECT_EQ(card.show(), ui::ShowMode::Back);
        EXPECT_EQ(card.backIndex(), c.options().backIndex);
        EXPECT_FALSE(card.selected());
        EXPECT_EQ(card.armed(), ui::CardAction());
    }
    EXPECT_EQ(c.view.deck[1].left(), 48);
    EXPECT_TRUE(c.view.Luzes.enabled());
}

// The other player starts a new match while this one still has the truco question open, and the
// new match's frames have arrived when the answer comes: that answer belongs to the old hand and
// must raise neither table's new hand.
TEST(NewGame, ALateAnswerToATrucoOfTheOldMatchIsDropped) {
    for (const bool serverAnswers : {true, false}) {
        SCOPED_TRACE(serverAnswers ? "the server answers" : "the client answers");
        MidMatch match;
        TestTable& answering = serverAnswers ? match.server : match.client;
        TestTable& calling = serverAnswers ? match.client : match.server;
        std::size_t sentBeforeAnswer = 0;
        answering.dialogs.scripts["TForm7"].push_back([&](ui::Form& question) {
            calling.dialogs.confirmAnswers = {true};
            calling.table.view.Novob.click();
            // The new match's frames wait behind the call, but the question is closed for the
            // player as soon as they arrive: its hand is gone.
            EXPECT_TRUE(pumpUntil([&] { return !question.isOpen(); }));
            sentBeforeAnswer = answering.sent.size();
            question["SIM"].click();
        });
        // The caller's turn: the server player leads the first hand, so a client caller waits
        // for the server's first card.
        if (serverAnswers) {
            Table& s = match.server.table;
            ASSERT_TRUE(pumpUntil([&] { return s.view.Sua1.armed() == rules::ActionKind::Play; }));
            s.view.Sua1.clickCard();
        }
        ASSERT_TRUE(pumpUntil([&] { return calling.table.view.TrucoButton.enabled(); }));
        calling.table.TrucoButtonClick();
        ASSERT_TRUE(pumpUntil([&] { return sentBeforeAnswer > 0; }));
        // Then the new match deals.
        ASSERT_TRUE(pumpUntil(
            [&] { return match.client.table.view.deck[1].armed() == rules::ActionKind::Cut; }));
        pumpFor(50);
        for (std::size_t i = sentBeforeAnswer; i < answering.sent.size(); ++i)
            EXPECT_NE(answering.sent[i].rfind("TR:", 0), 0u) << answering.sent[i];
        for (Table* t : {&match.server.table, &match.client.table}) {
            EXPECT_EQ(shownLevel(*t), 0);
            EXPECT_FALSE(callWaiting(*t));
        }
        match.expectFreshMatch();
    }
}

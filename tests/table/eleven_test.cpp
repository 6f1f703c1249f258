// SPDX-License-Identifier: GPL-3.0-or-later
// The hand of eleven and the dark hand, dealt for real between two tables over loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/test_table.h"
#include "table/send_clock.h"
#include "table/test_access.h"
#include "view/dialogs/eleven_dialog.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Whether the player of `side`, standing at 11, chose to play the hand, as the engine recorded it.
bool playedEleven(const Table& t, rules::Side side) {
    return t.engine().hand().elevenPlayed[static_cast<std::size_t>(rules::seat(side))];
}

bool sentPrefix(const std::vector<std::string>& v, std::string_view prefix) {
    return std::any_of(v.begin(), v.end(),
                       [&](const std::string& f) { return f.starts_with(prefix); });
}

// What a table's locked state looks like, read at one moment.
struct Locks {
    bool placar, truco, corre, esconde, cards;
    explicit Locks(const Table& t)
        : placar(t.view.Placar.enabled()),
          truco(t.view.TrucoButton.enabled()),
          corre(t.view.CorreButton.enabled()),
          esconde(t.view.EscondeB.enabled()),
          cards(t.view.Sua1.enabled() || t.view.Sua2.enabled() || t.view.Sua3.enabled()) {}
    bool locked() const { return !placar && !truco && !corre && !esconde && !cards; }
};

long countIn(const std::vector<std::string>& v, std::string_view s) {
    return std::count(v.begin(), v.end(), s);
}

using Script = std::function<void(ui::Form&)>;
const Script kSim = [](ui::Form& f) { f["Sim"].click(); };
const Script kNao = [](ui::Form& f) { f["Nao"].click(); };
const Script kClose = [](ui::Form&) {};

// Two connected tables with the score as given, at the start of a hand that `clientCuts` says
// who cuts; cut() then cuts, and the deal runs the hand-of-eleven steps.
struct Deal : TablePair {
    Deal(int serverPoints, int clientPoints, bool clientCuts_) : clientCuts(clientCuts_) {
        for (Table* t : {&server.table, &client.table})
            TableTestAccess::setScore(*t, clientPoints, serverPoints);
        // The score reaches the client as after any hand.
        server.table.SendFrame("PA:" + std::to_string(clientPoints));
        server.table.SendFrame("PB:" + std::to_string(serverPoints));
        // As a new game leaves it: the refresh tick runs; the hand start flips who cuts.
        server.table.view.Placar.setEnabled(true);
        TableTestAccess::deal(server.table).clientCuts = !clientCuts;
        server.table.StartHand();
    }
    TestTable& cutter() { return clientCuts ? client : server; }
    void cut() {
        Table& t = cutter().table;
        ASSERT_TRUE(pumpUntil([&] { return t.view.deck[7].armed() == rules::ActionKind::Cut; }));
        t.view.deck[7].clickCard();
    }
    void onEleven(TestTable& t, Script s) { t.dialogs.scripts["TForm12"].push_back(std::move(s)); }
    // The server player leads the hand; after its card the client player may run.
    void serverLeadsThenClientMayRun() {
        Table& s = server.table;
        ASSERT_TRUE(pumpUntil([&] { return s.view.Sua1.armed() == rules::ActionKind::Play; }));
        s.view.Sua1.clickCard();
        ASSERT_TRUE(pumpUntil([&] { return client.table.view.CorreButton.enabled(); }));
    }
    bool clientCuts;
};

}  // namespace

TEST(ElevenDialog, AsksThePlayerAtElevenAndClosingIsANo) {
    ui::ElevenDialog d;
    EXPECT_EQ(d.name(), "TForm12");
    EXPECT_EQ(d.caption(), "Mão de Onze "_w);
    EXPECT_EQ(d.clientWidth(), 312);
    EXPECT_EQ(d.clientHeight(), 128);  // with the line that says the stakes
    EXPECT_EQ(d.Label1.caption(), "Mão de Onze para Você"_w);
    EXPECT_EQ(d.Label2.caption(), "Deseja Continuar ?");
    EXPECT_EQ(d.Sim.caption(), "Sim");
    EXPECT_EQ(d.Nao.caption(), "Não"_w);
    EXPECT_FALSE(d.Accepted);
    d.setOpen(true);
    d.Sim.click();
    EXPECT_TRUE(d.Accepted);
    EXPECT_FALSE(d.isOpen());
}

// The server player stands at 11 and decides; the client's table is locked meanwhile. Both deal
// routines end the same way, so each answer is tried after a different cut.
TEST(Eleven, TheServerPlayerDecidesWhileTheClientIsLocked) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Sim" : "Não");
        Deal deal(11, 7, /*clientCuts=*/accept);
        Table& s = deal.server.table;
        Table& c = deal.client.table;
        bool clientLocked = false;
        std::string serverStatus;
        Bytes stakes;
        deal.onEleven(deal.server, [&](ui::Form& f) {
            serverStatus = s.view.Display.caption();
            stakes = f["Stakes"].caption();
            EXPECT_TRUE(
                pumpUntil([&] { return c.view.Display.caption() == "Mão de Onze, Aguarde!!!"_w; }));
            clientLocked = Locks(c).locked();
            (accept ? kSim : kNao)(f);
        });
        deal.cut();
        ASSERT_TRUE(pumpUntil([&] { return !deal.server.dialogs.shownForms.empty(); }));
        EXPECT_TRUE(clientLocked);
        EXPECT_EQ(serverStatus, "Mão de Onze!!!"_w);
        EXPECT_EQ(stakes, "Jogar vale 3; recusar dá 1 a CLIENTE"_w);
        EXPECT_FALSE(has(deal.client.dialogs.shownForms, "TForm12"));

        if (!accept) {
            // The hand goes to the client player at once, without a card played.
            ASSERT_TRUE(pumpUntil(
                [&] { return s.score().clientPoints == 8 && c.score().clientPoints == 8; }));
            EXPECT_FALSE(sentPrefix(deal.server.sent, "VcJoga:"));
            EXPECT_FALSE(has(deal.server.sent, "destrava"));
            EXPECT_FALSE(playedEleven(s, rules::Side::Server));
            continue;
        }
        // Played: the client is unlocked and the first turn announced; losing it now costs 3.
        ASSERT_TRUE(pumpUntil([&] { return c.view.Placar.enabled() && s.view.Sua1.enabled(); }));
        EXPECT_TRUE(playedEleven(s, rules::Side::Server));
        EXPECT_TRUE(sentPrefix(deal.server.sent, "VcJoga:"));
        s.CorreButtonClick();
        ASSERT_TRUE(pumpUntil(
            [&] { return s.score().clientPoints == 10 && c.score().clientPoints == 10; }));
        EXPECT_TRUE(has(deal.server.sent, "LL23:7"));
        EXPECT_EQ(s.score().serverPoints, 11);
    }
}

// The client player stands at 11 and the server player cut: the client is locked by "trava"
// while its own dialog is up. The server locks its own table too (its refresh tick would
// otherwise offer truco and corre on its turn while the client decides) until the answer comes.
TEST(Eleven, TheClientPlayerDecidesAfterTheServersCut) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Sim" : "Não");
        Deal deal(5, 11, /*clientCuts=*/false);
        Table& s = deal.server.table;
        Table& c = deal.client.table;
        std::optional<Locks> clientAtQuestion, serverAtQuestion;
        std::string clientStatus, serverStatus;
        deal.onEleven(deal.client, [&](ui::Form& f) {
            // Time for the server's refresh tick to run, were it running.
            pumpFor(20);
            clientAtQuestion.emplace(c);
            serverAtQuestion.emplace(s);
            clientStatus = c.view.Display.caption();
            serverStatus = s.view.Display.caption();
            (accept ? kSim : kNao)(f);
        });
        deal.cut();
        ASSERT_TRUE(pumpUntil([&] { return clientAtQuestion.has_value(); }));
        EXPECT_TRUE(clientAtQuestion->locked());
        EXPECT_TRUE(serverAtQuestion->locked());
        EXPECT_EQ(clientStatus, "Mão de Onze!!!"_w);
        EXPECT_EQ(serverStatus, "Mão de Onze, Aguarde!!!"_w);
        EXPECT_TRUE(has(deal.client.received, "trava"));
        EXPECT_TRUE(deal.server.dialogs.shownForms.empty());
        ASSERT_TRUE(pumpUntil([&] { return s.view.Placar.enabled(); }));

        if (!accept) {
            ASSERT_TRUE(pumpUntil(
                [&] { return s.score().serverPoints == 6 && c.score().serverPoints == 6; }));
            EXPECT_EQ(deal.client.sent.back(), "OR:0");
            EXPECT_FALSE(sentPrefix(deal.server.sent, "VcJoga:"));
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return playedEleven(s, rules::Side::Client); }));
        EXPECT_TRUE(c.view.Placar.enabled());
        EXPECT_TRUE(sentPrefix(deal.server.sent, "VcJoga:"));
        deal.serverLeadsThenClientMayRun();
        c.CorreButtonClick();
        ASSERT_TRUE(
            pumpUntil([&] { return s.score().serverPoints == 8 && c.score().serverPoints == 8; }));
        EXPECT_EQ(s.score().clientPoints, 11);
    }
}

// The client player stands at 11 and cut: the server locks its own table instead and the client
// is never sent "trava". Closing the dialog is a "Não".
TEST(Eleven, TheClientPlayerDecidesAfterItsOwnCut) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Sim" : "closed");
        Deal deal(5, 11, /*clientCuts=*/true);
        Table& s = deal.server.table;
        Table& c = deal.client.table;
        std::optional<Locks> serverAtQuestion;
        bool clientPlacar = false;
        std::string serverStatus;
        deal.onEleven(deal.client, [&](ui::Form& f) {
            serverAtQuestion.emplace(s);
            serverStatus = s.view.Display.caption();
            clientPlacar = c.view.Placar.enabled();
            (accept ? kSim : kClose)(f);
        });
        deal.cut();
        ASSERT_TRUE(pumpUntil([&] { return serverAtQuestion.has_value(); }));
        EXPECT_TRUE(serverAtQuestion->locked());
        EXPECT_TRUE(clientPlacar);
        EXPECT_FALSE(has(deal.client.received, "trava"));
        EXPECT_EQ(serverStatus, "Mão de Onze, Aguarde!!!"_w);

        if (!accept) {
            ASSERT_TRUE(pumpUntil(
                [&] { return s.score().serverPoints == 6 && c.score().serverPoints == 6; }));
            EXPECT_EQ(deal.client.sent.back(), "OR:0");
            EXPECT_FALSE(playedEleven(s, rules::Side::Client));
            continue;
        }
        // The client's "destrava" reaches the server before its answer and unlocks it.
        ASSERT_TRUE(pumpUntil([&] { return playedEleven(s, rules::Side::Client); }));
        EXPECT_TRUE(s.view.Placar.enabled());
        EXPECT_TRUE(s.view.Sua1.enabled());
        // Having chosen to play, the client cannot take it back mid-hand for one point.
        c.SendFrame("OR:0");
        ASSERT_TRUE(pumpUntil([&] { return has(deal.server.logTexts(), "OR:0"); }));
        EXPECT_EQ(s.score().serverPoints, 5);
        deal.serverLeadsThenClientMayRun();
        c.CorreButtonClick();
        ASSERT_TRUE(
            pumpUntil([&] { return s.score().serverPoints == 8 && c.score().serverPoints == 8; }));
    }
}

// Both at 11: each player's own cards are face down from the deal, whoever cut, and the server
// waits before it announces the first turn.
TEST(Dark, BothAtElevenPlayBlindAfterAWait) {
    for (bool clientCuts : {false, true}) {
        SCOPED_TRACE(clientCuts ? "client cuts" : "server cuts");
        Deal deal(11, 11, clientCuts);
        SendClock clock(deal.server);
        deal.cut();
        ASSERT_TRUE(pumpUntil([&] {
            return sentPrefix(deal.server.sent, "VcJoga:") && deal.client.table.deal().cutDone &&
                   has(deal.client.received, "ME:ESCURA!!!");
        }));
        EXPECT_TRUE(has(deal.cutter().sent, "escuro"));
        const long long darkAt = clock.at("ME:ESCURA!!!");
        const long long firstTurnAt = std::max(clock.at("VcJoga:1"), clock.at("VcJoga:0"));
        ASSERT_GE(darkAt, 0);
        EXPECT_GE(firstTurnAt - darkAt, 2000);
        for (TestTable* t : {&deal.server, &deal.client}) {
            SCOPED_TRACE(t->name);
            for (ui::CardView* card :
                 {&t->table.view.Sua1, &t->table.view.Sua2, &t->table.view.Sua3}) {
                EXPECT_TRUE(card->visible());
                EXPECT_EQ(card->show(), ui::ShowMode::Back);
            }
        }
        EXPECT_TRUE(deal.server.dialogs.shownForms.empty());
        EXPECT_TRUE(deal.client.dialogs.shownForms.empty());
    }
}

// The client player starts a new match while the server player, at 11, still has the question
// open, and the new match's first hand is dealing when the answer comes: a "no" now must not
// give the client a point of the new match, nor a "yes" play its first hand as one of eleven.
TEST(Eleven, AnAnswerAfterTheOpponentStartedANewMatchIsDropped) {
    for (const Script& answer : {kNao, kSim}) {
        Deal deal(11, 7, /*clientCuts=*/false);
        Table& s = deal.server.table;
        Table& c = deal.client.table;
        bool answered = false;
        deal.onEleven(deal.server, [&](ui::Form& f) {
            deal.client.dialogs.confirmAnswers = {true};
            c.newClick(NewGameSender::Novob);
            ASSERT_TRUE(pumpUntil([&] {
                return s.score().serverPoints == 0 &&
                       c.view.deck[1].armed() == rules::ActionKind::Cut;
            }));
            answer(f);
            answered = true;
        });
        deal.cut();
        ASSERT_TRUE(pumpUntil([&] { return answered; }));
        pumpFor(50);
        for (Table* t : {&s, &c}) {
            EXPECT_EQ(t->score().serverPoints, 0);
            EXPECT_EQ(t->score().clientPoints, 0);
        }
        EXPECT_FALSE(playedEleven(s, rules::Side::Server));
        EXPECT_FALSE(has(deal.server.sent, "destrava"));
    }
}

// The question is the peer's to open once per hand of eleven: "onze" again while it is open, or
// after it was answered, opens no second dialog (a server repeating it would otherwise stack
// dialogs until the client's stack gave out).
TEST(Eleven, AQuestionAskedAgainOpensNoSecondDialog) {
    Deal deal(5, 11, /*clientCuts=*/false);
    Table& s = deal.server.table;
    int opened = 0;
    deal.onEleven(deal.client, [&](ui::Form& f) {
        ++opened;
        // While the question is open the repeats wait their turn behind it.
        for (int i = 0; i < 50; ++i) s.SendFrame("onze");
        pumpFor(20);
        kSim(f);
    });
    deal.cut();
    ASSERT_TRUE(pumpUntil([&] { return playedEleven(s, rules::Side::Client); }));
    for (int i = 0; i < 50; ++i) s.SendFrame("onze");
    ASSERT_TRUE(pumpUntil([&] { return countIn(deal.client.received, "onze") == 101; }));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(countIn(deal.client.dialogs.shownForms, "TForm12"), 1);
}

// Whoever stands at 11 decides; the other player is told what was decided, including when the
// server player gives the hand away without a frame of its own.
TEST(Announcements, TheDecisionAboutTheHandOfElevenIsSaidToTheOtherPlayer) {
    struct Case {
        bool serverAtEleven;
        bool accept;
        const char* line;
    };
    const Case cases[] = {
        {true, true, "SERVIDOR joga a mão de onze"},
        {true, false, "SERVIDOR não quis jogar a mão de onze"},
        {false, true, "CLIENTE joga a mão de onze"},
        {false, false, "CLIENTE não quis jogar a mão de onze"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        Deal deal(k.serverAtEleven ? 11 : 5, k.serverAtEleven ? 7 : 11, /*clientCuts=*/false);
        TestTable& atEleven = k.serverAtEleven ? deal.server : deal.client;
        TestTable& told = k.serverAtEleven ? deal.client : deal.server;
        deal.onEleven(atEleven, k.accept ? kSim : kNao);
        deal.cut();
        const std::string line = cp1252::fromUtf8(k.line);
        EXPECT_TRUE(pumpUntil([&] { return has(told.logTexts(), line); }));
        EXPECT_FALSE(has(atEleven.logTexts(), line));
    }
}

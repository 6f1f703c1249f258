// SPDX-License-Identifier: GPL-3.0-or-later
// Calling truco, raising, answering and running, between two tables over loopback.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/send_clock.h"
#include "table/test_access.h"
#include "view/dialogs/answer_dialog.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Whether a call waits for its answer in the hand in play.
bool callWaiting(const Table& t) {
    return t.engine().phase() == rules::MatchPhase::InHand &&
           t.engine().hand().phase == rules::Phase::Answer;
}

using Script = std::function<void(ui::Form&)>;
const Script kYes = [](ui::Form& f) { f["SIM"].click(); };
const Script kNo = [](ui::Form& f) { f["NAO"].click(); };
const Script kRaise = [](ui::Form& f) { f["Retruco"].click(); };
const Script kClose = [](ui::Form&) {};

// Two connected tables in the middle of a hand: the table is live on both, nobody has played
// yet, and `serverTurn` says whose turn it is. Both engines hold the same hand, raised to `level`
// with the right to the next raise on the server's side or the client's, as the frames of a
// real hand would have left them.
struct LiveHand : TablePair {
    explicit LiveHand(int level_ = 0, bool serverTurn = false, bool serverMayRaise_ = false)
        : level(level_), serverMayRaise(serverMayRaise_) {
        for (Table* t : {&server.table, &client.table}) {
            TableTestAccess::flow(*t).handLive = true;
            TableTestAccess::deal(*t).betweenHands = false;
            TableTestAccess::deal(*t).dealt = true;
            for (ui::CardView* c : {&t->view.Sua1, &t->view.Sua2, &t->view.Sua3})
                c->setVisible(true);
        }
        serverLeads = serverTurn;
        sync();
    }
    // Both engines take the hand as the fixture and the server table describe it: the points, the
    // truco level, who may raise and whose turn it is (a test calls this again after changing
    // them).
    void sync() {
        const Table& s = server.table;
        TableTestAccess::deal(server.table).serverLeads = serverLeads;
        const rules::Side leader = serverLeads ? rules::Side::Server : rules::Side::Client;
        rules::HandState h = rules::dealHand(
            {0, 4, 8}, {1, 5, 9}, 39, {s.score().clientPoints, s.score().serverPoints}, leader);
        h.phase = rules::Phase::Play;
        // Once the engines hold the hand, the calls made since are theirs to keep.
        if (synced) {
            level = s.engine().hand().level;
            serverMayRaise = s.engine().hand().raiser == rules::Side::Server;
        }
        synced = true;
        h.level = level;
        if (level > 0) h.raiser = serverMayRaise ? rules::Side::Server : rules::Side::Client;
        for (Table* t : {&server.table, &client.table}) {
            t->engine().resumeHand(h, {s.score().clientPoints, s.score().serverPoints});
            t->refreshPlayControls();
        }
    }
    TestTable& side(bool isServer) { return isServer ? server : client; }
    int level;
    bool serverMayRaise;
    bool serverLeads = false;
    bool synced = false;
    void answerWith(TestTable& t, Script s) { t.dialogs.scripts["TForm7"].push_back(std::move(s)); }
};

// The play controls a person could use now: an own card armed to be played, or a play button.
std::vector<std::string> livePlayControls(Table& t) {
    std::vector<std::string> live;
    for (const ui::CardView* c : t.view.ownHand())
        if (c->visible() && c->enabled() && c->armed().has_value()) live.push_back(c->name());
    for (const ui::Control* b :
         {static_cast<ui::Control*>(&t.view.TrucoButton), &t.view.CorreButton, &t.view.EscondeB})
        if (b->enabled()) live.push_back(b->name());
    return live;
}

}  // namespace

TEST(AnswerDialog, TheRaiseNamesTheNextCallAndIsGoneAtNine) {
    struct Case {
        std::uint8_t level;
        const char* caption;
        bool enabled;
    };
    for (const Case c : {Case{0, "SEIS", true}, Case{1, "NOVE", true}, Case{2, "DOZE", true},
                         Case{3, "SEIS", false}, Case{4, "SEIS", false}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        ui::TableView table;
        table.TrucoButton.setEnabled(true);
        ui::AnswerDialog dialog(c.level, table.TrucoButton);
        EXPECT_EQ(dialog.caption(), "TRUCO      ");
        EXPECT_EQ(dialog.SIM.caption(), "&SIM");
        EXPECT_EQ(dialog.NAO.caption(), "&Não"_w);
        dialog.FormShow();
        EXPECT_EQ(dialog.Retruco.caption(), c.caption);
        EXPECT_EQ(dialog.Retruco.enabled(), c.enabled);
        dialog.Retruco.click();
        EXPECT_EQ(dialog.answer, c.enabled ? "TRUCO" : "");
        // Raising is this side's own call: its call button goes off at once.
        EXPECT_EQ(table.TrucoButton.enabled(), !c.enabled);
    }
}

TEST(Truco, ClientCallsServerRaisesToSixClientAccepts) {
    LiveHand hand(0, /*serverTurn=*/false);
    std::string serverLabel, clientLabel, clientRetruco;
    hand.answerWith(hand.server, [&](ui::Form& f) {
        serverLabel = f["LabelEffect1"].caption();
        kRaise(f);
    });
    hand.answerWith(hand.client, [&](ui::Form& f) {
        clientLabel = f["LabelEffect1"].caption();
        clientRetruco = f["Retruco"].caption();
        // While the SEIS call waits for this answer the server may not call again.
        EXPECT_TRUE(callWaiting(hand.server.table));
        EXPECT_FALSE(hand.server.table.view.TrucoButton.enabled());
        kYes(f);
    });
    Table& s = hand.server.table;
    Table& c = hand.client.table;

    c.view.TrucoButton.setEnabled(true);
    c.view.TrucoButton.click();
    EXPECT_TRUE(callWaiting(c));
    for (ui::Control* ctl : {&c.view.TrucoButton, &c.view.CorreButton, &c.view.EscondeB,
                             static_cast<ui::Control*>(&c.view.Sua1)})
        EXPECT_FALSE(ctl->enabled()) << ctl->name();
    ASSERT_TRUE(pumpUntil([&] { return has(hand.server.received, "TR:SIM") && !callWaiting(s); }));

    // The calls travel as chat lines beside the protocol frames.
    const auto& cs = hand.client.sent;
    ASSERT_GE(indexOf(cs, "<CLIENTE>TRUCO!!!"), 0);
    EXPECT_EQ(indexOf(cs, "TRUCO"), indexOf(cs, "<CLIENTE>TRUCO!!!") + 1);
    EXPECT_GT(indexOf(cs, "TR:SIM"), indexOf(cs, "TRUCO"));
    const auto& ss = hand.server.sent;
    ASSERT_GE(indexOf(ss, "TR:TRUCO"), 0);
    EXPECT_EQ(indexOf(ss, "<SERVIDOR>SEIS!!!"), indexOf(ss, "TR:TRUCO") + 1);
    EXPECT_TRUE(has(hand.client.logTexts(), "<CLIENTE>TRUCO!!!"));
    EXPECT_TRUE(has(hand.client.logTexts(), "<SERVIDOR>SEIS!!!"));
    EXPECT_TRUE(has(hand.server.logTexts(), "<SERVIDOR>SEIS!!!"));
    EXPECT_EQ(serverLabel, "TRUCO!!!");
    EXPECT_EQ(clientLabel, "SEIS!!!");
    EXPECT_EQ(clientRetruco, "NOVE");

    // The hand is worth six and the client, who accepted last, holds the next raise.
    for (Table* t : {&s, &c}) {
        EXPECT_EQ(t->engine().hand().level, 2);
        EXPECT_EQ(t->engine().hand().raiser, rules::Side::Client);
        EXPECT_FALSE(callWaiting(*t));
    }
    // It is the client's turn: the server waits and tells the client to play.
    EXPECT_EQ(s.view.Display.caption(), "Esperando CLIENTE, Jogar...");
    ASSERT_TRUE(pumpUntil([&] { return has(hand.client.received, "ME:SUA VEZ..."); }));
    EXPECT_EQ(c.view.Display.caption(), "SUA VEZ...");
    EXPECT_TRUE(c.view.Sua1.enabled());
}

TEST(Truco, ARefusalGivesTheCallerTheHandAtItsValueBeforeTheCall) {
    struct Case {
        std::uint8_t level;
        bool serverCalls;
        Script refusal;
        const char* answer;
        int callerPoints;
    };
    const Case cases[] = {
        {0, false, kNo, "TR:NAO", 1}, {0, true, kClose, "TR:", 1},  {1, true, kNo, "TR:NAO", 3},
        {1, false, kClose, "TR:", 3}, {2, false, kNo, "TR:NAO", 6}, {3, true, kNo, "TR:NAO", 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("level " + std::to_string(k.level) + (k.serverCalls ? " server" : " client"));
        LiveHand hand(k.level, k.serverCalls, k.serverCalls);
        TestTable& caller = hand.side(k.serverCalls);
        TestTable& called = hand.side(!k.serverCalls);
        // The question says what each answer is worth.
        Bytes stakes;
        hand.answerWith(called, [&](ui::Form& f) {
            stakes = f["Stakes"].caption();
            k.refusal(f);
        });
        caller.table.TrucoButtonClick();

        Table& s = hand.server.table;
        auto callerPoints = [&](Table& t) {
            return k.serverCalls ? t.score().serverPoints : t.score().clientPoints;
        };
        ASSERT_TRUE(pumpUntil([&] { return callerPoints(s) == k.callerPoints; }));
        ASSERT_TRUE(pumpUntil([&] { return callerPoints(hand.client.table) == k.callerPoints; }));
        EXPECT_EQ(k.serverCalls ? s.score().clientPoints : s.score().serverPoints, 0);
        // Closing the dialog sends an empty answer, which both sides take as a refusal.
        EXPECT_TRUE(has(called.sent, k.answer));
        EXPECT_FALSE(callWaiting(caller.table));
        const int accepted[] = {3, 6, 9, 12};
        EXPECT_EQ(stakes, "Aceitar vale " + std::to_string(accepted[k.level]) + "; recusar dá "_w +
                              std::to_string(k.callerPoints) + " a " + caller.name);
    }
}

// A raise refused by the player who made the first call ends the hand for both players: the
// first caller's table waits for no answer, and its cards and buttons stay off until the deal.
TEST(Truco, ARefusedRaiseLeavesNoCallWaitingAndNoControlLive) {
    for (const bool serverCalls : {true, false}) {
        SCOPED_TRACE(serverCalls ? "the server player calls" : "the client player calls");
        LiveHand hand(0, serverCalls);
        TestTable& caller = hand.side(serverCalls);
        TestTable& raiser = hand.side(!serverCalls);
        hand.answerWith(raiser, kRaise);
        hand.answerWith(caller, kNo);
        std::vector<std::string> liveAfterRefusal;
        caller.table.view.addListener([&](ui::Control&, ui::Prop p) {
            if (p != ui::Prop::Enabled && p != ui::Prop::Handler && p != ui::Prop::Visible) return;
            if (!has(caller.sent, "TR:NAO")) return;
            if (has(caller.table.connection().isServer ? caller.sent : caller.received, "EMB"))
                return;
            for (const std::string& name : livePlayControls(caller.table))
                liveAfterRefusal.push_back(name);
        });
        caller.table.TrucoButtonClick();
        ASSERT_TRUE(pumpUntil([&] { return has(hand.client.received, "EMB"); }));
        pumpFor(20);
        EXPECT_TRUE(liveAfterRefusal.empty()) << ::testing::PrintToString(liveAfterRefusal);
        for (Table* t : {&hand.server.table, &hand.client.table}) {
            EXPECT_FALSE(callWaiting(*t)) << (t->connection().isServer ? "server" : "client");
            EXPECT_EQ(t->engine().hand().level, 0);
        }
        // The raiser took the hand at the value of the first call.
        EXPECT_EQ(serverCalls ? hand.server.table.score().clientPoints
                              : hand.server.table.score().serverPoints,
                  3);
    }
}

TEST(Truco, RunningAtSixGivesTheOtherPlayerSix) {
    for (bool serverRuns : {false, true}) {
        SCOPED_TRACE(serverRuns ? "server runs" : "client runs");
        LiveHand hand(2, serverRuns, serverRuns);
        TestTable& runner = hand.side(serverRuns);
        runner.table.view.CorreButton.setEnabled(true);
        runner.table.view.CorreButton.click();
        Table& s = hand.server.table;
        ASSERT_TRUE(pumpUntil(
            [&] { return (serverRuns ? s.score().clientPoints : s.score().serverPoints) == 6; }));
        EXPECT_EQ(serverRuns ? s.score().serverPoints : s.score().clientPoints, 0);
        if (!serverRuns) {
            EXPECT_EQ(hand.client.sent.back(), "CORRE");
            EXPECT_TRUE(has(hand.server.sent, "LIMPA"));
        }
    }
}

TEST(Truco, AtNineTheCallIsTwelveAndCannotBeRaisedAgain) {
    LiveHand hand(3, /*serverTurn=*/true, /*serverMayRaise=*/true);
    bool retrucoEnabled = true;
    hand.answerWith(hand.client, [&](ui::Form& f) {
        retrucoEnabled = f["Retruco"].enabled();
        f["Retruco"].click();  // a disabled button does nothing
        kYes(f);
    });
    hand.server.table.TrucoButtonClick();
    EXPECT_TRUE(has(hand.server.sent, "<SERVIDOR>DOZE!!!"));
    ASSERT_TRUE(pumpUntil([&] { return !callWaiting(hand.server.table); }));
    EXPECT_FALSE(retrucoEnabled);
    EXPECT_EQ(hand.client.sent.back(), "TR:SIM");
    EXPECT_EQ(hand.server.table.engine().hand().level, 4);
    EXPECT_EQ(hand.client.table.engine().hand().level, 4);

    // A call at twelve has nothing above it: no dialog, no answer.
    const auto formsBefore = hand.server.dialogs.shownForms.size();
    const auto sentBefore = hand.server.sent.size();
    hand.client.table.TrucoButtonClick();
    ASSERT_TRUE(pumpUntil([&] { return has(hand.server.received, "TRUCO"); }));
    pumpFor(50);
    EXPECT_EQ(hand.server.dialogs.shownForms.size(), formsBefore);
    EXPECT_EQ(hand.server.sent.size(), sentBefore);
}

TEST(Truco, OnlyTheSideThatAcceptedMayRaiseNext) {
    LiveHand hand(0, /*serverTurn=*/false);
    Table& s = hand.server.table;
    Table& c = hand.client.table;
    const auto buttons = [&] {
        s.PlacarTimer();
        c.PlacarTimer();
        return std::pair{s.view.TrucoButton.enabled(), c.view.TrucoButton.enabled()};
    };
    // Each side may raise only on its own turn: the turn passes to `serverTurn`'s side (the hand
    // as the tables now hold it, the level and who accepted last included).
    const auto withTurn = [&](bool serverTurn) {
        hand.serverLeads = serverTurn;
        hand.sync();
        return buttons();
    };
    EXPECT_EQ(buttons(), std::pair(false, true));  // the client's turn, nothing called yet
    EXPECT_EQ(withTurn(true), std::pair(true, false));
    withTurn(false);

    hand.answerWith(hand.server, kYes);
    c.TrucoButtonClick();
    ASSERT_TRUE(pumpUntil([&] { return has(hand.client.received, "TR:SIM") && !callWaiting(c); }));
    // Still the client's turn, but the right to raise is the server player's now.
    EXPECT_EQ(buttons(), std::pair(false, false));
    EXPECT_EQ(c.engine().hand().raiser, rules::Side::Server);
    EXPECT_EQ(s.view.TrucoButton.caption(), "&Seis");
    EXPECT_EQ(c.view.TrucoButton.caption(), "&Seis");

    EXPECT_EQ(withTurn(true), std::pair(true, false));
    hand.answerWith(hand.client, kYes);
    s.TrucoButtonClick();
    ASSERT_TRUE(pumpUntil([&] { return has(hand.server.received, "TR:SIM") && !callWaiting(s); }));
    EXPECT_EQ(s.engine().hand().level, 2);
    EXPECT_EQ(buttons(), std::pair(false, false));
    EXPECT_EQ(withTurn(false), std::pair(false, true));
    EXPECT_EQ(c.view.TrucoButton.caption(), "&Nove");
}

TEST(Truco, TrucoAtElevenLosesTheMatchForTheCaller) {
    for (bool serverCalls : {false, true}) {
        SCOPED_TRACE(serverCalls ? "server calls" : "client calls");
        LiveHand hand(0, serverCalls);
        for (Table* t : {&hand.server.table, &hand.client.table})
            TableTestAccess::setScore(*t, 5, 11);
        hand.sync();
        TestTable& caller = hand.side(serverCalls);
        TestTable& called = hand.side(!serverCalls);
        SendClock clock(called);
        // The caller is asked first; a No leaves the hand as it was.
        caller.dialogs.confirmAnswers = {false, true};
        caller.table.TrucoButtonClick();
        EXPECT_FALSE(has(caller.sent, "TRUCO"));
        EXPECT_FALSE(callWaiting(caller.table));
        caller.table.TrucoButtonClick();
        EXPECT_EQ(caller.dialogs.questions,
                  std::vector<std::string>(
                      2, "Pedir truco na mão de onze perde a partida. Pedir assim mesmo?"_w));

        const std::string warning = caller.name + ", TRUCOU EM MÃO DE ONZE!!!"_w;
        ASSERT_TRUE(pumpUntil([&] { return has(caller.received, "ME:" + warning); }));
        EXPECT_TRUE(called.dialogs.shownForms.empty());

        Table& s = hand.server.table;
        ASSERT_TRUE(pumpUntil(
            [&] { return has(hand.client.received, serverCalls ? "Vencedor" : "Perdedor"); }));
        // The called side gave the caller time to read it before the match was settled.
        const auto& sends = clock.sleptAt;
        ASSERT_EQ(sends.front().first, "ME:" + warning);
        ASSERT_GE(sends.size(), 2u);
        EXPECT_GE(sends[1].second - sends[0].second, 2500) << sends[1].first;
        if (serverCalls) {
            EXPECT_EQ(sends[1].first, "TRUCO11");
            EXPECT_GE(s.score().clientPoints, 12);
        } else {
            EXPECT_GE(s.score().serverPoints, 12);
        }
        EXPECT_FALSE(s.flow().handLive);
        EXPECT_FALSE(hand.client.table.flow().handLive);

        // The call got no answer; the next match, started from either table, forgets it.
        s.newClick(NewGameSender::Novo1);
        ASSERT_TRUE(pumpUntil([&] { return has(hand.client.received, "NEW"); }));
        EXPECT_FALSE(callWaiting(s));
        EXPECT_FALSE(callWaiting(hand.client.table));
    }
}

// Answers to a question nobody asked (an answer that crossed a new game, or a confused peer)
// score nothing and raise nothing.
TEST(Truco, AnswersToNoCallAreIgnored) {
    LiveHand hand(1, /*serverTurn=*/true, /*serverMayRaise=*/true);
    Table& s = hand.server.table;
    Table& c = hand.client.table;
    for (const char* f : {"TR:SIM", "TR:NAO", "TR:TRUCO", "TRUCO11", "OR:0", "T:321"})
        hand.client.table.SendFrame(f);
    hand.server.table.SendFrame("TR:NAO");
    hand.server.table.SendFrame("T:321");
    ASSERT_TRUE(
        pumpUntil([&] { return s.options().pauseTime == 321 && c.options().pauseTime == 321; }));
    for (Table* t : {&s, &c}) {
        EXPECT_EQ(t->engine().hand().level, 1);
        EXPECT_EQ(t->score().serverPoints, 0);
        EXPECT_EQ(t->score().clientPoints, 0);
        EXPECT_TRUE(t->flow().handLive);
    }
    EXPECT_TRUE(hand.server.dialogs.shownForms.empty());
    EXPECT_FALSE(has(hand.server.sent, "EMB"));
}

// A whole dealt hand: the client player calls truco on its first turn, the server player
// accepts, both play on, and whoever takes the hand scores 3.
TEST(Truco, AnAcceptedTrucoInAPlayedHandIsWorthThree) {
    TablePair pair;
    ScriptedPlayer serverPlayer(pair.server);
    ScriptedPlayer clientPlayer(pair.client);
    serverPlayer.cuts = false;
    // Only the first hand is dealt: the client cuts it and nobody cuts the next.
    clientPlayer.cutPolicy = [&] {
        clientPlayer.cuts = false;
        return 5;
    };
    bool called = false;
    clientPlayer.beforePlay = [&](const ScriptedPlayer::Turn&) {
        if (called) return true;
        // Wait for the refresh tick to offer the call; the player looks again when it does.
        if (!pair.client.table.view.TrucoButton.enabled()) return false;
        called = true;
        pair.client.table.view.TrucoButton.click();
        return false;
    };
    pair.server.dialogs.scripts["TForm7"].push_back(kYes);

    Table& s = pair.server.table;
    s.newClick(NewGameSender::Novo1);
    ASSERT_TRUE(pumpUntil([&] { return s.score().clientPoints + s.score().serverPoints > 0; }));
    pumpFor(50);
    EXPECT_TRUE(called);
    EXPECT_TRUE(has(pair.server.sent, "TR:SIM"));
    EXPECT_EQ(s.score().clientPoints + s.score().serverPoints, 3);
    EXPECT_TRUE(has(pair.server.sent, s.score().serverPoints == 3 ? "LL13:0" : "LL23:0"));
    EXPECT_GE(clientPlayer.cardsPlayed + serverPlayer.cardsPlayed, 4);
    EXPECT_EQ(pair.client.table.score().clientPoints, s.score().clientPoints);
    EXPECT_EQ(pair.client.table.score().serverPoints, s.score().serverPoints);
}

// The caller leaves while the other player still has the question open: the question closes
// with the table, and the late answer changes nothing.
TEST(Truco, TheQuestionClosesWhenTheCallerLeaves) {
    LiveHand hand(1, /*serverTurn=*/true, /*serverMayRaise=*/true);
    Table& c = hand.client.table;
    bool stillOpen = true;
    hand.answerWith(hand.client, [&](ui::Form& f) {
        hand.server.dialogs.confirmAnswers = {true};
        hand.server.table.CloseBClick();
        ASSERT_TRUE(pumpUntil([&] { return !c.connection().connected; }));
        stillOpen = f.isOpen();
        kYes(f);
    });
    hand.server.table.TrucoButtonClick();
    ASSERT_TRUE(pumpUntil([&] { return !c.connection().connected; }));
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(c.engine().hand().level, 1);
    EXPECT_FALSE(has(hand.client.sent, "TR:SIM"));
}

// A call the client player could not have made on its own table (on the server player's turn,
// or a raise when the server player holds the right to it) is no question for the server.
TEST(Truco, TheServerIgnoresACallTheClientMayNotMake) {
    struct Case {
        const char* what;
        std::uint8_t level;
        bool serverTurn, serverMayRaise;
    };
    for (const Case k : {Case{"on the server's turn", 0, true, false},
                         Case{"a raise that is the server's", 1, false, true},
                         Case{"above twelve", 4, false, false}}) {
        SCOPED_TRACE(k.what);
        LiveHand hand(k.level, k.serverTurn, k.serverMayRaise);
        hand.client.table.SendFrame("TRUCO");
        pumpFor(50);
        EXPECT_TRUE(hand.server.dialogs.shownForms.empty());
        EXPECT_EQ(hand.server.table.engine().hand().level, k.level);
        EXPECT_TRUE(has(hand.server.logTexts(), "TRUCO"));
    }
}

// "TRUCO11" answers a call made while a player stands at 11 (the caller loses the match); sent
// in reply to a lawful call it is no answer, and the call still waits for one.
TEST(Truco, TrucoElevenAnswersOnlyACallAtEleven) {
    LiveHand hand(0, /*serverTurn=*/true);
    Table& s = hand.server.table;
    hand.answerWith(hand.client, [&](ui::Form& f) {
        hand.client.table.SendFrame("TRUCO11");
        ASSERT_TRUE(pumpUntil([&] { return has(hand.server.received, "TRUCO11"); }));
        pumpFor(20);
        kYes(f);
    });
    s.TrucoButtonClick();
    ASSERT_TRUE(pumpUntil([&] { return has(hand.server.received, "TR:SIM"); }));
    EXPECT_EQ(s.score().clientPoints, 0);
    EXPECT_EQ(s.engine().hand().level, 1);
    EXPECT_TRUE(has(hand.server.logTexts(), "TRUCO11"));
}

// A peer that repeats its call while the question is open, each call in a read of its own, opens
// no second question: the repeats wait behind the open one and are then no call at all (the
// hand is already called). Both tables stay up.
TEST(Truco, ACallRepeatedWhileItsQuestionIsOpenOpensNoOther) {
    for (const bool serverCalls : {true, false}) {
        SCOPED_TRACE(serverCalls ? "the server repeats" : "the client repeats");
        LiveHand hand(0, serverCalls);
        TestTable& caller = hand.side(serverCalls);
        TestTable& called = hand.side(!serverCalls);
        called.sockets.MaximumReceiveLength = 7;  // "*TRUCO*": one frame a read
        constexpr int kRepeats = 5000;
        hand.answerWith(called, [&](ui::Form& f) {
            // The caller's program, not its table: the repeats go straight to the socket.
            for (int i = 0; i < kRepeats; ++i) caller.sockets.sendText("*TRUCO*");
            pumpFor(30);
            kYes(f);
        });
        caller.table.TrucoButtonClick();
        ASSERT_TRUE(pumpUntil([&] { return called.table.peerStepsRefused() == kRepeats; }, 20000));
        EXPECT_EQ(std::count(called.dialogs.shownForms.begin(), called.dialogs.shownForms.end(),
                             "TForm7"),
                  1);
        EXPECT_TRUE(caller.table.connection().connected && called.table.connection().connected);
        EXPECT_EQ(called.table.engine().hand().level, 1);
    }
}

// The other player's calls and answers are said in the log (and on the status line), in plain
// words, and at its portrait in the window; a player's own steps go in the log as "Você ...".
TEST(Announcements, EachCallAndAnswerOfTheOtherPlayerIsSaid) {
    LiveHand hand(0, /*serverTurn=*/false);
    std::vector<Bytes> said;
    hand.server.table.view.news.listen([&](const ui::TableNews& n) {
        if (n.what != ui::News::Call) return;
        said.push_back(n.text);
        const ui::TableView& v = hand.server.table.view;
        EXPECT_EQ(n.at, (ui::DesignRect{v.Panel2.left() + v.ADVImage.left(),
                                        v.Panel2.top() + v.ADVImage.top(), v.ADVImage.width(),
                                        v.ADVImage.height()}));
    });
    hand.answerWith(hand.server, kRaise);
    hand.answerWith(hand.client, kYes);
    hand.client.table.view.TrucoButton.setEnabled(true);
    hand.client.table.view.TrucoButton.click();
    ASSERT_TRUE(pumpUntil([&] { return has(hand.server.received, "TR:SIM"); }));
    ASSERT_TRUE(pumpUntil([&] { return has(hand.server.logTexts(), "CLIENTE aceitou"); }));

    const auto serverLog = hand.server.logTexts();
    const auto clientLog = hand.client.logTexts();
    EXPECT_LT(indexOf(serverLog, "CLIENTE pediu TRUCO"), indexOf(serverLog, "CLIENTE aceitou"));
    EXPECT_TRUE(has(clientLog, "SERVIDOR pediu SEIS"));
    for (const std::string& line : clientLog) EXPECT_FALSE(line.starts_with("CLIENTE ")) << line;
    for (const std::string& line : serverLog) EXPECT_FALSE(line.starts_with("SERVIDOR ")) << line;
    const std::string you = cp1252::fromUtf8("Você");
    EXPECT_LT(indexOf(clientLog, you + " pediu TRUCO"), indexOf(clientLog, "SERVIDOR pediu SEIS"));
    EXPECT_TRUE(has(serverLog, you + " pediu SEIS"));
    ASSERT_TRUE(pumpUntil([&] { return has(hand.client.logTexts(), you + " aceitou"); }));
    pumpUntil([&] { return said.size() >= 2; });
    EXPECT_EQ(said, (std::vector<Bytes>{"TRUCO!", "Quero"}));
}

TEST(Announcements, ARefusalAndARunAreSaidOnTheOtherSide) {
    const std::string naoQuis = cp1252::fromUtf8(" não quis");
    for (const bool serverActs : {false, true}) {
        SCOPED_TRACE(serverActs ? "the server player" : "the client player");
        {
            LiveHand hand(0, /*serverTurn=*/!serverActs, /*serverMayRaise=*/!serverActs);
            hand.answerWith(hand.side(serverActs), kNo);
            hand.side(!serverActs).table.TrucoButtonClick();
            TestTable& told = hand.side(!serverActs);
            const std::string line = (serverActs ? "SERVIDOR" : "CLIENTE") + naoQuis;
            EXPECT_TRUE(pumpUntil([&] { return has(told.logTexts(), line); })) << line;
        }
        {
            // The server side runs without a frame of its own: the client learns of it from
            // what follows, and says so all the same.
            LiveHand hand(1, serverActs, serverActs);
            TestTable& runner = hand.side(serverActs);
            runner.table.view.CorreButton.setEnabled(true);
            runner.table.view.CorreButton.click();
            TestTable& told = hand.side(!serverActs);
            const std::string line = serverActs ? "SERVIDOR correu" : "CLIENTE correu";
            EXPECT_TRUE(pumpUntil([&] { return has(told.logTexts(), line); })) << line;
        }
    }
}

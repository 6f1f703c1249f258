// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the rule set between two tables: the host's set is played by both, an older
// peer (a table without the offer, or a raw socket speaking the original frames) only ever
// plays paulista, and a set a newer peer does not know is refused with a message and nothing
// else.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

const rules::RuleSet& kMineiro = rules::ruleSet(rules::RuleSetId::Mineiro);

bool anyStartsWith(const std::vector<std::string>& v, std::string_view prefix) {
    return std::any_of(v.begin(), v.end(),
                       [&](const std::string& s) { return s.starts_with(prefix); });
}

bool logHas(const TestTable& t, std::string_view part) {
    const auto log = t.logTexts();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Opens `server` under `rules` and connects `client` to it; true once both know each other.
bool meet(TestTable& server, TestTable& client, const rules::RuleSet& rules) {
    server.table.chooseRuleSet(rules);
    client.connectTo(server.openServer());
    return pumpUntil([&] {
        return server.table.players().opponentName == client.name &&
               client.table.players().opponentName == server.name;
    });
}

}  // namespace

TEST(RuleSetChoice, BothTablesPlayTheHostsSet) {
    TestTable server("SERVIDOR"), client("CLIENTE");
    ASSERT_TRUE(meet(server, client, kMineiro));
    ASSERT_TRUE(pumpUntil([&] { return has(server.received, "REGRAS:OK:mineiro"); }));
    EXPECT_TRUE(has(client.received, "REGRAS:JOGO:mineiro"));
    EXPECT_EQ(&client.table.ruleSet(), &kMineiro);
    EXPECT_NE(client.table.view.caption().find("Truco mineiro"), std::string::npos);
    EXPECT_NE(server.table.view.caption().find("Truco mineiro"), std::string::npos);

    server.table.newClick(NewGameSender::Novo1);
    ASSERT_TRUE(
        pumpUntil([&] { return client.table.engine().phase() != rules::MatchPhase::Idle; }));
    EXPECT_TRUE(has(server.sent, "EMB"));
    // The ladder is mineiro's on both tables.
    for (TestTable* t : {&server, &client}) {
        EXPECT_EQ(t->table.view.NOVEL.caption(), "DEZ") << t->name;
        EXPECT_EQ(t->table.engine().ruleSet().id, rules::RuleSetId::Mineiro) << t->name;
    }
    EXPECT_TRUE(server.dialogs.boxes.empty());
    EXPECT_TRUE(client.dialogs.boxes.empty());
}

TEST(RuleSetChoice, AMatchAskedBeforeThePeerAnswersStartsWithItsAnswer) {
    TestTable server("SERVIDOR"), client("CLIENTE");
    server.table.chooseRuleSet(kMineiro);
    client.connectTo(server.openServer());
    // The bot's way: the match is asked for as soon as the other player's name is in.
    ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == client.name; }));
    if (!has(server.received, "REGRAS:OK:mineiro")) {
        server.table.newClick(NewGameSender::Novo1);
        EXPECT_FALSE(has(server.sent, "EMB"));
    } else {
        server.table.newClick(NewGameSender::Novo1);
    }
    EXPECT_TRUE(pumpUntil([&] { return has(server.sent, "EMB"); }));
    EXPECT_TRUE(server.dialogs.boxes.empty());
}

// An older client never offers: with paulista it plays as ever; with another set the host says
// so to both players and deals nothing.
TEST(RuleSetChoice, AnOlderClientPlaysPaulistaOnly) {
    for (const rules::RuleSet* rules : {&rules::paulista(), &kMineiro}) {
        SCOPED_TRACE(std::string(rules->key));
        TestTable server("SERVIDOR"), client("VELHO");
        client.table.ruleSetsOffered = false;
        ASSERT_TRUE(meet(server, client, *rules));
        server.table.newClick(NewGameSender::Novo1);
        pumpFor(50);
        EXPECT_FALSE(anyStartsWith(client.received, "REGRAS:"));
        EXPECT_FALSE(anyStartsWith(client.sent, "REGRAS:"));
        if (rules == &kMineiro) {
            EXPECT_FALSE(has(server.sent, "EMB"));
            EXPECT_TRUE(logHas(server, "só joga truco paulista"_w));
            ASSERT_EQ(server.dialogs.boxes.size(), 1u);
            // The old table shows the host's plain line in its log.
            EXPECT_TRUE(pumpUntil([&] { return logHas(client, "joga Truco mineiro"); }));
            EXPECT_EQ(client.table.engine().phase(), rules::MatchPhase::Idle);
        } else {
            EXPECT_TRUE(has(server.sent, "EMB"));
            EXPECT_TRUE(server.dialogs.boxes.empty());
        }
    }
}

// A raw socket speaking the original frames is never sent a frame of the choice.
TEST(RuleSetChoice, TheOriginalFramesGetNoneOfTheChoice) {
    TestTable server("SERVIDOR");
    server.table.chooseRuleSet(kMineiro);
    RawPeer peer(server.openServer());
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**FO:1*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "ZECA"; }));
    server.table.newClick(NewGameSender::Novo1);
    const std::string bytes = peer.readAll();
    EXPECT_EQ(bytes.find("REGRAS:"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("*EMB*"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("que esta vers"), std::string::npos) << bytes;
}

// A newer client that does not know the host's set says so, and the host deals nothing.
TEST(RuleSetChoice, AClientThatDoesNotKnowTheSetStopsTheMatch) {
    TestTable server("SERVIDOR");
    server.table.chooseRuleSet(kMineiro);
    RawPeer peer(server.openServer());
    peer.send("*QUIRANDAPESCALU4.2**REGRAS:1**N:ZECA**FO:1*");
    ASSERT_TRUE(pumpUntil([&] { return has(server.sent, "REGRAS:JOGO:mineiro"); }));
    peer.send("*REGRAS:NAO:mineiro*");
    ASSERT_TRUE(pumpUntil([&] { return has(server.received, "REGRAS:NAO:mineiro"); }));
    server.table.newClick(NewGameSender::Novo1);
    pumpFor(20);
    EXPECT_FALSE(has(server.sent, "EMB"));
    EXPECT_TRUE(logHas(server, "não conhece as regras Truco mineiro"_w));
}

// A newer server with a set this table does not know: the client refuses it with one frame and
// a message, and plays nothing.
TEST(RuleSetChoice, ASetThisTableDoesNotKnowIsRefusedWithAMessage) {
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    TestTable client("CLIENTE");
    client.connectTo(host.serverPort());
    ASSERT_TRUE(pumpUntil([&] { return host.hasPendingConnections(); }));
    QTcpSocket* socket = host.nextPendingConnection();
    ASSERT_TRUE(pumpUntil([&] { return has(client.sent, "REGRAS:1"); }));
    socket->write("*N:NOVO**REGRAS:JOGO:gaucho*");
    ASSERT_TRUE(pumpUntil([&] { return has(client.sent, "REGRAS:NAO:gaucho"); }));
    pumpFor(20);
    EXPECT_FALSE(anyStartsWith(client.sent, "REGRAS:OK"));
    EXPECT_EQ(client.table.ruleSet().id, rules::RuleSetId::Paulista);
    EXPECT_TRUE(logHas(client, "gaucho"));
    ASSERT_EQ(client.dialogs.boxes.size(), 1u);
    // Nothing but the refusal followed the offer.
    const auto offer = std::find(client.sent.begin(), client.sent.end(), "REGRAS:1");
    for (auto it = offer + 1; it != client.sent.end(); ++it)
        EXPECT_TRUE(*it == "REGRAS:NAO:gaucho" || it->starts_with("N:") || it->starts_with("FO:"))
            << *it;
}

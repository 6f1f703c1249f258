// SPDX-License-Identifier: GPL-3.0-or-later
// What each table tells its window of the match (the deal, each card, each trick taken, the
// calls, the end), played between two real tables: both sides tell the same story, and every
// card on its way ends where the view shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// The news one table told, checked against its view as each comes.
struct NewsLog {
    explicit NewsLog(Table& t) : table(t) {
        t.view.news.listen([this](const ui::TableNews& n) { take(n); });
    }
    void take(const ui::TableNews& n) {
        ++count[n.what];
        for (const ui::CardFlight& f : n.flights) {
            // A card on its way ends where the view has it, or, taken off the table, is hidden.
            if (f.vanishes) {
                EXPECT_FALSE(f.card->visible()) << f.card->name();
            } else if (n.what == ui::News::TrickJudged) {
                // Judged, the trick still lies where it was played.
                EXPECT_TRUE(f.card->visible()) << f.card->name();
                EXPECT_EQ(f.from, ui::rectOf(*f.card)) << f.card->name();
            } else {
                EXPECT_TRUE(f.card->visible()) << f.card->name();
                EXPECT_EQ(f.to, ui::rectOf(*f.card)) << f.card->name();
            }
        }
        if (n.what == ui::News::Deal) {
            EXPECT_EQ(n.flights.size(), 7u);  // the turned-up card and three cards each
            EXPECT_TRUE(n.flights.front().lifted);
        }
        if (n.what == ui::News::CardPlayed) {
            EXPECT_EQ(n.flights.size(), 1u);
        }
        if (n.what == ui::News::TrickJudged) {
            EXPECT_EQ(n.flights.size(), 2u);
            ++judged;
        }
        if (n.what == ui::News::TrickTaken) {
            EXPECT_EQ(n.flights.size(), 2u);
            towards.push_back(n.flights.front().to);
        }
        if (n.what == ui::News::HandResult) results.push_back(n.text);
    }
    Table& table;
    std::vector<Bytes> results;  // each hand's result, as said
    std::size_t judged = 0;
    std::map<ui::News, int> count;
    std::vector<ui::DesignRect> towards;  // where each trick went
};

void startMatch(TablePair& pair) {
    TableTestAccess::deal(pair.server.table).clientCuts = false;
    TableTestAccess::deal(pair.server.table).serverLeads = true;
    pair.server.table.view.Placar.setEnabled(true);
    pair.server.table.StartHand();
}

}  // namespace

TEST(News, BothTablesTellTheWholeMatchAndEachTrickGoesTowardItsTaker) {
    TablePair pair;
    NewsLog server(pair.server.table), client(pair.client.table);
    ScriptedPlayer serverPlayer(pair.server), clientPlayer(pair.client);
    serverPlayer.cardPolicy = [](const ScriptedPlayer::Turn& t) { return t.playable.back(); };
    serverPlayer.hidePolicy = [](const ScriptedPlayer::Turn& t) { return t.trick == 2; };
    startMatch(pair);
    ASSERT_TRUE(pumpUntil(
        [&] { return server.count[ui::News::MatchWon] + server.count[ui::News::MatchLost] > 0; },
        60000));
    pumpUntil([&] { return client.count[ui::News::MatchWon] + client.count[ui::News::MatchLost]; });

    const std::vector<std::string>& sent = pair.server.sent;
    const int hands = static_cast<int>(std::count(sent.begin(), sent.end(), "EMB"));
    const int cards = serverPlayer.cardsPlayed + clientPlayer.cardsPlayed;
    // Each judged trick, in order, as the client's label of it says: who took it.
    std::vector<std::string> takers;
    for (const std::string& f : sent)
        if (f.size() > 3 && f[0] >= '1' && f[0] <= '3' && f.substr(1, 2) == "C:")
            takers.push_back(f.substr(3));
    ASSERT_GT(hands, 1);
    for (NewsLog* log : {&server, &client}) {
        SCOPED_TRACE(log == &server ? "server" : "client");
        EXPECT_EQ(log->count[ui::News::Shuffle], hands);
        EXPECT_EQ(log->count[ui::News::Cut], hands);
        EXPECT_EQ(log->count[ui::News::Deal], hands);
        EXPECT_EQ(log->count[ui::News::CardPlayed], cards);
        EXPECT_EQ(log->count[ui::News::Truco], 0);
        ASSERT_EQ(log->towards.size(), takers.size());
        EXPECT_EQ(log->judged, takers.size());
        // Toward this side's own hand (Sua2) for its player, the other hand (Minha2) else.
        const ui::TableView& v = log->table.view;
        const bool isServer = log == &server;
        for (std::size_t k = 0; k < takers.size(); ++k) {
            if (takers[k] == "Empate") continue;
            const bool clientTook = takers[k] == "Ganhou";
            EXPECT_EQ(log->towards[k],
                      clientTook != isServer ? ui::rectOf(v.Sua2) : ui::rectOf(v.Minha2))
                << k;
        }
    }
    const bool clientWon =
        pair.server.table.score().clientPoints > pair.server.table.score().serverPoints;
    // Each hand's result is said on both sides and kept in the log, the last one with the
    // final score, the taker's points first.
    const int clientPoints = std::min(pair.server.table.score().clientPoints, 12);
    const int serverPoints = std::min(pair.server.table.score().serverPoints, 12);
    for (NewsLog* log : {&server, &client}) {
        SCOPED_TRACE(log == &server ? "server" : "client");
        ASSERT_EQ(static_cast<int>(log->results.size()), hands);
        const bool mine = clientWon == (log == &client);
        const std::string taker = mine             ? std::string("Você"_w)
                                  : log == &server ? "CLIENTE"
                                                   : "SERVIDOR";
        const std::string score =
            clientWon ? std::to_string(clientPoints) + " x " + std::to_string(serverPoints)
                      : std::to_string(serverPoints) + " x " + std::to_string(clientPoints);
        EXPECT_TRUE(log->results.back().starts_with(taker + " fez ")) << log->results.back();
        EXPECT_TRUE(log->results.back().ends_with(" — "_w + score)) << log->results.back();
        const auto& lines = log->table.view.Memo1.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const ui::LogLine& l) {
            return l.text == log->results.back();
        }));
    }
    EXPECT_EQ(server.count[ui::News::MatchWon], clientWon ? 0 : 1);
    EXPECT_EQ(server.count[ui::News::MatchLost], clientWon ? 1 : 0);
    EXPECT_EQ(client.count[ui::News::MatchWon], clientWon ? 1 : 0);
    EXPECT_EQ(client.count[ui::News::MatchLost], clientWon ? 0 : 1);
}

TEST(News, ACallAndItsRaiseAreToldOnBothSidesOnce) {
    DealtHand hand;
    NewsLog server(hand.server.table), client(hand.client.table);
    hand.client.dialogs.scripts["TForm7"].push_back([](ui::Form& f) { f["Retruco"].click(); });
    hand.server.dialogs.scripts["TForm7"].push_back([](ui::Form& f) { f["SIM"].click(); });
    hand.server.table.view.TrucoButton.click();
    ASSERT_TRUE(pumpUntil([&] { return hand.server.table.engine().hand().level == 2; }));
    pumpUntil([&] { return client.count[ui::News::Truco] == 2; });
    EXPECT_EQ(server.count[ui::News::Truco], 2);
    EXPECT_EQ(client.count[ui::News::Truco], 2);
    EXPECT_EQ(server.count[ui::News::CardPlayed], 0);
}

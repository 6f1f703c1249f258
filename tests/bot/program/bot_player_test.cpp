// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player at real tables in this process: it finishes matches, and what its player
// cannot see (the faces behind the opponent's card backs) has no say in what it does.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <cstdint>
#include <random>
#include <utility>

#include "driver/bot_session.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::bot;
using quiranda::testing::pumpUntil;

namespace {

struct Played {
    std::vector<std::string> frames;  // everything the client side received
    std::vector<MatchLine> lines;
    int decisions = 0;
};

// A fast server on an ephemeral port and a client for it (the port is filled in once the server
// listens), with the client's seed one after the server's.
std::pair<SessionOptions, SessionOptions> sessionPair(std::uint64_t seed, int serverLevel,
                                                      int clientLevel, int matches) {
    SessionOptions server;
    server.port = 0;
    server.fast = true;
    server.seed = seed;
    server.level = serverLevel;
    SessionOptions client = server;
    client.server = false;
    client.seed = seed + 1;
    client.level = clientLevel;
    client.matches = matches;
    return {server, client};
}

// Plays one seeded match between a level-2 server and a level-1 client. With `scramble`, the
// faces of both tables' Minha1..3 (the opponent's cards, shown as backs) are overwritten with
// random cards every time they are set.
Played playMatch(bool scramble) {
    auto [server, client] = sessionPair(17, 2, 1, 1);

    BotSession s(server);
    EXPECT_TRUE(s.start());
    client.port = s.listeningPort();
    BotSession c(client);
    Played out;
    c.onFrame = [&](std::string_view f, bool sent) {
        if (!sent && f != "LIMPATUDO") out.frames.emplace_back(f);
    };
    c.onMatch = [&](const MatchLine& l) { out.lines.push_back(l); };

    std::mt19937 noise(99);
    bool busy = false;
    for (Table* t : {&s.table(), &c.table()}) {
        ui::TableView& v = t->view;
        v.addListener([&, t](ui::Control& ctl, ui::Prop p) {
            ui::TableView& view = t->view;
            const bool minha = &ctl == &view.Minha1 || &ctl == &view.Minha2 || &ctl == &view.Minha3;
            if (!scramble || busy || !minha || p != ui::Prop::Face) return;
            busy = true;
            static_cast<ui::CardView&>(ctl).setFaceIndex(static_cast<int>(noise() % 40));
            busy = false;
        });
    }
    bool done = false;
    c.onFinished = [&](int, const std::string&) { done = true; };
    c.start();
    EXPECT_TRUE(pumpUntil([&] { return done; }, 20000));
    out.decisions = static_cast<int>(s.player().decisionMs.count() + c.player().decisionMs.count());
    return out;
}

}  // namespace

TEST(BotPlayer, PlaysAWholeMatchAndIgnoresTheFacesBehindTheOpponentsBacks) {
    const Played plain = playMatch(false);
    ASSERT_EQ(plain.lines.size(), 1u);
    const MatchLine& l = plain.lines.front();
    EXPECT_TRUE((l.clientPoints == 12) != (l.serverPoints == 12));
    EXPECT_GE(plain.decisions, 2) << "both players decide their moves";

    const Played scrambled = playMatch(true);
    EXPECT_EQ(scrambled.frames, plain.frames);
}

TEST(BotPlayer, LearnsTheOtherSidesBettingHandByHandAndStartsAfreshWithEachMatch) {
    auto [server, client] = sessionPair(23, 1, 2, 2);

    BotSession s(server);
    ASSERT_TRUE(s.start());
    client.port = s.listeningPort();
    BotSession c(client);
    // Each hand begins with "EMB" from the server side; each match with "NEW".
    std::vector<int> handsByMatch;
    c.onFrame = [&](std::string_view f, bool sent) {
        if (sent) return;
        if (f == "NEW") handsByMatch.push_back(0);
        if (f == "EMB" && !handsByMatch.empty()) ++handsByMatch.back();
    };
    std::vector<int> profiledAtEnd;
    c.onMatch = [&](const MatchLine&) { profiledAtEnd.push_back(c.player().profile().hands); };
    bool done = false;
    c.onFinished = [&](int, const std::string&) { done = true; };
    c.start();
    ASSERT_TRUE(pumpUntil([&] { return done; }, 30000));

    ASSERT_EQ(handsByMatch.size(), 2u);
    ASSERT_EQ(profiledAtEnd.size(), 2u);
    // Every hand of the match was seen to its end, and none of the match before.
    EXPECT_EQ(profiledAtEnd[0], handsByMatch[0]);
    EXPECT_EQ(profiledAtEnd[1], handsByMatch[1]);
    const OpponentProfile& p = c.player().profile();
    EXPECT_EQ(p.watched, Side::Server);
    int turns = 0;
    for (const auto& spot : p.calls) turns += spot.chances;
    EXPECT_GT(turns, 0) << "the server's turns with a call open were counted";
}

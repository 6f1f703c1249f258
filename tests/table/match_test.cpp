// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands and a whole match between two tables over a real loopback socket, played by
// scripted players through the view model.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <set>

#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/card_faces.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// The server starts a match the way a new game does: the client player cuts the first hand.
void startMatch(TablePair& pair) {
    TableTestAccess::deal(pair.server.table).clientCuts = false;
    TableTestAccess::deal(pair.server.table).serverLeads = true;
    pair.server.table.view.Placar.setEnabled(true);
    pair.server.table.StartHand();
}

long countOf(const std::vector<std::string>& frames, std::string_view f) {
    return std::count(frames.begin(), frames.end(), f);
}

bool startsWithAny(std::string_view f, std::initializer_list<std::string_view> prefixes) {
    for (auto p : prefixes)
        if (f.starts_with(p)) return true;
    return false;
}

// The frames that carry a hand's start, cut and deal, with the cards left out.
std::vector<std::string> dealSkeleton(const std::vector<std::string>& frames) {
    std::vector<std::string> out;
    for (const std::string& f : frames) {
        if (f == "EMB" || f.starts_with("CORTAR:"))
            out.push_back(f);
        else if (startsWithAny(f, {"MA:", "CC:", "C:"}))
            out.push_back(f.substr(0, f.find(':') + 1));
    }
    return out;
}

std::string scoreText(int points) {
    const std::string d = (points < 10 ? "0" : "") + std::to_string(points);
    return std::string(" ") + d[0] + " " + d[1];
}

ui::Picture tallyPicture(int point, bool lit) {
    const int off = point <= 4 ? 0 : point <= 8 ? 2 : 4;
    return {ui::Picture::Kind::Lamp, off + (lit ? 1 : 0)};
}

void expectBoard(const Table& t, int clientPoints, int serverPoints, const std::string& who) {
    EXPECT_EQ(t.view.PMT.text(), scoreText(clientPoints)) << who;
    EXPECT_EQ(t.view.PST.text(), scoreText(serverPoints)) << who;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(t.view.clientTally[static_cast<std::size_t>(k)]->picture(),
                  tallyPicture(k, k <= clientPoints))
            << who << ": client tally " << k;
        EXPECT_EQ(t.view.serverTally[static_cast<std::size_t>(k)]->picture(),
                  tallyPicture(k, k <= serverPoints))
            << who << ": server tally " << k;
    }
}

}  // namespace

TEST(Match, AHandRunsFromEmbToEmbWithBothCutOrders) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    client.cutPolicy = [] { return 23; };
    server.cutPolicy = [] { return 40; };
    server.holdWhen = client.holdWhen = [&] { return countOf(pair.client.received, "EMB") >= 3; };
    startMatch(pair);
    ASSERT_TRUE(pumpUntil([&] { return countOf(pair.client.received, "EMB") >= 3; }));

    const std::vector<std::string> got = dealSkeleton(pair.client.received);
    const std::vector<std::string> want = {
        // The client player cuts the first hand: the deal comes turned-up card first.
        "EMB", "CORTAR:S", "MA:", "CC:", "C:",
        // The server player cuts the second: the client's cards first.
        "EMB", "CORTAR:N", "C:", "CC:", "MA:", "EMB"};
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + want.size()), want);
    // The hands go on while the loop turns; every cut of the client was reported once.
    EXPECT_GE(client.cutsMade, 1);
    EXPECT_GE(server.cutsMade, 1);
    EXPECT_EQ(countOf(pair.client.sent, "CA:23"), client.cutsMade);
}

TEST(Match, TheDealFollowsTheCutAndTheClientShowsTheViraOnDeckCardTen) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    client.cutPolicy = [] { return 35; };
    client.stopBeforeTrick = 1;
    server.stopBeforeTrick = 1;
    startMatch(pair);
    ASSERT_TRUE(pumpUntil(
        [&] { return pair.client.table.deal().cutDone && pair.client.table.view.Sua3.visible(); }));
    pumpFor(50);

    const Table& s = pair.server.table;
    const Table& c = pair.client.table;
    // Each of the forty codes once.
    std::multiset<std::string> deck(s.deal().deck.begin(), s.deal().deck.end());
    EXPECT_EQ(deck, std::multiset<std::string>(deckTemplate.begin(), deckTemplate.end()));
    // Cut at 35: 35 to 40 dealt, position 1 turned up.
    EXPECT_EQ(s.deal().serverHand[1], s.deal().deck[35]);
    EXPECT_EQ(s.deal().clientHand[1], s.deal().deck[36]);
    EXPECT_EQ(s.deal().serverHand[3], s.deal().deck[39]);
    EXPECT_EQ(s.deal().clientHand[3], s.deal().deck[40]);
    EXPECT_EQ(c.deal().clientHand, s.deal().clientHand);
    EXPECT_EQ(c.deal().serverHand, s.deal().serverHand);
    EXPECT_EQ(c.deal().manilhaRank, s.deal().deck[1]);

    // The server's turned-up card lies at its own position; the client's always on deck card 10.
    EXPECT_EQ(s.view.deck[1].show(), ui::ShowMode::Face);
    EXPECT_EQ(s.view.deck[1].left(), 75);
    const ui::CardView& vira = c.view.deck[10];
    EXPECT_EQ(CardToCode(vira), s.deal().deck[1]);
    EXPECT_EQ(vira.show(), ui::ShowMode::Face);
    EXPECT_TRUE(vira.visible());
    EXPECT_EQ(vira.left(), 75);
    EXPECT_EQ(vira.top(), 40);
    for (int i = 1; i <= 40; ++i)
        if (i != 10) {
            EXPECT_EQ(c.view.deck[i].show(), ui::ShowMode::Back) << i;
        }

    // The strength table of the hand.
    EXPECT_EQ(s.deal().strengthTable[1], s.deal().manilhaRank + "P");
    EXPECT_EQ(s.deal().strengthTable[4], s.deal().manilhaRank + "M");
    EXPECT_EQ(s.deal().strengthTable[14], "");
}

TEST(Match, EscondeBIsNeverLiveInTheFirstTrickNorAfterTheOpponentHid) {
    std::vector<std::string> faults;
    int enabledSeen = 0;
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    // Both hide whenever they may, and play their last card first.
    for (ScriptedPlayer* p : {&server, &client}) {
        p->hidePolicy = [](const ScriptedPlayer::Turn&) { return true; };
        p->cardPolicy = [](const ScriptedPlayer::Turn& t) { return t.playable.back(); };
    }
    for (TestTable* t : {&pair.server, &pair.client}) {
        t->table.view.addListener([t, &faults, &enabledSeen](ui::Control& c, ui::Prop p) {
            if (&c != &t->table.view.EscondeB || p != ui::Prop::Enabled || !c.enabled()) return;
            ++enabledSeen;
            if (t->table.trickOnTable() == 1) faults.push_back(t->name + ": enabled in trick 1");
            const rules::HandState& h = t->table.engine().hand();
            const auto opponent = rules::seat(rules::opponentOf(t->table.seat()));
            if (h.played[opponent][static_cast<std::size_t>(h.trick - 1)] == rules::kFaceDown)
                faults.push_back(t->name + ": enabled after the opponent's hidden card");
        });
    }
    server.holdWhen = client.holdWhen = [&] { return countOf(pair.server.sent, "EMB") >= 5; };
    startMatch(pair);
    ASSERT_TRUE(pumpUntil([&] { return countOf(pair.server.sent, "EMB") >= 5; }, 20000));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_GT(enabledSeen, 0);
    EXPECT_GT(server.cardsHidden + client.cardsHidden, 0);

    // A hidden card travels as "E", never as its code.
    for (const std::string& f : pair.server.sent)
        if (f.size() >= 3 && f.substr(1, 2) == "M:") {
            EXPECT_TRUE(f.size() == 4 ? f[3] == 'E' : f.size() == 6) << f;
        }
    EXPECT_GT(countOf(pair.server.received, "1J:E") + countOf(pair.server.received, "2J:E") +
                  countOf(pair.server.received, "3J:E"),
              0);
}

TEST(Match, TheLabelsOfATrickComeAfterItsStatusAndBeforeTheTableIsCleared) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    // Six hands, then the players stop: the match's end sends "LIMPA" after the points.
    server.holdWhen = client.holdWhen = [&] { return countOf(pair.server.sent, "EMB") >= 6; };
    startMatch(pair);
    ASSERT_TRUE(pumpUntil([&] { return countOf(pair.server.sent, "EMB") >= 6; }, 20000));

    const std::vector<std::string>& s = pair.server.sent;
    int tricks = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != "LIMPA" || i < 2) continue;
        const std::string& cl = s[i - 2];
        const std::string& sv = s[i - 1];
        ASSERT_TRUE(cl.size() > 3 && cl.substr(1, 2) == "C:") << i << ": " << cl;
        ASSERT_EQ(sv.substr(0, 3), cl.substr(0, 1) + "S:") << i;
        const std::string c = cl.substr(3), v = sv.substr(3);
        if (c == "Empate") {
            EXPECT_EQ(v, "Empate");
        } else {
            EXPECT_EQ(v, c == "Ganhou" ? "Perdeu" : "Ganhou");
            ASSERT_GE(i, 3u);
            // The winner's status precedes the labels.
            EXPECT_EQ(s[i - 3], c == "Ganhou" ? "ME:MINHA" : "ME:SERVIDOR, levou!!!") << i;
        }
        ++tricks;
    }
    EXPECT_GE(tricks, 10);
}

TEST(Match, ScriptedPlayersPlayAMatchToTwelve) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    server.cardPolicy = [](const ScriptedPlayer::Turn& t) { return t.playable.back(); };
    server.cutPolicy = [] { return 17; };
    client.cutPolicy = [] { return 3; };
    startMatch(pair);
    const auto over = [&] {
        return countOf(pair.server.sent, "Vencedor") + countOf(pair.server.sent, "Perdedor") > 0 &&
               pair.client.table.view.Vitoria.visible() && !pair.client.table.view.Placar.enabled();
    };
    ASSERT_TRUE(pumpUntil(over, 60000));
    pumpFor(20);

    const Table& s = pair.server.table;
    const Table& c = pair.client.table;
    EXPECT_TRUE(s.score().serverPoints >= 12 || s.score().clientPoints >= 12);
    const bool clientWon = s.score().clientPoints > s.score().serverPoints;
    const std::vector<std::string>& sent = pair.server.sent;
    const auto end = std::find(sent.begin(), sent.end(), clientWon ? "Vencedor" : "Perdedor");
    ASSERT_NE(end, sent.end());
    EXPECT_EQ(std::find(end, sent.end(), "EMB"), sent.end()) << "a hand started after the end";
    EXPECT_EQ(countOf(sent, "Vencedor") + countOf(sent, "Perdedor"), 1);

    // "PA:" and "PB:" follow the points hand by hand: each is the last value plus what was won.
    int pa = 0, pb = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::string& f = sent[i];
        if (f.starts_with("LL")) {
            const int n = std::stoi(f.substr(3, f.find(':') - 3));
            const int from = std::stoi(f.substr(f.find(':') + 1));
            EXPECT_EQ(from, f[2] == '1' ? pb : pa) << f;
            (f[2] == '1' ? pb : pa) = from + n;
        } else if (f.starts_with("PA:")) {
            EXPECT_EQ(std::stoi(f.substr(3)), pa) << i;
        } else if (f.starts_with("PB:")) {
            EXPECT_EQ(std::stoi(f.substr(3)), pb) << i;
        }
    }
    EXPECT_EQ(std::min(pa, 12), s.score().clientPoints);
    EXPECT_EQ(std::min(pb, 12), s.score().serverPoints);
    EXPECT_EQ(c.score().clientPoints, s.score().clientPoints);
    EXPECT_EQ(c.score().serverPoints, s.score().serverPoints);

    // Both tables show the same score and tally lights.
    expectBoard(s, s.score().clientPoints, s.score().serverPoints, "server");
    expectBoard(c, s.score().clientPoints, s.score().serverPoints, "client");

    // The victory display on both tables.
    EXPECT_TRUE(s.view.Vitoria.visible());
    EXPECT_TRUE(c.view.Vitoria.visible());
    EXPECT_EQ(s.view.Image38.visible(), !clientWon);
    EXPECT_EQ(c.view.Image38.visible(), clientWon);
    EXPECT_EQ(c.view.Vitoria.caption(),
              clientWon ? "CLIENTE, Você Ganhou!!! Parabéns"_w : "CLIENTE, Você Perdeu!!!"_w);
    EXPECT_EQ(s.view.Vitoria.caption(),
              clientWon ? "SERVIDOR, Você Perdeu!!!"_w : "SERVIDOR, Você Ganhou!!! Parabéns"_w);
    for (const Table* t : {&s, &c}) {
        EXPECT_FALSE(t->view.Sua1.visible());
        EXPECT_FALSE(t->view.Minha1.visible());
        EXPECT_FALSE(t->flow().handLive);
        EXPECT_EQ(t->view.deck[40].left(), 320);
        EXPECT_TRUE(t->view.Luzes.enabled());
        EXPECT_EQ(t->view.Label5.caption(), "");
    }
}

TEST(Match, ACutPositionOutsideTheDeckDealsNothingAndTheServerKeepsWaiting) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    client.cuts = false;
    client.stopBeforeTrick = 1;
    server.stopBeforeTrick = 1;
    startMatch(pair);
    ASSERT_TRUE(pumpUntil(
        [&] { return pair.client.table.view.deck[1].armed() == rules::ActionKind::Cut; }));
    for (const char* bad : {"CA:99", "CA:0", "CA:x", "CA:", "CA:-5"})
        pair.client.table.SendFrame(bad);
    pumpFor(100);
    EXPECT_FALSE(pair.server.table.deal().dealt);
    const auto log = pair.server.logTexts();
    for (const char* bad : {"CA:99", "CA:0", "CA:x", "CA:", "CA:-5"})
        EXPECT_NE(std::find(log.begin(), log.end(), bad), log.end()) << bad;
    EXPECT_TRUE(pair.server.dialogs.boxes.empty());

    pair.client.table.view.deck[40].clickCard();
    ASSERT_TRUE(pumpUntil([&] { return pair.server.table.deal().dealt; }));
    EXPECT_EQ(pair.server.table.deal().serverHand[1], pair.server.table.deal().deck[40]);
    EXPECT_EQ(pair.server.table.deal().clientHand[1], pair.server.table.deal().deck[1]);
}

// A slot digit that names no card: the server takes no card from it (the client player plays
// one of its three dealt cards, each once), and the client, which trusts its server, hides none
// of the server's cards for it.
TEST(Match, TheServerTakesOnlyTheClientsDealtCardsEachOnce) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    client.stopBeforeTrick = 1;
    server.stopBeforeTrick = 1;
    startMatch(pair);
    ASSERT_TRUE(pumpUntil([&] {
        return pair.server.table.deal().dealt &&
               pair.server.table.view.Sua1.armed() == rules::ActionKind::Play;
    }));
    // The server player leads; the client answers with a slot digit that names no card, a card
    // face down in the first trick and a card it was not dealt, then plays its first card, and
    // later that card again.
    pair.server.table.view.Sua2.clickCard();
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.view.S1.visible(); }));
    const Table& c = pair.client.table;
    const Bytes own = c.deal().clientHand[1];
    Bytes notDealt;
    for (const char* code : {"4 P", "7 C", "A E", "7 M"})
        if (notDealt.empty() && code != c.deal().clientHand[1] && code != c.deal().clientHand[2] &&
            code != c.deal().clientHand[3])
            notDealt = code;
    for (const Bytes& f : {"7J:" + own, Bytes("2J:E"), "1J:" + notDealt})
        pair.client.table.SendFrame(f);
    ASSERT_TRUE(pumpUntil([&] { return has(pair.server.logTexts(), "1J:" + notDealt); }));
    EXPECT_TRUE(has(pair.server.logTexts(), "7J:" + own));
    EXPECT_TRUE(has(pair.server.logTexts(), "2J:E"));  // face down in the first trick
    EXPECT_EQ(pair.server.table.trickOnTable(), 1);
    for (const ui::CardView* m : {&pair.server.table.view.Minha1, &pair.server.table.view.Minha2,
                                  &pair.server.table.view.Minha3})
        EXPECT_TRUE(m->visible());
    pair.client.table.SendFrame("1J:" + own);
    ASSERT_TRUE(pumpUntil([&] { return pair.server.table.trickOnTable() == 2; }));
    EXPECT_EQ(rules::codeOf(pair.server.table.engine().hand().played[0][0]), own);
    EXPECT_FALSE(pair.server.table.view.Minha3.visible());

    // On the client, a server card with slot 0 hides none of the server's cards.
    pair.client.table.RouteFrame("0M:4 C");
    EXPECT_TRUE(pair.client.table.view.Minha1.visible());
    EXPECT_TRUE(pair.client.table.view.Minha3.visible());
    EXPECT_EQ(CardToCode(pair.client.table.view.S1), "4 C");

    // The same card again, in the second trick, on the client's turn.
    Table& srv = pair.server.table;
    if (srv.movesNext()) {
        ASSERT_TRUE(pumpUntil([&] { return srv.view.Sua1.armed() == rules::ActionKind::Play; }));
        (srv.view.Sua1.visible() ? srv.view.Sua1 : srv.view.Sua3).clickCard();
    }
    ASSERT_TRUE(pumpUntil([&] { return !srv.movesNext(); }));
    const int cards = srv.cardsOnTable();
    pair.client.table.SendFrame("1J:" + own);
    ASSERT_TRUE(pumpUntil([&] { return has(pair.server.logTexts(), "1J:" + own); }));
    EXPECT_EQ(srv.cardsOnTable(), cards);
}

TEST(Match, EachJudgedTrickPausesForThePauseTimeThroughTheWaitService) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    server.stopBeforeTrick = 2;
    client.stopBeforeTrick = 2;
    TableTestAccess::options(pair.server.table).pauseTime = 345;
    startMatch(pair);
    ASSERT_TRUE(pumpUntil([&] { return pair.server.table.trickOnTable() == 2; }));
    // The status texts shown while the hand is live wait 100 ms each; the trick's pause comes on
    // top of them, once.
    const long long slept = pair.server.waits.sleptMs;
    EXPECT_EQ((slept - 345) % 100, 0) << slept;
    EXPECT_GE(slept, 345);
    const auto& s = pair.server.sent;
    const auto limpa = std::find(s.begin(), s.end(), "LIMPA");
    ASSERT_NE(limpa, s.end());
    EXPECT_EQ(std::find(s.begin(), s.end(), "NJ:2") - limpa, 1);
}

TEST(Match, ADealThatArrivesDuringTheClientsBlinkIsNotLaidOutForCutting) {
    TestTable client("CLIENTE");
    // The blink would take a quarter of a minute: only the dealt frames can end the wait.
    client.timers.setScale("Em", 1000.0);
    Table& c = client.table;
    c.RouteFrame("EMB");
    ASSERT_TRUE(c.view.Em.enabled());
    QTimer::singleShot(0, [&c] {
        c.RouteFrame("C:3 P4 M7 C");
        c.RouteFrame("CC:5 E6 E2 P");
        c.RouteFrame("MA:A C");
    });
    c.RouteFrame("CORTAR:S");

    EXPECT_FALSE(c.view.Em.enabled());
    EXPECT_TRUE(c.deal().cutDone);
    EXPECT_TRUE(c.view.Sua1.visible());
    EXPECT_EQ(CardToCode(c.view.Sua1), "3 P");
    EXPECT_EQ(CardToCode(c.view.Sua3), "7 C");
    EXPECT_EQ(CardToCode(c.view.Minha1), "2 P");
    EXPECT_EQ(CardToCode(c.view.deck[10]), "A C");
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(c.view.deck[i].armed(), ui::CardAction()) << i;
        EXPECT_EQ(c.view.deck[i].left(), i == 10 ? 75 : 39) << i;
    }
}

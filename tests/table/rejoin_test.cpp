// SPDX-License-Identifier: GPL-3.0-or-later
// A connection lost in the middle of a match, between two real tables over loopback: the wait,
// the way back with the match's token, and what a peer that does not know the way back sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include <filesystem>

#include "settings/kept_match.h"
#include "settings/temp_folder.h"
#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

using Score = std::array<int, 2>;  // client, server

Score engineScore(const Table& t) {
    return {t.engine().points(rules::Side::Client), t.engine().points(rules::Side::Server)};
}

// The server side's connection breaks as when the other program dies: the client's table sees
// the reset on its socket, the server's its own close.
void loseConnection(TestTable& server) {
    const SocketHandle h = server.sockets.connectedHandle();
    server.sockets.abortConnection();
    server.table.Sockets1SessionClosed(h);
}

// Seconds of the wait, in logical time.
void wait(TestTable& t, int seconds) {
    for (int i = 0; i < seconds; ++i) t.table.view.Volta.tick();
}

std::string resumedText(Score s) {
    return "Partida retomada: " + std::to_string(s[0]) + " x " + std::to_string(s[1]);
}

bool resumed(TestTable& t, Score s) {
    return !t.table.awaitingRejoin() && has(t.logTexts(), resumedText(s));
}

std::string scoreText(int points) {
    const std::string d = (points < 10 ? "0" : "") + std::to_string(points);
    return std::string(" ") + d[0] + " " + d[1];
}

void expectBoard(const Table& t, Score s, const char* who) {
    EXPECT_EQ(t.score().clientPoints, s[0]) << who;
    EXPECT_EQ(t.score().serverPoints, s[1]) << who;
    EXPECT_EQ(t.view.PMT.text(), scoreText(s[0])) << who;
    EXPECT_EQ(t.view.PST.text(), scoreText(s[1])) << who;
    for (int k = 1; k <= 12; ++k) {
        const int off = k <= 4 ? 0 : k <= 8 ? 2 : 4;
        const auto i = static_cast<std::size_t>(k);
        EXPECT_EQ(t.view.clientTally[i]->picture().index, off + (k <= s[0] ? 1 : 0)) << who << k;
        EXPECT_EQ(t.view.serverTally[i]->picture().index, off + (k <= s[1] ? 1 : 0)) << who << k;
    }
}

// Two tables whose match stands at a given score: each waits as after a lost connection with
// the same token, and the client comes back to the server; the next hand is dealt at once.
struct MatchAt {
    explicit MatchAt(Score score) {
        const quint16 port = server.openServer();
        const rules::RejoinToken token{7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        server.table.awaitRejoin(token, score);
        client.table.awaitRejoin(token, score);
        client.connectTo(port);
        EXPECT_TRUE(pumpUntil([&] { return resumed(server, score) && resumed(client, score); }))
            << "the match did not start at " << score[0] << " x " << score[1];
    }
    TestTable server{"SERVIDOR"};
    TestTable client{"CLIENTE"};
};

// Both tables play to the end of the match, and agree on it.
void expectPlayedToTheEnd(TestTable& server, TestTable& client) {
    const auto over = [](const Table& t) {
        return t.view.Vitoria.visible() &&
               std::max(t.score().clientPoints, t.score().serverPoints) >= 12;
    };
    ASSERT_TRUE(pumpUntil([&] { return over(server.table) && over(client.table); }, 60000));
    EXPECT_EQ(client.table.score().clientPoints, server.table.score().clientPoints);
    EXPECT_EQ(client.table.score().serverPoints, server.table.score().serverPoints);
    for (TestTable* t : {&server, &client}) {
        EXPECT_EQ(t->table.ownStepsRefused(), 0) << t->name;
        EXPECT_EQ(t->table.peerStepsRefused(), 0) << t->name;
    }
}

// The server's player starts a match with the menu's "Novo".
void startMatch(TestTable& server) {
    server.table.view.Placar.setEnabled(true);
    server.table.guarded([&] { server.table.newClick(NewGameSender::Novo1); });
}

}  // namespace

TEST(Rejoin, EveryMatchHasATokenThatOnlyTheClientIsToldAndNothingShows) {
    TablePair pair;
    startMatch(pair.server);
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.rejoinToken().has_value(); }));
    const auto token = pair.server.table.rejoinToken();
    ASSERT_TRUE(token);
    EXPECT_TRUE(rules::sameToken(*token, *pair.client.table.rejoinToken()));
    const std::string digits = rules::tokenText(*token);
    for (TestTable* t : {&pair.server, &pair.client}) {
        for (const auto& lines : {t->sent, t->received, t->logTexts()})
            for (const std::string& l : lines) EXPECT_EQ(l.find(digits), std::string::npos) << l;
    }
    EXPECT_TRUE(has(pair.server.sent, "VOLTA:CHAVE:(...)"));

    // The next match with the same player keeps it, so that a connection lost as the next
    // match begins, before its token crossed, still finds both tables holding the same one.
    const auto sentBefore = pair.server.sent.size();
    startMatch(pair.server);
    ASSERT_TRUE(pumpUntil([&] {
        return std::count(pair.server.sent.begin() + static_cast<std::ptrdiff_t>(sentBefore),
                          pair.server.sent.end(), std::string("VOLTA:CHAVE:(...)")) > 0;
    }));
    EXPECT_TRUE(rules::sameToken(*pair.server.table.rejoinToken(), *token));
    EXPECT_TRUE(rules::sameToken(*pair.client.table.rejoinToken(), *token));
}

// A table that does not know the way back (as one built without it): the other side says its
// offer once, the old side shows it as one red line at most, and nothing else changes, a lost
// connection included.
TEST(Rejoin, APeerWithoutTheWayBackSeesAtMostOneRedLineAndPlaysAsBefore) {
    for (const bool oldServer : {true, false}) {
        SCOPED_TRACE(oldServer ? "old server" : "old client");
        TestTable server("SERVIDOR"), client("CLIENTE");
        (oldServer ? server : client).table.rejoinOffered = false;
        const auto voltaLines = [](const TestTable& t) {
            const auto log = t.logTexts();
            return std::count_if(log.begin(), log.end(),
                                 [](const std::string& l) { return l.starts_with("VOLTA"); });
        };
        client.connectTo(server.openServer());
        ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "CLIENTE"; }));
        // The offer comes right after the version, ahead of the name.
        EXPECT_EQ(voltaLines(server), oldServer ? 1 : 0);
        EXPECT_EQ(voltaLines(client), 0);
        ScriptedPlayer sp(server), cp(client);
        startMatch(server);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return server.table.score().clientPoints + server.table.score().serverPoints > 0;
            },
            20000));

        // The log keeps its last lines only as calls and results are written, so the red
        // line is looked for before the match and never more than one afterwards.
        EXPECT_LE(voltaLines(server), oldServer ? 1 : 0);
        EXPECT_EQ(voltaLines(client), 0);
        for (TestTable* t : {&server, &client})
            for (const std::string& f : t->sent)
                if (f.starts_with("VOLTA:")) {
                    EXPECT_EQ(f, "VOLTA:1") << t->name;
                }
        EXPECT_FALSE(client.table.rejoinToken());

        loseConnection(server);
        ASSERT_TRUE(pumpUntil([&] { return !client.table.connection().connected; }));
        for (TestTable* t : {&server, &client}) {
            EXPECT_FALSE(t->table.awaitingRejoin()) << t->name;
            EXPECT_TRUE(t->table.view.Connect.enabled()) << t->name;
        }
    }
}

// A reset in each phase of a hand: both tables keep the score of the last settled hand, the
// interrupted hand is void, a new one is dealt, and the match plays to its end.
TEST(Rejoin, ALostConnectionInEveryPhaseOfAHandResumesTheMatch) {
    using Where = std::function<bool(const Table&)>;
    enum class When { AfterAnEvent, TrucoQuestion, ElevenQuestion, DarkHandWait };
    struct Case {
        const char* phase;
        Score start;
        When when;
        Where where;
    };
    const auto inTrick = [](int t) {
        return [t](const Table& s) {
            return s.engine().phase() == rules::MatchPhase::InHand && s.engine().hand().trick == t;
        };
    };
    const Case cases[] = {
        {"the cut",
         {0, 0},
         When::AfterAnEvent,
         [](const Table& s) { return s.engine().phase() == rules::MatchPhase::Cutting; }},
        {"trick 1", {3, 2}, When::AfterAnEvent, inTrick(1)},
        {"trick 2", {0, 0}, When::AfterAnEvent, inTrick(2)},
        {"trick 3", {5, 0}, When::AfterAnEvent, inTrick(3)},
        {"a call waiting for its answer", {1, 1}, When::TrucoQuestion, nullptr},
        {"the hand of eleven's question", {11, 5}, When::ElevenQuestion, nullptr},
        {"the dark hand's wait", {11, 11}, When::DarkHandWait, nullptr},
        {"between hands",
         {2, 0},
         When::AfterAnEvent,
         [](const Table& s) {
             return s.engine().phase() == rules::MatchPhase::Shuffling &&
                    s.score().clientPoints + s.score().serverPoints > 2;
         }},
        {"just after the match end",
         {11, 11},
         When::AfterAnEvent,
         [](const Table& s) {
             return s.engine().phase() == rules::MatchPhase::Idle && s.view.Vitoria.visible();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        MatchAt match(c.start);
        TestTable& server = match.server;
        TestTable& client = match.client;
        std::optional<Score> settled;
        std::optional<TableWatch> afterEach;
        // The players hold from the reset until the resumed score has been looked at.
        bool holding = false;
        const auto reset = [&] {
            if (settled) return;
            settled = engineScore(server.table);
            holding = true;
            loseConnection(server);
        };
        ScriptedPlayer sp(server), cp(client);
        sp.holdWhen = cp.holdWhen = [&] { return holding; };
        switch (c.when) {
            case When::AfterAnEvent:
                afterEach.emplace(server.table, TableWatch::Frames{}, [&] {
                    if (c.where(server.table)) reset();
                });
                break;
            case When::TrucoQuestion:
                sp.beforePlay = [&](const ScriptedPlayer::Turn&) {
                    if (settled || !server.table.view.TrucoButton.enabled()) return true;
                    server.table.view.TrucoButton.click();
                    return false;
                };
                client.dialogs.always["TForm7"] = [&](ui::Form&) { reset(); };
                break;
            case When::ElevenQuestion:
                client.dialogs.always["TForm12"] = [&](ui::Form&) { reset(); };
                break;
            case When::DarkHandWait:
                server.waits.duringPause = [&](int ms) {
                    if (ms == 2000) reset();
                };
                break;
        }
        ASSERT_TRUE(pumpUntil([&] { return settled.has_value(); }, 60000));
        afterEach.reset();
        ASSERT_TRUE(pumpUntil([&] { return client.table.awaitingRejoin(); }));
        EXPECT_TRUE(server.table.awaitingRejoin());
        // The void hand stays on the table, but nothing of it can be played.
        for (TestTable* t : {&server, &client})
            EXPECT_TRUE(t->table.view.pressablePlayControls().empty()) << t->name;

        wait(server, 2);
        wait(client, 2);  // the client calls again
        ASSERT_TRUE(
            pumpUntil([&] { return resumed(server, *settled) && resumed(client, *settled); }));
        expectBoard(server.table, *settled, "server");
        expectBoard(client.table, *settled, "client");
        holding = false;
        sp.poke();
        cp.poke();
        expectPlayedToTheEnd(server, client);
    }
}

TEST(Rejoin, TheWaitSaysWhoIsAwaitedAndLastsTwoMinutes) {
    for (const int seconds : {119, 121}) {
        SCOPED_TRACE(seconds);
        MatchAt match({4, 6});
        TestTable& server = match.server;
        TestTable& client = match.client;
        loseConnection(server);
        ASSERT_TRUE(pumpUntil([&] { return client.table.awaitingRejoin(); }));

        wait(server, 2);
        const std::string waiting = "Conexão perdida - aguardando CLIENTE (1:58)"_w;
        EXPECT_EQ(server.table.view.Display.caption(), waiting);
        const auto logs = server.logTexts();
        EXPECT_EQ(
            std::count(logs.begin(), logs.end(), "Conexão perdida - aguardando CLIENTE (2:00)"_w),
            1);
        EXPECT_TRUE(server.table.view.Computador.visible());
        EXPECT_FALSE(server.table.view.Novob.enabled());
        EXPECT_TRUE(server.table.view.Desconectar.enabled());

        wait(server, seconds - 2);
        wait(client, 2);  // its first call again comes only now
        if (seconds < 120) {
            ASSERT_TRUE(pumpUntil([&] {
                return resumed(server, {4, 6}) && resumed(client, {4, 6});
            }));
            continue;
        }
        pumpFor(50);
        EXPECT_TRUE(client.table.awaitingRejoin());  // refused: nobody listens any more
        wait(client, 118);
        EXPECT_FALSE(server.table.awaitingRejoin());
        EXPECT_FALSE(server.sockets.hasListeningSocket());
        pumpFor(50);
        EXPECT_FALSE(server.table.connection().connected);
        wait(client, 2);
        EXPECT_FALSE(client.table.awaitingRejoin());
        for (TestTable* t : {&server, &client}) {
            EXPECT_TRUE(
                has(t->logTexts(), t->table.players().opponentName +
                                       " não voltou em 2 minutos: a partida foi encerrada"_w))
                << t->name;
            EXPECT_TRUE(t->table.view.Connect.enabled()) << t->name;
            EXPECT_FALSE(t->table.view.Computador.visible()) << t->name;
        }
    }
}

// The match is waiting for its client: the server table has seen the connection go.
struct LostMatch : MatchAt {
    explicit LostMatch(Score s) : MatchAt(s) {
        loseConnection(server);
        EXPECT_TRUE(pumpUntil([&] { return client.table.awaitingRejoin(); }));
    }
    quint16 port() const { return server.sockets.listeningPort(); }
    // The client's first call again, and both tables back in the match.
    bool clientComesBack(Score s) {
        wait(client, 2);
        return pumpUntil([&] { return resumed(server, s) && resumed(client, s); });
    }
};

bool logHas(const TestTable& t, std::string_view part) {
    for (const std::string& line : t.logTexts())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

const std::string kToldToWait = "espera o jogador da última partida"_w;

// A wrong token ends only the caller's connection: the wait goes on, the waiting table says
// who was turned away, and the player with the token still comes back.
TEST(Rejoin, AWrongTokenIsRefusedAndTheAwaitedPlayerStillComesBack) {
    const std::string hello = "*QUIRANDAPESCALU4.2**VOLTA:1*";
    const struct {
        const char* kind;
        std::string says;
    } wrong[] = {
        {"32 hex digits, not the token", hello + "*VOLTA:SOU:0123456789abcdef0123456789abcdef*"},
        {"32 characters, not hex", hello + "*VOLTA:SOU:0123456789abcdefghijklmnopqrstuv*"},
        {"33 hex digits", hello + "*VOLTA:SOU:0123456789abcdef0123456789abcdef0*"},
        {"a token before the offer",
         "*QUIRANDAPESCALU4.2**VOLTA:SOU:07010203040506070809"
         "0a0b0c0d0e0f*"},
    };
    for (const auto& w : wrong) {
        SCOPED_TRACE(w.kind);
        LostMatch match({7, 5});
        RawPeer stranger(match.port());
        stranger.send(w.says);
        EXPECT_TRUE(stranger.waitClosed());
        const std::string heard = stranger.readAll(0);
        EXPECT_NE(heard.find("*VOLTA:NAO*"), std::string::npos) << heard;
        EXPECT_EQ(heard.find("RETOMADA"), std::string::npos);
        EXPECT_TRUE(match.server.table.awaitingRejoin());
        EXPECT_TRUE(logHas(match.server, "Chamada de 127.0.0.1 recusada"));
        EXPECT_EQ(match.server.table.view.Display.caption().find("Chave errada recusada - "
                                                                 "aguardando CLIENTE"),
                  0u);
        EXPECT_TRUE(match.clientComesBack({7, 5}));
    }
}

// Whoever calls without the token is a new player, with no seat while the match waits: told
// why in words his log shows, and let go. Those who say nothing more are let go when the
// handshake's time is up, whichever step they stopped at.
TEST(Rejoin, ACallerWithoutTheTokenIsToldTheTableWaitsAndLetGo) {
    const struct {
        const char* who;
        std::string says;
        bool silent;  // let go only when the time is up
    } callers[] = {
        {"no offer of the way back", "*QUIRANDAPESCALU4.2**N:INTRUSO**FO:1*", false},
        {"a card of the void hand", "*QUIRANDAPESCALU4.2**VOLTA:1**1J:7 C*", false},
        {"the version alone", "*QUIRANDAPESCALU4.2*", true},
        {"the offer and then nothing", "*QUIRANDAPESCALU4.2**VOLTA:1**N:INTRUSO*", true},
    };
    for (const auto& c : callers) {
        SCOPED_TRACE(c.who);
        LostMatch match({3, 8});
        TestTable& server = match.server;
        RawPeer stranger(match.port());
        stranger.send(c.says);
        if (c.silent) {
            ASSERT_TRUE(pumpUntil([&] { return server.table.connection().connected; }));
            pumpFor(20);
            EXPECT_TRUE(server.table.view.VersionWait.enabled()) << "nothing limits his time";
            server.table.view.VersionWait.tick();
        }
        EXPECT_TRUE(stranger.waitClosed());
        EXPECT_NE(stranger.readAll(0).find(kToldToWait), std::string::npos);
        EXPECT_TRUE(server.table.awaitingRejoin());
        EXPECT_TRUE(logHas(server, c.silent ? std::string("a chave da partida não veio"_w)
                                            : std::string("sem a chave da partida com CLIENTE")));
        EXPECT_FALSE(server.table.view.Sua1.visible());
        EXPECT_TRUE(match.clientComesBack({3, 8}));
    }

    // A new player's own table, which offers the way back but has no token, shows the reason.
    LostMatch match({3, 8});
    TestTable newcomer{"NOVO"};
    match.server.table.view.VersionWait.setInterval(50);
    newcomer.connectTo(match.port());
    ASSERT_TRUE(pumpUntil([&] { return logHas(newcomer, kToldToWait); }));
    ASSERT_TRUE(pumpUntil([&] { return !newcomer.table.connection().connected; }));
    EXPECT_TRUE(match.server.table.awaitingRejoin());
    EXPECT_TRUE(match.clientComesBack({3, 8}));
}

// Three wrong tokens a minute from one address: its further tokens are not looked at, the real
// player's included, until the minute is over; another address is not held back.
TEST(Rejoin, WrongTokensAreLimitedPerAddress) {
    const std::string guess =
        "*QUIRANDAPESCALU4.2**VOLTA:1**VOLTA:SOU:0123456789abcdef0123456789abcdef*";
    LostMatch match({5, 5});
    TestTable& server = match.server;
    for (int i = 0; i < rules::WrongTokenLimit::kPerMinute; ++i) {
        RawPeer stranger(match.port());
        stranger.send(guess);
        EXPECT_TRUE(stranger.waitClosed());
        EXPECT_NE(stranger.readAll(0).find("VOLTA:NAO"), std::string::npos);
    }
    wait(match.client, 2);
    ASSERT_TRUE(pumpUntil([&] { return logHas(server, "chaves erradas demais"); }));
    ASSERT_TRUE(pumpUntil([&] { return !match.client.table.connection().connected; }));
    EXPECT_TRUE(match.client.table.awaitingRejoin()) << "a refusal unread is no answer";
    EXPECT_TRUE(server.table.awaitingRejoin());
    wait(server, rules::WrongTokenLimit::kWindowSeconds);
    EXPECT_TRUE(match.clientComesBack({5, 5}));

    LostMatch other({5, 5});
    for (int i = 0; i < rules::WrongTokenLimit::kPerMinute + 1; ++i) {
        RawPeer stranger(other.port(), 0, "127.0.0.2");
        stranger.send(guess);
        EXPECT_TRUE(stranger.waitClosed());
    }
    EXPECT_TRUE(logHas(other.server, "Chamada de 127.0.0.2 recusada: chaves erradas demais"));
    EXPECT_TRUE(other.clientComesBack({5, 5}));
}

// The server's player gives up waiting by hand: that match ends, the table goes on listening,
// and the next caller is a new player, whether it is a stranger or the one who left.
TEST(Rejoin, GivingUpTheWaitByHandLetsNewPlayersIn) {
    LostMatch match({9, 2});
    TestTable& server = match.server;
    server.table.view.Desconectar.click();
    EXPECT_FALSE(server.table.awaitingRejoin());
    EXPECT_TRUE(server.sockets.hasListeningSocket());
    EXPECT_TRUE(logHas(server, "A partida com CLIENTE foi abandonada"));

    TestTable newcomer{"NOVO"};
    newcomer.connectTo(match.port());
    ASSERT_TRUE(pumpUntil([&] {
        return server.table.connection().connected && newcomer.table.connection().connected &&
               newcomer.table.view.Label3.caption() == "SERVIDOR" &&
               server.table.view.Label2.caption() == "NOVO";
    }));
    startMatch(server);
    EXPECT_TRUE(pumpUntil([&] { return newcomer.table.rejoinToken().has_value(); }));
    EXPECT_FALSE(logHas(newcomer, kToldToWait));

    // The player who left calls again after the match was given up: his table hears that it
    // cannot be resumed, and he is a new player of the same server.
    LostMatch again({9, 2});
    again.server.table.view.Desconectar.click();
    wait(again.client, 2);
    ASSERT_TRUE(pumpUntil([&] { return !again.client.table.awaitingRejoin(); }));
    EXPECT_TRUE(logHas(again.client, "não pôde ser retomada"_w));
    EXPECT_TRUE(again.client.table.connection().connected);
    EXPECT_FALSE(again.client.table.rejoinToken().has_value());
    startMatch(again.server);
    EXPECT_TRUE(pumpUntil([&] { return again.client.table.rejoinToken().has_value(); }));
}

TEST(Rejoin, DesconectarIsNeverALostConnection) {
    // Pressed during a hand: the other table clears and does not wait.
    MatchAt match({2, 3});
    ASSERT_TRUE(pumpUntil(
        [&] { return match.client.table.engine().phase() == rules::MatchPhase::Cutting; }));
    match.client.table.view.Desconectar.click();
    ASSERT_TRUE(pumpUntil([&] { return !match.server.table.connection().connected; }));
    pumpFor(20);
    EXPECT_FALSE(match.server.table.awaitingRejoin());
    EXPECT_FALSE(match.client.table.awaitingRejoin());
    EXPECT_TRUE(match.server.table.view.Connect.enabled());

    // Pressed during a wait: the wait and the match end there.
    MatchAt again({2, 3});
    loseConnection(again.server);
    ASSERT_TRUE(pumpUntil([&] { return again.client.table.awaitingRejoin(); }));
    again.client.table.view.Desconectar.click();
    EXPECT_FALSE(again.client.table.awaitingRejoin());
    EXPECT_TRUE(again.client.table.view.Connect.enabled());
    wait(again.client, 4);
    pumpFor(20);
    EXPECT_FALSE(again.server.table.connection().connected);
}

// The client's side of the connection breaks, and it calls again before the server has seen the
// old connection go: its call waits in the listening queue and is taken as the wait begins.
TEST(Rejoin, ACallAgainAheadOfTheServersOwnNewsOfTheLossIsTaken) {
    MatchAt match({1, 9});
    TestTable& client = match.client;
    const SocketHandle h = client.sockets.connectedHandle();
    client.sockets.abortConnection();
    client.table.Sockets1SessionClosed(h);
    ASSERT_TRUE(client.table.awaitingRejoin());
    wait(client, 2);
    ASSERT_TRUE(pumpUntil([&] {
        return resumed(match.server, {1, 9}) && resumed(client, {1, 9});
    }));
}

// A caller who offers the way back and then keeps silent is let go once the version's wait is
// over, and the player who left still gets his seat back.
TEST(Rejoin, ASilentCallerCannotHoldTheSeatUntilTheWaitIsOver) {
    MatchAt match({6, 6});
    TestTable& server = match.server;
    loseConnection(server);
    ASSERT_TRUE(pumpUntil([&] { return match.client.table.awaitingRejoin(); }));
    RawPeer stranger(server.sockets.listeningPort());
    stranger.send("*QUIRANDAPESCALU4.2**VOLTA:1*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.peerRejoins(); }));
    server.table.view.VersionWait.tick();
    EXPECT_TRUE(stranger.waitClosed());
    EXPECT_TRUE(server.table.awaitingRejoin());
    wait(match.client, 2);
    ASSERT_TRUE(pumpUntil([&] {
        return resumed(server, {6, 6}) && resumed(match.client, {6, 6});
    }));
}

// A caller that said everything at once while another held the seat is read as soon as it is
// taken: its bytes already wait in the socket, and no more are coming.
TEST(Rejoin, ACallerQueuedBehindAnotherIsReadWhenItsTurnComes) {
    LostMatch match({2, 10});
    TestTable& server = match.server;
    RawPeer first(match.port());
    first.send("*QUIRANDAPESCALU4.2*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.connection().connected; }));
    RawPeer queued(match.port());
    queued.send("*QUIRANDAPESCALU4.2**VOLTA:1*");
    pumpFor(50);
    server.table.view.VersionWait.tick();
    EXPECT_TRUE(first.waitClosed());
    std::string heard;
    EXPECT_TRUE(pumpUntil(
        [&] {
            heard += queued.readAll(5);
            return heard.find("*VOLTA:OK*") != std::string::npos;
        },
        2000))
        << heard;
}

// A window killed in the middle of a hand (a crash, a power cut) keeps its match in a file of
// its own beside the settings; started again while the other table waits, it offers to come
// back and does, whichever side it was. Once the match can no longer be come back to, the file
// is gone.
TEST(Rejoin, AWindowKilledAndStartedAgainComesBackWithItsKeptMatch) {
    for (const bool serverKilled : {false, true}) {
        SCOPED_TRACE(serverKilled ? "the server's window" : "the client's window");
        TempFolder folder;
        const std::string settings = folder.file("quiranda.INI");
        const std::string kept = keptMatchPath(settings);
        auto server = std::make_unique<TestTable>("SERVIDOR");
        auto client = std::make_unique<TestTable>("CLIENTE");
        std::unique_ptr<TestTable>& killed = serverKilled ? server : client;
        std::unique_ptr<TestTable>& other = serverKilled ? client : server;
        killed->table.useSettingsFile(settings);
        const quint16 port = server->openServer();
        const rules::RejoinToken token{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
        server->table.awaitRejoin(token, {7, 5});
        client->table.awaitRejoin(token, {7, 5});
        client->connectTo(port);
        ASSERT_TRUE(pumpUntil([&] {
            return resumed(*server, {7, 5}) && resumed(*client, {7, 5});
        }));
        // The client cuts: the hand is dealt and under way.
        Table& c = client->table;
        ASSERT_TRUE(pumpUntil([&] { return c.view.deck[7].armed() == rules::ActionKind::Cut; }));
        c.view.deck[7].clickCard();
        ASSERT_TRUE(pumpUntil([&] { return server->table.flow().handLive; }));

        struct stat st {};
        ASSERT_EQ(::stat(kept.c_str(), &st), 0) << "no file kept for " << kept;
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        // Killed: no goodbye, no event of its own.
        killed->sockets.abortConnection();
        killed.reset();
        ASSERT_TRUE(pumpUntil([&] { return other->table.awaitingRejoin(); }));

        auto again = std::make_unique<TestTable>("NINGUEM");
        again->table.useSettingsFile(settings);
        again->dialogs.keepsRecords = true;
        ASSERT_TRUE(again->table.offerKeptMatch());
        const std::string against = serverKilled ? "CLIENTE" : "SERVIDOR";
        EXPECT_TRUE(
            has(again->dialogs.questions, "Voltar à partida contra "_w + against + " (7 x 5)"));
        if (serverKilled) wait(*other, 2);  // the client calls again
        ASSERT_TRUE(pumpUntil([&] { return resumed(*again, {7, 5}) && resumed(*other, {7, 5}); }));
        EXPECT_EQ(again->table.players().myName, serverKilled ? "SERVIDOR" : "CLIENTE");
        EXPECT_TRUE(std::filesystem::exists(kept));

        // The player of the window gives the match up: nothing is kept any more.
        again->table.view.Desconectar.click();
        EXPECT_TRUE(pumpUntil([&] { return !std::filesystem::exists(kept); }));

        // Nothing kept, nothing offered; a file that cannot be read is no match either.
        TestTable fresh{"NOVO"};
        fresh.table.useSettingsFile(settings);
        fresh.dialogs.keepsRecords = true;
        EXPECT_FALSE(fresh.table.offerKeptMatch());
        writeBytes(kept, "QUIRANDA partida 1\nchave=07\n");
        EXPECT_FALSE(fresh.table.offerKeptMatch());
        EXPECT_TRUE(fresh.dialogs.questions.empty());
        EXPECT_FALSE(std::filesystem::exists(kept));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A game of four over real loopback sockets: a host and three guests that joined by address
// play whole matches, every guest's table agreeing with the host's match; a two-player copy
// that calls the host of four never sees a frame of four.
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTimer>
#include <random>

#include "support/test_table.h"
#include "table/four_game.h"
#include "table/table.h"

namespace quiranda {
namespace {

using quiranda::testing::pumpUntil;
using rules::Action;
using rules::Side;

// A random step among those the table's engine allows its seat, when its player is to act.
std::optional<Action> randomStep(const rules::FourGuest& g, std::mt19937_64& rng) {
    // No step comes back unless the seat is to act, so the onChanged handlers can call this on
    // every change and simply do nothing when it is another player's turn.
    if (!g.toAct()) return std::nullopt;
    std::vector<Action> offered;
    // The legal actions come from the hand alone, so each is checked again with may, which knows
    // the seat this table plays for.
    for (Action a : rules::legalActions(g.match().hand()))
        if (g.may(a)) offered.push_back(a);
    if (offered.empty()) return std::nullopt;
    return offered[rng() % offered.size()];
}

// A caller that says the version, the offer and one frame of its own, and sees what comes back.
struct RawFourCaller {
    // Blocks until the connection stands, so the write below goes out on an open socket. The
    // host's answer is only seen later, while the test pumps events and asks closed().
    RawFourCaller(int port, const std::string& third) {
        socket.connectToHost("127.0.0.1", static_cast<quint16>(port));
        socket.waitForConnected(5000);
        // Three frames leave in a single write, each between its own asterisks, so the version
        // "V", the offer "O" and the third frame "T" travel as *V**O**T*.
        const std::string hello = "*" + std::string(kVersionLiteral) + "**" +
                                  std::string(rules::kFourOffer) + "**" + third + "*";
        socket.write(hello.data(), static_cast<qint64>(hello.size()));
    }
    bool closed() {
        // Reading comes before the look at the state, so bytes that arrived together with the
        // close are still kept in got for the test to search.
        got += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }
    QTcpSocket socket;
    QByteArray got;
};

// Holds a whole game in one process. One generator with a fixed seed serves the computer, the
// host's player and the guests. The links are declared before the tables that are given references
// to them, so on destruction the tables go first.
struct FourTables {
    std::mt19937_64 rng{31};
    std::unique_ptr<FrameHost> hostLinks = makeFrameHost();
    std::unique_ptr<FourHostTable> host = std::make_unique<FourHostTable>(
        *hostLinks, "ANA", kVersionLiteral, [this](Side, const rules::HandState& seen, int) {
            // The remainder needs at least one legal action: the computer may only be asked while
            // the hand still has a step to take.
            const rules::Actions acts = rules::legalActions(seen);
            return acts.items[rng() % static_cast<unsigned>(acts.count)];
        });
    // The waits for a guest who dropped, fired by the test.
    std::vector<std::function<void()>> waits;
    std::vector<std::unique_ptr<FrameLink>> links;
    std::vector<std::unique_ptr<FourGuestTable>> guests;
    int port = 0;

    explicit FourTables(int guestCount) {
        // Nothing runs by the clock here. Each callback is kept until a test calls it, so the size
        // of waits also tells how many waits the host has begun.
        host->setTimer([this](int ms, std::function<void()> then) {
            EXPECT_EQ(ms, kFourRejoinWaitMs);
            waits.push_back(std::move(then));
        });
        // Port 0 lets the system choose a free port, and the number it chose is what the guests
        // must join.
        port = host->listen("127.0.0.1", 0);
        for (int i = 0; i < guestCount; ++i) {
            links.push_back(makeFrameLink());
            guests.push_back(std::make_unique<FourGuestTable>(
                *links.back(), "G" + std::to_string(i), kVersionLiteral));
            // The reference stays good while the vector grows, because the vector moves only the
            // pointers and not the tables they own.
            FourGuestTable& g = *guests.back();
            playAtRandom(g);
        }
        // This is what drives the host's player: each change that leaves it to act makes it ask
        // for one step, and the test only has to pump events.
        host->onChanged = [this] {
            if (const auto a = randomStep(host->own(), rng)) host->ask(*a);
        };
    }
    void playAtRandom(FourGuestTable& g) {
        g.onChanged = [this, &g] {
            if (const auto a = randomStep(g.game(), rng)) g.ask(*a);
        };
    }
    // The seats in the order of joining: the host at 1, its partner at 3, then 0 and 2.
    void seatInOrder() {
        // Players are listed with the host first and then the guests as they joined, so with three
        // guests G0 gets seat 3, G1 seat 0 and G2 seat 2. With fewer players the later seats stay
        // untouched.
        rules::FourSeating& s = host->seating();
        const std::array<int, 4> seats{1, 3, 0, 2};
        for (std::size_t i = 0; i < s.players().size(); ++i)
            ASSERT_TRUE(s.seatPlayer(s.players()[i].id, rules::seatAt(seats[i])));
    }
    bool allAgreeAtTheEnd() {
        // The host's winner must exist before the comparison. Without this check, tables that all
        // have no winner yet would compare equal and the wait would end at once.
        if (!host->match().winner()) return false;
        for (auto& g : guests)
            if (g->game().match().winner() != host->match().winner()) return false;
        return true;
    }
    void joinAll() {
        for (auto& g : guests) g->join("127.0.0.1", port);
        // The host's own player is counted too, hence one more than the guests. Tests that seat
        // players by index need this wait, since the entries exist only once the guests have
        // arrived.
        ASSERT_TRUE(pumpUntil(
            [this] { return host->seating().players().size() == guests.size() + 1; }, 10000));
    }
};

TEST(FourTables, AHostAndThreeGuestsPlayAWholeMatchAndAgree) {
    FourTables t(3);
    ASSERT_NE(t.port, 0);
    t.joinAll();
    // The host's partner is the guest who joined first; the others sit across the table.
    rules::FourSeating& s = t.host->seating();
    // All four players are in but none has a seat yet, so the host must refuse to start.
    EXPECT_FALSE(t.host->start(1));
    ASSERT_TRUE(s.seatPlayer(0, rules::seatAt(1)));
    ASSERT_TRUE(s.seatPlayer(s.players()[1].id, rules::seatAt(3)));
    ASSERT_TRUE(s.seatPlayer(s.players()[2].id, rules::seatAt(0)));
    ASSERT_TRUE(s.seatPlayer(s.players()[3].id, rules::seatAt(2)));
    ASSERT_TRUE(t.host->start(2027));
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (!t.host->match().winner()) return false;
            for (auto& g : t.guests)
                if (g->game().match().winner() != t.host->match().winner()) return false;
            return true;
        },
        30000));
    for (auto& g : t.guests) {
        EXPECT_EQ(g->game().match().points(), t.host->match().points());
        EXPECT_EQ(g->game().surprises(), 0);
        // Names are indexed by seat, not by order of joining: the host sits at 1, and below G0 is
        // found at 3.
        EXPECT_EQ(g->game().names()[1], "ANA");
    }
    EXPECT_EQ(t.guests[0]->game().seat(), rules::seatAt(3));
    EXPECT_EQ(t.guests[1]->game().names()[3], "G0");
    EXPECT_EQ(t.host->own().surprises(), 0);
}

TEST(FourTables, TheComputerFillsTheSeatsNobodyTakes) {
    FourTables t(2);
    t.joinAll();
    rules::FourSeating& s = t.host->seating();
    // Two guests and the host make three players, so one computer completes the table. It takes
    // seat 3 before the draw, and the draw must leave the game ready to start.
    s.seatComputer(rules::seatAt(3), 1);
    s.drawSeats(5);
    ASSERT_TRUE(s.mayStart());
    ASSERT_TRUE(t.host->start(9));
    ASSERT_TRUE(pumpUntil([&] { return t.allAgreeAtTheEnd(); }, 30000));
    for (auto& g : t.guests) EXPECT_EQ(g->game().surprises(), 0);
}

TEST(FourTables, AComputerPartnerNeverAnswersForAPlayerWhoAnswersForTheTeam) {
    for (bool playerAnswers : {true, false}) {
        FourTables t(2);
        int computerAnswers = 0, playerAnswersForIt = 0;
        // The old host is destroyed before the new one is built, since a plain assignment would
        // have both alive on the same links for a moment. The links outlive it and keep listening,
        // so t.port still holds for joinAll.
        t.host.reset();  // the same port, a host whose computer is watched
        t.host = std::make_unique<FourHostTable>(
            *t.hostLinks, "ANA", kVersionLiteral,
            [&](Side seat, const rules::HandState& seen, int) {
                if (seen.phase == rules::Phase::Answer && seat == rules::seatAt(2))
                    ++computerAnswers;
                const rules::Actions acts = rules::legalActions(seen);
                return acts.items[t.rng() % static_cast<unsigned>(acts.count)];
            });
        // The handler set by the fixture went away with the old host, so the new one needs its own
        // or the host's player would never move.
        t.host->onChanged = [&] {
            if (const auto a = randomStep(t.host->own(), t.rng)) t.host->ask(*a);
        };
        t.joinAll();
        rules::FourSeating& s = t.host->seating();
        ASSERT_TRUE(s.seatPlayer(0, rules::seatAt(1)));
        ASSERT_TRUE(s.seatPlayer(s.players()[1].id, rules::seatAt(3)));
        ASSERT_TRUE(s.seatPlayer(s.players()[2].id, rules::seatAt(0)));
        ASSERT_TRUE(s.seatComputer(rules::seatAt(2), 0));  // the partner of seat 0
        // The guest who joined second is players()[2], seated at 0 across from the computer at 2,
        // so it is the one who may answer for the team.
        FourGuestTable& g = *t.guests[1];
        if (!playerAnswers) g.answerForTeam(false);
        g.onChanged = [&] {
            if (!g.game().toAct(playerAnswers)) return;
            // Being to act while the hand's actor is another seat means this player is answering
            // in its partner's place, and only those turns are counted.
            if (rules::actor(g.game().match().hand()) != *g.game().seat()) ++playerAnswersForIt;
            if (const auto a = randomStep(g.game(), t.rng)) g.ask(*a);
        };
        ASSERT_TRUE(pumpUntil([&] { return t.host->seating().players().size() == 3; }));
        ASSERT_TRUE(t.host->start(41));
        ASSERT_TRUE(pumpUntil([&] { return t.allAgreeAtTheEnd(); }, 30000));
        if (playerAnswers) {
            EXPECT_EQ(computerAnswers, 0);
            EXPECT_GT(playerAnswersForIt, 0);  // the seed brings calls to the team
        } else {
            EXPECT_EQ(playerAnswersForIt, 0);
            EXPECT_GT(computerAnswers, 0);
        }
        EXPECT_EQ(t.host->refused(), 0);
    }
}

// One guest drops at its first turn; the match waits there for it. The guests sit at 3, 0, 2.
struct OneDrops : FourTables {
    explicit OneDrops(std::size_t who = 1) : FourTables(3), who(who) {
        joinAll();
        seatInOrder();
        // The host is players()[0], so guest who is found at who + 1: for who = 1 that is
        // players()[2], which seatInOrder put at seat 0.
        seat = static_cast<std::size_t>(
            rules::seat(*host->seating().seatOf(host->seating().players()[who + 1].id)));
        FourGuestTable& g = *guests[who];
        g.onChanged = [this, &g] {
            // The step is drawn only to learn that the guest could act, and is never asked for, so
            // the hand stops at this seat. The dropped flag keeps later changes from closing the
            // link again.
            if (!dropped && randomStep(g.game(), rng)) {
                dropped = true;
                links[this->who]->close();
            }
        };
        EXPECT_TRUE(host->start(77));
        // Both ends must have noticed: the guest has closed its link and the host has begun
        // exactly one wait. These are EXPECT checks because the ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(pumpUntil([&] { return dropped && waits.size() == 1; }));
        EXPECT_EQ(rules::actor(host->match().hand()), rules::seatAt(static_cast<int>(seat)));
    }
    // Comes back on a new link with its token and plays on.
    void comesBack() {
        links.push_back(makeFrameLink());
        // The handler that dropped the link does nothing once dropped is set, so it must be
        // replaced before rejoining, or the match would stall at this seat again.
        playAtRandom(*guests[who]);
        guests[who]->rejoin(*links.back(), "127.0.0.1", port);
    }
    std::size_t who, seat = 0;
    bool dropped = false;
};

TEST(FourTables, AGuestWhoDropsIsWaitedForAndTakesItsSeatBackWithItsToken) {
    // The three guests cover the host's partner at seat 3 and both opponents at seats 0 and 2.
    for (std::size_t who : {0u, 1u, 2u}) {
        OneDrops t(who);
        ASSERT_TRUE(t.guests[who]->token());
        t.comesBack();
        ASSERT_TRUE(pumpUntil([&] { return t.allAgreeAtTheEnd(); }, 30000)) << who;
        EXPECT_EQ(t.guests[who]->game().match().points(), t.host->match().points());
        EXPECT_EQ(t.guests[who]->game().surprises(), 0);
        EXPECT_FALSE(t.host->seating().seats()[t.seat].computerLevel);
    }
}

TEST(FourTables, AfterTheWaitTheComputerPlaysTheSeatAndThePlayerMayStillComeBack) {
    for (std::size_t who : {0u, 1u, 2u}) {
        OneDrops t(who);
        // Calling the stored callback ends the wait at once. The checks that follow pump no
        // events, so the computer must have taken the seat and played its turn before the call
        // returns.
        t.waits[0]();  // two minutes later
        EXPECT_EQ(t.host->seating().seats()[t.seat].computerLevel, 1);
        // The computer played the seat's turn: the match waits for someone else now.
        EXPECT_TRUE(!t.host->match().inHand() || rules::actor(t.host->match().hand()) !=
                                                     rules::seatAt(static_cast<int>(t.seat)));
        t.comesBack();
        ASSERT_TRUE(
            pumpUntil([&] { return t.host->seating().seats()[t.seat].player.has_value(); }));
        EXPECT_FALSE(t.host->seating().seats()[t.seat].computerLevel);
        ASSERT_TRUE(pumpUntil([&] { return t.allAgreeAtTheEnd(); }, 30000)) << who;
        EXPECT_EQ(t.guests[who]->game().surprises(), 0);
    }
}

TEST(FourTables, WrongTokensTakeNoSeatAndAGameAlreadyStartedTakesNoNewGuest) {
    OneDrops t;
    const auto away = t.host->seating().seats()[0].player;
    auto stranger = makeFrameLink();
    FourGuestTable late(*stranger, "ZE", kVersionLiteral);
    // The newcomer starts out unconnected, so being unconnected proves nothing by itself. Only a
    // connection that was seen and then lost counts as being turned away.
    bool wasIn = false, out = false;
    late.onChanged = [&] {
        if (late.connected())
            wasIn = true;
        else if (wasIn)
            out = true;
    };
    late.join("127.0.0.1", t.port);
    ASSERT_TRUE(pumpUntil([&] { return out; }));
    EXPECT_FALSE(late.game().seat());
    RawFourCaller guess(t.port, std::string(rules::kFourPresent) + std::string(32, '0'));
    ASSERT_TRUE(pumpUntil([&] { return guess.closed(); }));
    EXPECT_FALSE(guess.got.contains("LUGAR"));
    EXPECT_EQ(t.host->seating().seats()[0].player, away);
    EXPECT_EQ(t.host->seating().players().size(), 4u);
    // After a few wrong tokens from one address, even the right one is not looked at for now.
    for (int i = 1; i < rules::WrongTokenLimit::kPerMinute; ++i) {
        RawFourCaller again(t.port, std::string(rules::kFourPresent) + std::string(32, '1'));
        ASSERT_TRUE(pumpUntil([&] { return again.closed(); }));
    }
    RawFourCaller right(t.port,
                        std::string(rules::kFourPresent) + rules::tokenText(*t.guests[1]->token()));
    ASSERT_TRUE(pumpUntil([&] { return right.closed(); }));
    EXPECT_FALSE(right.got.contains("LUGAR"));
    EXPECT_EQ(t.host->seating().seats()[0].player, away);
}

TEST(FourTables, WhenTheHostDropsEveryGuestIsToldAndKeepsTheScore) {
    FourTables t(3);
    t.joinAll();
    t.seatInOrder();
    // The host's player leaves at its first turn: its window closes and the game with it.
    t.host->onChanged = [&] {
        if (randomStep(t.host->own(), t.rng))
            QTimer::singleShot(0, [&] {
                t.host.reset();
                t.hostLinks.reset();
            });
    };
    ASSERT_TRUE(t.host->start(3));
    ASSERT_TRUE(pumpUntil([&] {
        for (auto& g : t.guests)
            if (g->connected()) return false;
        return true;
    }));
    // The guests' games remain readable after the connection is lost, and a match cut short must
    // not name a winner.
    for (auto& g : t.guests) EXPECT_FALSE(g->game().match().winner());
}

TEST(FourTables, ATwoPlayerCopyIsClosedWithoutAFrameOfFour) {
    FourTables t(0);
    QTcpSocket peer;
    peer.connectToHost("127.0.0.1", static_cast<quint16>(t.port));
    ASSERT_TRUE(peer.waitForConnected(5000));
    // The version is the same as the host's, but the second frame is not the offer of four, which
    // is what must make the host close the connection.
    const std::string hello = "*" + std::string(kVersionLiteral) + "**VOLTA:1*";
    peer.write(hello.data(), static_cast<qint64>(hello.size()));
    QByteArray got;
    ASSERT_TRUE(pumpUntil(
        [&] {
            got += peer.readAll();
            return peer.state() == QAbstractSocket::UnconnectedState;
        },
        5000));
    EXPECT_FALSE(got.contains("QUATRO"));
    // Only the host's own player is listed, so the caller was never taken in as a guest.
    EXPECT_EQ(t.host->seating().players().size(), 1u);
}

}  // namespace
}  // namespace quiranda

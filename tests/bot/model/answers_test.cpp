// SPDX-License-Identifier: GPL-3.0-or-later
// Where a caller may bluff with impunity unless the answers keep it honest. In the last trick,
// when one side already sees how the hand ends (its own last card and the one across, face up),
// its calls are sure ones plus bluffs just frequent enough, and the other side accepts just
// often enough, that neither side earns more by knowing the other's policy.
#include <gtest/gtest.h>

#include "bot/answers.h"
#include "bot/betting.h"
#include "bot/profile.h"
#include "bot/sampling.h"

namespace quiranda::bot {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

// Vira 4 P, so the 5s are the manilhas. The server takes trick 1 (3 E over 7 C), the client
// trick 2 (its manilha 5 C over 2 E) and leads its 3 C into trick 3; the server still holds
// its last card.
HandState clientsLastCardDown(std::string_view serverLast) {
    HandState s = dealHand(cards("7 C", "5 C", "3 C"), cards("3 E", "2 E", serverLast),
                           cardOf("4 P"), {4, 6}, Side::Server);
    for (int slot : {1, 1, 2, 2, 3}) apply(s, {ActionKind::Play, slot});
    return s;
}

// The client takes trick 1 (5 C over 3 E), the server trick 2 (2 E over 7 C) and leads its
// last card into trick 3, face up or down; the client, holding 3 C, calls.
HandState serverAnswersACallAfterLeading(std::string_view serverLast, bool hidden = false) {
    HandState s = dealHand(cards("7 C", "5 C", "3 C"), cards("3 E", "2 E", serverLast),
                           cardOf("4 P"), {4, 6}, Side::Server);
    for (int slot : {1, 2, 1, 2}) apply(s, {ActionKind::Play, slot});
    apply(s, {hidden ? ActionKind::PlayHidden : ActionKind::Play, 3});
    apply(s, {ActionKind::Truco});
    return s;
}

TEST(KnownEnd, BluffsAreJustFrequentEnoughThatTheOtherSideIsIndifferent) {
    // The server's 6 M loses to the client's 3 C.
    const HandState s = clientsLastCardDown("6 M");
    ASSERT_EQ(s.trick, 3);
    ASSERT_FALSE(takesPlayedOut(s, Side::Server));
    const double bluff = bettingChance(s, {ActionKind::Truco});
    EXPECT_GT(bluff, 0.0);
    EXPECT_LT(bluff, 0.5);
    // A last card that holds is always called.
    EXPECT_EQ(bettingChance(clientsLastCardDown("5 P"), {ActionKind::Truco}), 1.0);

    // The client cannot see the server's card: any it has not seen could be there. Over those,
    // weighed by how likely each is to be called, accepting is worth what refusing is.
    const Observation client = observe(s, Side::Client);
    std::array<Card, 40> pool{};
    const int n = unseenCards(client.state, Side::Client, pool);
    HandState called = s;
    apply(called, {ActionKind::Truco});
    HandState accepted = called;
    apply(accepted, {ActionKind::Accept});
    double weight = 0, accept = 0;
    for (int i = 0; i < n; ++i) {
        HandState t = s;
        t.hand[1][2] = pool[static_cast<std::size_t>(i)];
        const double w = bettingChance(t, {ActionKind::Truco});
        const bool serverTakes = takesPlayedOut(t, Side::Server);
        weight += w;
        accept +=
            w * equityIfTaken(accepted, Side::Client, serverTakes ? Side::Server : Side::Client);
    }
    EXPECT_NEAR(accept / weight, equityIfTaken(called, Side::Client, Side::Server), 1e-9);

    // Level 2 draws its calls at that chance, and only when the call is open to it.
    Rng rng(4);
    int calls = 0;
    for (int k = 0; k < 4000; ++k)
        calls += decide(2, observe(s, Side::Server), rng).kind == ActionKind::Truco ? 1 : 0;
    EXPECT_NEAR(calls / 4000.0, bluff, 0.03);
    Observation closed = observe(s, Side::Server);
    closed.mayCall = false;
    for (int k = 0; k < 200; ++k) EXPECT_NE(decide(2, closed, rng).kind, ActionKind::Truco);
}

TEST(KnownEnd, AnswersAcceptJustOftenEnoughAndNeverALostHand) {
    struct Case {
        const char* serverLast;
        bool hidden;
        double accept;  // -1: strictly between 0 and 1
    };
    const Case cases[] = {
        {"5 P", false, 1.0},  // the strongest manilha cannot lose
        {"6 M", true, 0.0},   // a card face down loses to whatever comes
        {"A M", false, -1},   // an ace loses to the 2s, the 3s and the manilhas left unseen
    };
    for (const Case& c : cases) {
        const HandState s = serverAnswersACallAfterLeading(c.serverLast, c.hidden);
        ASSERT_EQ(s.phase, Phase::Answer) << c.serverLast;
        const auto a = informedCallerAccept(observe(s, Side::Server).state, Side::Server);
        ASSERT_TRUE(a.has_value()) << c.serverLast;
        if (c.accept >= 0) {
            EXPECT_EQ(*a, c.accept) << c.serverLast;
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                Rng rng(seed);
                const Action answer = decide(2, observe(s, Side::Server), rng);
                EXPECT_EQ(answer.kind, c.accept > 0 ? ActionKind::Accept : ActionKind::Refuse)
                    << c.serverLast << " seed " << seed;
            }
            continue;
        }
        ASSERT_GT(*a, 0.0);
        ASSERT_LT(*a, 1.0);
        // At that frequency a bluff earns the caller exactly what showing its losing card would.
        HandState accepted = s;
        apply(accepted, {ActionKind::Accept});
        const double bluffed = (1 - *a) * equityIfTaken(s, Side::Client, Side::Client) +
                               *a * equityIfTaken(accepted, Side::Client, Side::Server);
        EXPECT_NEAR(bluffed, equityIfTaken(s, Side::Client, Side::Server), 1e-9);
    }
}

TEST(KnownEnd, ACarefulCallersCallIsNotPaidOffUnlessOurCardCannotLose) {
    // The client's ways so far leave no doubt that it is a careful caller.
    OpponentProfile careful;
    careful.watched = Side::Client;
    careful.carefulLogOdds = 6;
    ASSERT_GT(careful.careful(), 0.99);
    struct Case {
        const char* serverLast;
        ActionKind answer;
    };
    const Case cases[] = {{"5 P", ActionKind::Accept}, {"A M", ActionKind::Refuse}};
    for (const Case& c : cases) {
        Observation o = observe(serverAnswersACallAfterLeading(c.serverLast), Side::Server);
        o.profile = &careful;
        int matching = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Rng rng(seed);
            matching += decide(2, o, rng).kind == c.answer;
        }
        EXPECT_GE(matching, 19) << c.serverLast;
    }
}

TEST(KnownEnd, ARaiseOverOurBluffIsRefused) {
    // The server bluffs with its beaten 6 M and the client, who sees both cards, raises: the
    // hand is lost whatever the server does, so it refuses rather than lose six.
    HandState s = clientsLastCardDown("6 M");
    apply(s, {ActionKind::Truco});
    apply(s, {ActionKind::Raise});
    ASSERT_EQ(actor(s), Side::Server);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Rng rng(seed);
        EXPECT_EQ(decide(2, observe(s, Side::Server), rng, {300, 1e9}).kind, ActionKind::Refuse)
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace quiranda::bot

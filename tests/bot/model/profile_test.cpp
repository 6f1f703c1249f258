// SPDX-License-Identifier: GPL-3.0-or-later
// What level 2 learns of its opponent's betting over the hands of a match, and what it does
// with it: a caller who lets weak hands pass and calls seldom is read as holding a strong hand
// when it calls, one who calls with any hand alike is read as any other caller.
#include <gtest/gtest.h>

#include "bot/opponents.h"
#include "bot/profile.h"

namespace quiranda::bot {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

// Shows every step of a hand to the profile, as a match does.
void step(OpponentProfile& p, HandState& s, Action a) {
    const HandState before = s;
    apply(s, a);
    p.see(before, a, s);
}

// One hand with the server (the watched side) leading, vira 4 P (the 5s are the manilhas):
// either it calls truco at once and the client refuses, or it lets the call pass and both
// play their cards out, so that the server's are seen.
void hand(OpponentProfile& p, std::array<Card, 3> server, bool calls) {
    HandState s = dealHand(cards("4 E", "6 C", "7 P"), server, cardOf("4 P"), {1, 1}, Side::Server);
    if (calls) {
        step(p, s, {ActionKind::Truco});
        step(p, s, {ActionKind::Refuse});
        return;
    }
    while (s.phase != Phase::Over) {
        int slot = 1;
        while (
            s.hand[static_cast<std::size_t>(seat(s.toMove))][static_cast<std::size_t>(slot - 1)] ==
            kNoCard)
            ++slot;
        step(p, s, {ActionKind::Play, slot});
    }
}

// A careful caller: one call in ten hands, and the nine hands it let pass were weak.
OpponentProfile tightCaller() {
    OpponentProfile p;
    p.watched = Side::Server;
    for (int i = 0; i < 10; ++i) hand(p, cards("4 C", "6 E", "7 M"), i == 4);
    return p;
}

// A caller whose calls say nothing: it calls eight hands in ten, and the two it let pass held
// threes and twos.
OpponentProfile looseCaller() {
    OpponentProfile p;
    p.watched = Side::Server;
    for (int i = 0; i < 10; ++i) hand(p, cards("3 P", "2 C", "3 M"), i % 5 != 0);
    return p;
}

// The client holds two threes and a six (no manilha) and answers the server's opening call.
Observation answeringTheOpeningCall(const OpponentProfile& profile) {
    HandState s = dealHand(cards("3 C", "3 E", "6 M"), cards("7 P", "6 P", "4 C"), cardOf("4 P"),
                           {2, 2}, Side::Server);
    apply(s, {ActionKind::Truco});
    Observation o = observe(s, Side::Client);
    o.profile = &profile;
    return o;
}

TEST(Profile, AFrequentCallerIsReadAsWideAndARareOneAsStrong) {
    const OpponentProfile tight = tightCaller(), loose = looseCaller();
    EXPECT_EQ(tight.hands, 10);
    EXPECT_EQ(tight.calls[0].chances, 10);
    EXPECT_EQ(tight.calls[0].taken, 1);
    EXPECT_EQ(loose.calls[0].taken, 8);
    EXPECT_LT(tight.callShare(0), 0.3);
    EXPECT_GT(loose.callShare(0), 0.6);
    // The shares lean on the prior: a few hands do not make it all or nothing.
    EXPECT_GT(tight.callShare(0), 0.1);
    EXPECT_LT(loose.callShare(0), 0.8);
    EXPECT_LT(tight.looseness(), 0.2);
    EXPECT_GT(loose.looseness(), 0.8);

    Rng rng(3);
    const Observation vsTight = answeringTheOpeningCall(tight);
    const Observation vsLoose = answeringTheOpeningCall(loose);
    const double tightFloor = tight.callerFloor(vsTight, rng).value_or(0);
    const double looseFloor = loose.callerFloor(vsLoose, rng).value_or(0);
    EXPECT_GT(tightFloor, 0.65) << "a rare caller's call is read as a strong hand";
    EXPECT_NEAR(looseFloor, 0.55, 0.02) << "a caller whose calls say nothing is read plainly";
    // Nothing is read into a hand in which it has not called, nor into our own call.
    HandState quiet = dealHand(cards("3 C", "3 E", "6 M"), cards("7 P", "6 P", "4 C"),
                               cardOf("4 P"), {2, 2}, Side::Client);
    EXPECT_FALSE(tight.callerFloor(observe(quiet, Side::Client), rng).has_value());
    apply(quiet, {ActionKind::Truco});
    EXPECT_FALSE(tight.callerFloor(observe(quiet, Side::Server), rng).has_value());
}

TEST(Profile, LevelTwoFoldsToACarefulCallerAndAcceptsACallerWhoseCallsSayNothing) {
    int refusedTight = 0, acceptedLoose = 0;
    constexpr int kSeeds = 6;
    const OpponentProfile tight = tightCaller(), loose = looseCaller();
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        Rng a(seed), b(seed);
        refusedTight += decide(2, answeringTheOpeningCall(tight), a).kind == ActionKind::Refuse;
        acceptedLoose += decide(2, answeringTheOpeningCall(loose), b).kind == ActionKind::Accept;
    }
    EXPECT_GE(refusedTight, kSeeds - 1);
    EXPECT_GE(acceptedLoose, kSeeds - 1);
}

TEST(Profile, ACallPlayedOutAndTheAnswersToOurCallsAreCounted) {
    OpponentProfile p;
    p.watched = Side::Server;
    // The server calls, the client accepts and the hand is played out: the server's 5 P (the top
    // manilha) takes trick 1, its 5 C trick 2.
    HandState s = dealHand(cards("4 E", "6 C", "7 P"), cards("5 P", "5 C", "4 C"), cardOf("4 P"),
                           {0, 0}, Side::Server);
    step(p, s, {ActionKind::Truco});
    step(p, s, {ActionKind::Accept});
    for (int slot : {1, 1, 2, 2}) step(p, s, {ActionKind::Play, slot});
    ASSERT_EQ(s.phase, Phase::Over);
    EXPECT_EQ(p.shown[0].chances, 1);
    EXPECT_EQ(p.shown[0].taken, 1);
    EXPECT_EQ(p.quietCards, 0) << "the cards of a called hand are no quiet hand's";
    // The client leads the next hand and calls; the server refuses.
    s = dealHand(cards("4 E", "6 C", "7 P"), cards("5 P", "5 C", "4 C"), cardOf("4 P"), {3, 0},
                 Side::Client);
    step(p, s, {ActionKind::Truco});
    step(p, s, {ActionKind::Refuse});
    EXPECT_EQ(p.accepts.chances, 1);
    EXPECT_EQ(p.accepts.taken, 0);
    EXPECT_EQ(p.hands, 2);
}

TEST(Profile, ACarefulCallerIsToldFromALooseOneAndItsCallsAreGuessedAsItsKindsHands) {
    OpponentProfile fresh;
    EXPECT_NEAR(fresh.careful(), 0.27, 0.01) << "a caller is read as careful one time in four";
    const OpponentProfile tight = tightCaller(), loose = looseCaller();
    EXPECT_GT(tight.careful(), 0.8);
    EXPECT_LT(loose.careful(), 0.05);

    // The careful kind's share of the guesses of a caller's hand hold at least its floor; the
    // rest are read as before.
    const Observation asked = answeringTheOpeningCall(fresh);
    std::array<double, 3> strong{};  // the share of guesses that strong, by the careful share
    for (std::size_t k = 0; k < strong.size(); ++k) {
        Observation o = asked;
        o.carefulCaller = 0.5 * static_cast<double>(k);
        Rng rng(11);
        constexpr int kGuesses = 400;
        for (int i = 0; i < kGuesses; ++i)
            strong[k] += handChance(determinize(o, rng), Side::Server) >= o.carefulFloor;
        strong[k] /= kGuesses;
    }
    // A plain reading gives a hand that strong now and then; the careful kind's guesses nearly
    // always (a few redraws find none); a mixture in between.
    EXPECT_LT(strong[0], 0.35);
    EXPECT_GT(strong[2], 0.8);
    EXPECT_NEAR(strong[1], (strong[0] + strong[2]) / 2, 0.08);
}

TEST(Profile, TheReferenceReadsACallByHowOftenTheCallerCalls) {
    // A three, an ace and a six against an opening call: worth accepting from one who calls
    // eight hands in ten, not from one who calls one in ten.
    const OpponentProfile tight = tightCaller(), loose = looseCaller();
    HandState s = dealHand(cards("3 C", "A E", "6 M"), cards("7 P", "6 P", "4 C"), cardOf("4 P"),
                           {2, 2}, Side::Server);
    apply(s, {ActionKind::Truco});
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Observation o = observe(s, Side::Client);
        o.profile = &tight;
        Rng a(seed), b(seed);
        EXPECT_EQ(referenceAction(o, a).kind, ActionKind::Refuse) << seed;
        o.profile = &loose;
        EXPECT_NE(referenceAction(o, b).kind, ActionKind::Refuse) << seed;
    }
}

}  // namespace
}  // namespace quiranda::bot

// The hand model: what may be done when, and how tricks, calls and the hand of eleven end.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/model_match.h"

namespace quiranda::bot {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

bool has(const Actions& acts, Action a) {
    return std::find(acts.begin(), acts.end(), a) != acts.end();
}

// Vira 4 P: the manilha is the 5. The server leads.
HandState sample(std::array<int, 2> points = {0, 0}) {
    return dealHand(cards("3 P", "7 C", "4 M"), cards("5 P", "2 E", "6 C"), cardOf("4 P"), points,
                    Side::Server);
}

TEST(HandModel, FirstTrickOffersFaceUpCardsTrucoAndRunOnly) {
    const HandState s = sample();
    const Actions acts = legalActions(s);
    EXPECT_EQ(actor(s), Side::Server);
    EXPECT_EQ(acts.count, 5);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(has(acts, {ActionKind::Play, slot}));
        EXPECT_FALSE(has(acts, {ActionKind::PlayHidden, slot}));
    }
    EXPECT_TRUE(has(acts, {ActionKind::Truco}));
    EXPECT_TRUE(has(acts, {ActionKind::Run}));
}

TEST(HandModel, ManilhaTakesTheTrickAndItsTakerLeadsWithHidingAllowed) {
    HandState s = sample();
    apply(s, {ActionKind::Play, 1});  // server: 5 P, the manilha of Paus
    EXPECT_EQ(actor(s), Side::Client);
    apply(s, {ActionKind::Play, 1});  // client: 3 P
    EXPECT_EQ(s.result[0], rules::ServerWon);
    EXPECT_EQ(s.trick, 2);
    EXPECT_EQ(actor(s), Side::Server);
    EXPECT_TRUE(has(legalActions(s), {ActionKind::PlayHidden, 2}));
    // Over a face-down card no second card may go face down.
    apply(s, {ActionKind::PlayHidden, 3});
    EXPECT_EQ(s.played[1][1], kFaceDown);
    EXPECT_EQ(s.faceDown[1][1], cardOf("6 C"));
    const Actions answer = legalActions(s);
    EXPECT_FALSE(has(answer, {ActionKind::PlayHidden, 2}));
    apply(s, {ActionKind::Play, 3});  // client: 4 M face up beats the face-down card
    EXPECT_EQ(s.result[1], rules::ClientWon);
    EXPECT_EQ(actor(s), Side::Client);
    apply(s, {ActionKind::Play, 2});  // client: 7 C
    apply(s, {ActionKind::Play, 2});  // server: 2 E beats it
    EXPECT_EQ(s.phase, Phase::Over);
    EXPECT_EQ(s.taker, Side::Server);
    EXPECT_EQ(s.value, 1);
}

TEST(HandModel, CallsRaisesAndAnswersFollowTheLadder) {
    struct Case {
        const char* name;
        std::vector<ActionKind> steps;
        Phase phase;
        int level;
        Side taker;  // when over
        int value;
    };
    const std::vector<Case> cases = {
        {"refused truco", {ActionKind::Truco, ActionKind::Refuse}, Phase::Over, 0, Side::Server, 1},
        {"accepted truco", {ActionKind::Truco, ActionKind::Accept}, Phase::Play, 1, {}, 0},
        {"six refused",
         {ActionKind::Truco, ActionKind::Raise, ActionKind::Refuse},
         Phase::Over,
         1,
         Side::Client,
         3},
        {"up to twelve",
         {ActionKind::Truco, ActionKind::Raise, ActionKind::Raise, ActionKind::Raise,
          ActionKind::Accept},
         Phase::Play,
         4,
         {},
         0},
        {"run at three",
         {ActionKind::Truco, ActionKind::Accept, ActionKind::Run},
         Phase::Over,
         1,
         Side::Client,
         3},
    };
    for (const Case& c : cases) {
        HandState s = sample();
        for (ActionKind k : c.steps) {
            ASSERT_TRUE(has(legalActions(s), {k})) << c.name;
            apply(s, {k});
        }
        EXPECT_EQ(s.phase, c.phase) << c.name;
        EXPECT_EQ(s.level, c.level) << c.name;
        if (c.phase == Phase::Over) {
            EXPECT_EQ(s.taker, c.taker) << c.name;
            EXPECT_EQ(s.value, c.value) << c.name;
        }
    }
}

TEST(HandModel, OnlyTheSideThatAcceptedMayRaiseAndTwelveIsTheTop) {
    HandState s = sample();
    apply(s, {ActionKind::Truco});   // server calls
    apply(s, {ActionKind::Accept});  // client accepts: the client may raise now
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));  // server to move
    apply(s, {ActionKind::Play, 3});
    EXPECT_TRUE(has(legalActions(s), {ActionKind::Truco}));  // client to move
    apply(s, {ActionKind::Truco});
    apply(s, {ActionKind::Raise});  // nine
    EXPECT_EQ(s.level, 2);
    apply(s, {ActionKind::Raise});  // twelve
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Raise}));
    apply(s, {ActionKind::Accept});
    EXPECT_EQ(s.level, 4);
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));
}

TEST(HandModel, HandOfElevenIsDecidedFirstAndBarsTruco) {
    HandState s = sample({11, 4});
    EXPECT_EQ(s.phase, Phase::Eleven);
    EXPECT_EQ(actor(s), Side::Client);
    HandState given = s;
    apply(given, {ActionKind::GiveEleven});
    EXPECT_EQ(given.taker, Side::Server);
    EXPECT_EQ(given.value, 1);

    apply(s, {ActionKind::PlayEleven});
    EXPECT_EQ(actor(s), Side::Server);
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));
    apply(s, {ActionKind::Run});  // the server gives up a hand the client played at 11
    EXPECT_EQ(s.taker, Side::Client);
    EXPECT_EQ(s.value, 1);
    HandState lost = sample({11, 4});
    apply(lost, {ActionKind::PlayEleven});
    apply(lost, {ActionKind::Play, 1});  // server 5 P
    apply(lost, {ActionKind::Run});      // client gives it away: worth 3 to the server
    EXPECT_EQ(lost.taker, Side::Server);
    EXPECT_EQ(lost.value, 3);
}

TEST(HandModel, DarkHandHidesTheOwnCardsFromTheObserver) {
    const HandState s = sample({11, 11});
    EXPECT_TRUE(s.dark);
    EXPECT_EQ(s.phase, Phase::Play);
    const Observation o = observe(s, Side::Server);
    for (Card c : o.state.hand[1]) EXPECT_EQ(c, kUnseen);
    Rng rng(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(randomAction(o.state, rng).kind == ActionKind::Truco, false);
}

// Random legal play to the end of many hands: every hand ends, with a value the ladder allows.
TEST(HandModel, RandomHandsAlwaysEndWithAValidValue) {
    Rng rng(11);
    for (int i = 0; i < 3000; ++i) {
        HandState s = randomHand(rng, {static_cast<int>(rng() % 12), static_cast<int>(rng() % 12)},
                                 rng() % 2 ? Side::Client : Side::Server);
        int steps = 0;
        while (s.phase != Phase::Over && steps++ < 40) apply(s, randomAction(s, rng));
        ASSERT_EQ(s.phase, Phase::Over);
        EXPECT_TRUE(s.value == 1 || s.value == 3 || s.value == 6 || s.value == 9 || s.value == 12)
            << s.value;
    }
}

}  // namespace
}  // namespace quiranda::bot

// SPDX-License-Identifier: GPL-3.0-or-later
// The seat driver that the computer, the scripted players and the random player share: it offers
// only the steps the rules allow the seat, its answers reach the caller as the buttons they stand
// for, and a driver that goes leaves no answerer behind.
#include <gtest/gtest.h>

#include <optional>

#include "driver/bot_player.h"
#include "driver/seat_driver.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;
using bot::SeatDriver;

namespace {

// Choices that never play a card: they call truco at their first chance when told to, and give
// every question the same answer.
struct Caller : SeatDriver::Choices {
    bool calls = false;
    std::optional<SeatDriver::Answer> given;

    std::optional<rules::Action> choose(const SeatDriver::Turn& turn) override {
        if (!calls || !turn.mayCall) return std::nullopt;
        calls = false;
        return rules::Action{rules::ActionKind::Truco};
    }
    std::optional<SeatDriver::Answer> answer(const SeatDriver::Question&) override { return given; }
};

std::vector<std::string> answersIn(const std::vector<std::string>& frames) {
    std::vector<std::string> out;
    for (const std::string& f : frames)
        if (f.starts_with("TR:")) out.push_back(f);
    return out;
}

}  // namespace

TEST(SeatDriver, OffersACardOnlyWhenTheRulesLetTheSeatPlayIt) {
    DealtHand hand;  // the server leads
    Caller idle;
    SeatDriver server(hand.server.table, idle, SeatDriver::Pace::WhenAsked);
    SeatDriver client(hand.client.table, idle, SeatDriver::Pace::WhenAsked);
    EXPECT_EQ(server.turn().playable, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(server.turn().cuts.empty());

    // A card left live on the table that is not to play is still not the seat's to play.
    ui::CardView& stale = hand.client.table.view.Sua2;
    stale.setArmed(rules::ActionKind::Play);
    stale.setEnabled(true);
    EXPECT_TRUE(client.turn().playable.empty());
    EXPECT_FALSE(client.act());
}

TEST(SeatDriver, AnswersReachTheCallerAsTheButtonsTheyStandFor) {
    using A = SeatDriver::Answer;
    struct Case {
        const char* what;
        std::optional<A> answer;
        std::vector<std::string> clientAnswers, serverAnswers;
    };
    const Case cases[] = {
        {"yes", A::Yes, {"TR:SIM"}, {}},
        {"no", A::No, {"TR:NAO"}, {}},
        {"no answer closes the question", std::nullopt, {"TR:"}, {}},
        // Raised to twelve, which cannot be raised: the last raise accepts.
        {"raise after raise", A::Raise, {"TR:TRUCO", "TR:TRUCO"}, {"TR:TRUCO", "TR:SIM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DealtHand hand;
        Caller serverSeat, clientSeat;
        serverSeat.calls = true;
        serverSeat.given = clientSeat.given = c.answer;
        SeatDriver server(hand.server.table, serverSeat);
        SeatDriver client(hand.client.table, clientSeat);
        server.answerQuestionsIn(hand.server.dialogs);
        client.answerQuestionsIn(hand.client.dialogs);
        ASSERT_TRUE(pumpUntil([&] {
            return answersIn(hand.server.received).size() == c.clientAnswers.size() &&
                   answersIn(hand.client.received).size() == c.serverAnswers.size() &&
                   !hand.server.table.handling() && !hand.client.table.handling();
        }));
        pumpFor(50);
        EXPECT_EQ(answersIn(hand.client.sent), c.clientAnswers);
        EXPECT_EQ(answersIn(hand.server.sent), c.serverAnswers);
        EXPECT_EQ(hand.server.table.peerStepsRefused() + hand.client.table.peerStepsRefused(), 0);
    }
}

TEST(SeatDriver, APlayerThatGoesLeavesTheQuestionsToTheCloseBox) {
    DealtHand hand;
    bot::BotPlayer::Options o;
    o.level = 1;
    std::optional<bot::BotPlayer> bot;
    bot.emplace(hand.client.table, hand.client.dialogs, o);
    bot.reset();
    hand.server.table.view.TrucoButton.click();
    ASSERT_TRUE(pumpUntil([&] { return !answersIn(hand.client.sent).empty(); }));
    EXPECT_EQ(answersIn(hand.client.sent), std::vector<std::string>{"TR:"});
}

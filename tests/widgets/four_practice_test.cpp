// SPDX-License-Identifier: GPL-3.0-or-later
// Practice for four in the window: the player's controls are live exactly when the match allows
// the player's seat a step, a click plays it, the questions to the player's team are the
// player's, and hands follow each other to the end of a match.
#include <gtest/gtest.h>

#include <QApplication>

#include "four_practice.h"
#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

struct Practice {
    WindowFixture f;
    ui::TableView& v = f.view();
    std::unique_ptr<app::FourPractice> p;
    int answered = 0, elevens = 0;

    Practice() {
        app::FourPractice::stepMs = app::FourPractice::betweenHandsMs = 0;
        // A match won stays won for the test to see it.
        app::FourPractice::betweenMatchesMs = 60000;
        f.t.dialogs.always["TForm7"] = [this](ui::Form& d) {
            ++answered;
            static_cast<ui::AnswerDialog&>(d).SIMClick();
        };
        f.t.dialogs.always["TForm12"] = [this](ui::Form& d) {
            ++elevens;
            static_cast<ui::ElevenDialog&>(d).SimClick();
        };
        p = std::make_unique<app::FourPractice>(f.t.table, 1, 2026);
    }
    const rules::SeatedMatch& match() const { return p->match(); }
    bool playersTurn() const {
        const rules::HandState& h = match().hand();
        return match().inHand() && h.phase == rules::Phase::Play &&
               rules::actor(h) == rules::Side::Client;
    }
};

}  // namespace

TEST(FourPractice, ThePlayerPlaysEveryHandOfAMatchWithTheCardsTheRulesAllow) {
    Practice t;
    ASSERT_TRUE(t.v.four.shown());
    EXPECT_EQ(t.v.four.seat(ui::Place::Partner).name->caption(), "PARCEIRO");
    int clicks = 0;
    for (int round = 0; round < 400 && !t.match().winner(); ++round) {
        ASSERT_TRUE(pumpUntil([&] { return t.playersTurn() || t.match().winner(); }));
        if (t.match().winner()) break;
        // Each live card is one the match lets the player play, and only those are live.
        const auto hand = t.v.ownHand();
        ui::CardView* live = nullptr;
        for (int slot = 1; slot <= 3; ++slot) {
            ui::CardView& card = *hand[static_cast<std::size_t>(slot - 1)];
            const bool may = t.match().may(rules::Side::Client, {rules::ActionKind::Play, slot});
            ASSERT_EQ(card.enabled(), may) << slot;
            if (may && !live) live = &card;
        }
        ASSERT_NE(live, nullptr);
        const int before = t.match().hands();
        const auto played = t.match().hand().played;
        live->clickCard();
        ++clicks;
        // The card is taken at once, and the others are off until the player's next turn.
        EXPECT_TRUE(t.match().hand().played != played || t.match().hands() != before ||
                    !t.match().inHand());
    }
    ASSERT_TRUE(t.match().winner().has_value());
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(t.v.four.usPoints->caption() == "12" || t.v.four.themPoints->caption() == "12");
}

// A call made to the player's team is the player's to answer: the question opens while the
// match waits on the team, and the computer partner never takes it.
TEST(FourPractice, TheCallsToThePlayersTeamAreThePlayersToAnswer) {
    Practice t;
    int asked = 0;
    t.f.t.dialogs.always["TForm7"] = [&](ui::Form& d) {
        const rules::HandState& h = t.match().hand();
        EXPECT_EQ(h.phase, rules::Phase::Answer);
        EXPECT_EQ(rules::teamOf(rules::actor(h)), rules::Side::Client);
        EXPECT_TRUE(t.match().may(rules::Side::Client, {rules::ActionKind::Accept}));
        ++asked;
        static_cast<ui::AnswerDialog&>(d).SIMClick();
    };
    int calls = 0;
    for (int round = 0; round < 2000 && asked < 2; ++round) {
        ASSERT_TRUE(pumpUntil([&] { return t.playersTurn() || t.match().winner(); }));
        if (t.match().winner()) {
            t.p = std::make_unique<app::FourPractice>(t.f.t.table, 1, 7 + round);
            continue;
        }
        if (t.v.TrucoButton.enabled()) {
            t.v.TrucoButton.click();
            ++calls;
            continue;
        }
        for (ui::CardView* c : t.v.ownHand())
            if (c->enabled()) {
                c->clickCard();
                break;
            }
    }
    EXPECT_GT(calls, 0);
    // Called or raised at by the computers, the player answered each time.
    EXPECT_GE(asked, 1);
}

// Opening a server for a game of two during the practice gives the table back to two players:
// the layout for two returns and the practice plays no further step.
TEST(FourPractice, AServerOpenedMeanwhileTakesTheTableBackForTwo) {
    Practice t;
    ASSERT_TRUE(pumpUntil([&] { return t.playersTurn(); }));
    t.f.t.openServer();
    t.f.t.table.refreshPlayControls();
    EXPECT_FALSE(t.v.four.shown());
    EXPECT_TRUE(t.v.Panel2.visible());
    EXPECT_EQ(t.f.t.table.four(), nullptr);
    // A step of the player's seat that the match would allow is not taken any more.
    const auto played = t.match().hand().played;
    for (int slot = 1; slot <= 3; ++slot)
        if (t.match().may(rules::Side::Client, {rules::ActionKind::Play, slot})) {
            t.p->ask({rules::ActionKind::Play, slot});
            break;
        }
    pumpFor(50);
    EXPECT_EQ(t.match().hand().played, played);
}

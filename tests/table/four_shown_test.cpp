// SPDX-License-Identifier: GPL-3.0-or-later
// The host's table of a game of four over loopback, shown at a table laid out for four: the
// view follows the host player's seat, the names come from the host, and the player's clicks
// on the cards the match allows play the host's match to its end against the computer.
#include <gtest/gtest.h>

#include <random>

#include "support/test_table.h"
#include "table/four_game.h"
#include "table/four_view.h"
#include "table/table.h"

namespace quiranda {
namespace {

using quiranda::testing::pumpUntil;
using quiranda::testing::TestTable;

TEST(FourShown, TheHostPlaysAMatchOfFourThroughItsTableLaidOutForFour) {
    std::mt19937_64 rng(5);
    std::unique_ptr<FrameHost> links = makeFrameHost();
    // The computer plays a card whenever it may, else any step it may take.
    FourHostTable host(*links, "ANA", kVersionLiteral,
                       [&rng](rules::Side, const rules::HandState& seen, int) {
                           const rules::Actions acts = rules::legalActions(seen);
                           for (rules::Action a : acts)
                               if (a.kind == rules::ActionKind::Play) return a;
                           return acts.items[rng() % static_cast<unsigned>(acts.count)];
                       });
    TestTable t;
    ui::TableView& v = t.table.view;
    FourGameShown shown(host.own(), [&host](rules::Action a) { return host.ask(a); });
    t.table.showFour(&shown);
    host.onChanged = [&t] { t.table.refreshPlayControls(); };
    for (int k = 1; k < 4; ++k) host.seating().seatComputer(rules::seatAt(k), 0);
    host.seating().seatPlayer(0, rules::Side::Client);
    ASSERT_TRUE(host.start(3));
    ASSERT_TRUE(v.four.shown());
    EXPECT_EQ(v.four.seat(ui::Place::Own).name->caption(), "ANA");
    EXPECT_EQ(v.four.seat(ui::Place::Partner).name->caption(), "COMPUTADOR");

    int clicks = 0;
    for (int round = 0; round < 500 && !host.match().winner(); ++round) {
        const rules::SeatedMatch& m = host.own().match();
        // Only the cards the match lets the player play are live.
        ui::CardView* live = nullptr;
        for (int slot = 1; slot <= 3; ++slot) {
            ui::CardView& card = *v.ownHand()[static_cast<std::size_t>(slot - 1)];
            ASSERT_EQ(card.enabled(),
                      m.may(rules::Side::Client, {rules::ActionKind::Play, slot}) ||
                          m.may(rules::Side::Client, {rules::ActionKind::PlayHidden, slot}));
            if (card.enabled() && !live) live = &card;
        }
        if (live) {
            live->clickCard();
            ++clicks;
            continue;
        }
        // Anything else of the player's (an answer, the hand of eleven) is taken as offered.
        const rules::HandState& h = m.hand();
        if (m.inHand() &&
            (rules::actor(h) == rules::Side::Client || rules::mayAnswer(h, rules::Side::Client))) {
            for (rules::Action a : rules::legalActions(h))
                if (m.may(rules::Side::Client, a)) {
                    host.ask(a);
                    break;
                }
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return true; }));
    }
    ASSERT_TRUE(host.match().winner().has_value());
    EXPECT_GT(clicks, 0);
    const auto& points = host.match().points();
    EXPECT_EQ(v.four.usPoints->caption(), std::to_string(points[0]));
    EXPECT_EQ(v.four.themPoints->caption(), std::to_string(points[1]));
    t.table.showFour(nullptr);
    EXPECT_FALSE(v.four.shown());
    EXPECT_TRUE(v.Panel2.visible());
}

}  // namespace
}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
// The table's keys between two tables over loopback: 1, 2, 3, E, T and C act exactly when the
// click they stand for would, and never while the player is writing in the chat line.
#include <gtest/gtest.h>

#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// A dealt hand and the keys of its tables.
struct KeyedHand : DealtHand {
    // Presses a key in the table as the window hands it on; leaves the chat line first.
    static bool press(Table& t, int key) {
        if (t.view.activeControl() == &t.view.Edit1) t.view.keyPressed(ui::kKeyEscape);
        return t.view.keyPressed(key);
    }
};

}  // namespace

TEST(TableKeys, TheChatLineKeepsItsKeysUntilEscapeAndTakesThemBackOnAnyOtherKey) {
    KeyedHand hand;
    Table& s = hand.server.table;
    ui::TableView& v = s.view;
    ASSERT_EQ(v.activeControl(), &v.Edit1);
    const auto sent = hand.server.sent.size();
    for (int key : {'1', 'T', 'C', 'E'}) EXPECT_FALSE(v.keyPressed(key));
    EXPECT_EQ(hand.server.sent.size(), sent);
    EXPECT_TRUE(v.Sua1.visible());

    EXPECT_TRUE(v.keyPressed(ui::kKeyEscape));
    EXPECT_EQ(v.activeControl(), &v.PAPEL);
    // A key that is not the table's starts a chat line: the keyboard goes back to it.
    EXPECT_FALSE(v.keyPressed(ui::kKeyThatTypes));
    EXPECT_EQ(v.activeControl(), &v.Edit1);
    EXPECT_TRUE(v.keyPressed(ui::kKeyEscape));
    EXPECT_FALSE(v.keyPressed('O'));
    EXPECT_EQ(v.activeControl(), &v.Edit1);
}

TEST(TableKeys, EachKeyActsOnlyWhileItsClickWould) {
    KeyedHand hand;
    Table& s = hand.server.table;
    Table& c = hand.client.table;

    // Not the client's turn: its keys are taken and do nothing.
    const auto clientSent = hand.client.sent.size();
    for (int key : {'1', '2', '3', 'E', 'T', 'C'}) EXPECT_TRUE(KeyedHand::press(c, key));
    EXPECT_EQ(hand.client.sent.size(), clientSent);
    EXPECT_FALSE(c.view.EscondeB.down());

    // The server leads with its middle card; no card goes face down in the first trick.
    ASSERT_TRUE(KeyedHand::press(s, 'E'));
    EXPECT_FALSE(s.view.EscondeB.down());
    ASSERT_TRUE(KeyedHand::press(s, '2'));
    EXPECT_FALSE(s.view.Sua2.visible());
    EXPECT_TRUE(s.view.Sua1.visible());
    ASSERT_TRUE(pumpUntil([&] { return c.view.CorreButton.enabled(); }));
    EXPECT_NE(s.engine().hand().played[1][0], rules::kNoCard);

    // The client calls truco by key; the server's answer dialog refuses, and the hand is over.
    ASSERT_TRUE(c.view.TrucoButton.enabled());
    hand.server.dialogs.scripts["TForm7"].push_back([](ui::Form& f) { f["NAO"].click(); });
    ASSERT_TRUE(KeyedHand::press(c, 'T'));
    EXPECT_TRUE(has(hand.client.sent, "TRUCO"));
    ASSERT_TRUE(pumpUntil([&] { return c.score().clientPoints == 1; }));
}

TEST(TableKeys, CRunsWhenRunningIsAllowed) {
    KeyedHand hand;
    Table& s = hand.server.table;
    Table& c = hand.client.table;
    ASSERT_TRUE(KeyedHand::press(s, '1'));
    ASSERT_TRUE(pumpUntil([&] { return c.view.CorreButton.enabled(); }));
    ASSERT_TRUE(KeyedHand::press(c, 'C'));
    EXPECT_TRUE(has(hand.client.sent, "CORRE"));
    ASSERT_TRUE(
        pumpUntil([&] { return s.score().serverPoints == 1 && c.score().serverPoints == 1; }));
}

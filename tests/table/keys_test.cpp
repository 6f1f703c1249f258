// SPDX-License-Identifier: GPL-3.0-or-later
// The table's keys between two tables over loopback: 1, 2, 3, E, T and C act exactly when the
// click they stand for would, and never while the player is writing in the chat line; the arrows
// and Enter cut the deck and play the cards.
#include <gtest/gtest.h>

#include "support/test_table.h"
#include "table/card_faces.h"
#include "table/test_access.h"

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

TEST(TableKeys, TheArrowsChooseWhereTheDeckIsCutAndEnterCutsIt) {
    TablePair pair;
    Table& s = pair.server.table;
    Table& c = pair.client.table;
    s.view.Placar.setEnabled(true);
    TableTestAccess::deal(s).clientCuts = false;
    s.StartHand();
    ASSERT_TRUE(pumpUntil([&] { return c.view.deck[40].armed() == rules::ActionKind::Cut; }));
    ui::TableView& v = c.view;

    // Nothing is chosen until an arrow is pressed: Enter cuts nowhere. Left starts from the
    // deck's far end, Right from its first card, and the arrows stop at the ends.
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyEnter));
    EXPECT_FALSE(has(pair.client.sent, "CA:1"));
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyLeft));
    EXPECT_EQ(v.activeControl(), &v.deck[40]);
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyHome));
    for (int key : {ui::kKeyLeft, ui::kKeyRight, ui::kKeyRight, ui::kKeyLeft})
        ASSERT_TRUE(KeyedHand::press(c, key));
    EXPECT_EQ(v.activeControl(), &v.deck[2]);
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyEnd));
    EXPECT_EQ(v.activeControl(), &v.deck[40]);
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyRight));
    EXPECT_EQ(v.activeControl(), &v.deck[40]);
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyHome));
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyDown));
    EXPECT_EQ(v.activeControl(), &v.deck[2]);

    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyEnter));
    EXPECT_TRUE(has(pair.client.sent, "CA:2"));
    ASSERT_TRUE(pumpUntil([&] { return s.view.Sua1.enabled(); }));
    // The cut deck is gone from under the keys: they stay with the table, and the arrows now
    // step through the dealt hand.
    EXPECT_EQ(v.activeControl(), &v.PAPEL);
    ASSERT_TRUE(KeyedHand::press(c, ui::kKeyRight));
    EXPECT_EQ(v.activeControl(), &v.Sua1);
}

TEST(TableKeys, EnterPlaysTheCardTheArrowsChoseAndTheRefreshTickLeavesTheKeysAtTheTable) {
    KeyedHand hand;
    Table& s = hand.server.table;
    ui::TableView& v = s.view;
    ASSERT_TRUE(KeyedHand::press(s, ui::kKeyRight));
    ASSERT_TRUE(KeyedHand::press(s, ui::kKeyRight));
    EXPECT_EQ(v.activeControl(), &v.Sua2);
    // The refresh tick gave the keyboard back to the chat line at every tick, so that a key
    // after Escape was typed there.
    s.PlacarTimer();
    EXPECT_EQ(v.activeControl(), &v.Sua2);

    const CodeText led = CardToCode(v.Sua2);
    ASSERT_TRUE(KeyedHand::press(s, ui::kKeySpace));
    EXPECT_FALSE(v.Sua2.visible());
    EXPECT_EQ(CardToCode(v.S1), led);
    EXPECT_EQ(v.activeControl(), &v.PAPEL);
    s.PlacarTimer();
    EXPECT_EQ(v.activeControl(), &v.PAPEL);
    // Typing takes the keyboard back to the chat line, and the tick keeps it there.
    EXPECT_FALSE(v.keyPressed(ui::kKeyThatTypes));
    s.PlacarTimer();
    EXPECT_EQ(v.activeControl(), &v.Edit1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// While a lost player is awaited, the window offers the computer for the empty seat: a button
// on the status line and an item of the Conexão menu, both reaching the same step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include "table/test_access.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

TEST(ComputerSeat, TheStatusLineButtonAndTheMenuItemAppearOnlyDuringTheWait) {
    WindowFixture f;
    int asked = 0;
    f.t.hooks.continueAgainstComputer = [&] { ++asked; };
    QWidget* button = f.widget("Computador");
    QAction* item = f.window.renderer().action(f.view().Computador1);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(item->isEnabled());

    TableTestAccess::connection(f.t.table).isServer = true;
    TableTestAccess::players(f.t.table).opponentName = "JOÃO"_w;
    f.t.table.awaitRejoin(rules::RejoinToken{}, {3, 4});
    f.t.table.guarded([&] { f.t.table.VoltaTimer(); });
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(f.view().Display.caption(), "Conexão perdida - aguardando JOÃO (1:59)"_w);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(asked, 1);
    item->trigger();
    EXPECT_EQ(asked, 2);
}

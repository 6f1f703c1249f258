// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the real table window under the offscreen platform: the computer opponent starts
// the match, the player cuts with a click on the spread deck, and the dealt hand is on screen.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "driver/practice.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

TEST(PracticeWindow, TheComputerDealsAndThePlayersCardsAreOnScreen) {
    WindowFixture f;
    f.window.show();
    bot::PracticeOpponent opponent(QUIRANDA_BOT_PROGRAM, 1);
    ASSERT_TRUE(bot::startPractice(f.t.table, opponent, ""));

    // The first hand is the client's to cut: the spread deck cards carry the cut handler.
    ASSERT_TRUE(
        pumpUntil([&] { return f.view().deck[12].armed() == rules::ActionKind::Cut; }, 10000));
    QWidget* card = f.widget("PlayingCard12");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(4, 40));

    // The hand and the turned-up card reach the screen (the computer may already have led).
    const auto onScreen = [&] {
        for (const char* name : {"Sua1", "Sua2", "Sua3", "PlayingCard10"})
            if (!f.widget(name)->isVisible()) return false;
        return true;
    };
    ASSERT_TRUE(pumpUntil(onScreen, 10000));
    EXPECT_EQ(f.t.table.players().opponentName, "MAQUINA");
    EXPECT_EQ(f.view().Label2.caption(), "JOGADOR");
    EXPECT_TRUE(f.view().Sua1.visible());
    f.t.table.DesconectarClick();
    EXPECT_TRUE(opponent.process().waitForFinished(5000));
}

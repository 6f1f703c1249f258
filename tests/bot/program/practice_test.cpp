// SPDX-License-Identifier: GPL-3.0-or-later
// Practice: the computer opponent in a child process, a table connected to it as the client
// side, the computer starting the match; the opponent goes when practice ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/practice.h"
#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

TEST(Practice, TheComputerStartsTheMatchAndThePlayerReachesTheFirstDeal) {
    TestTable window("");
    ScriptedPlayer player(window);
    player.stopBeforeTrick = 1;  // the player cuts, then only looks at the cards
    auto opponent = std::make_unique<bot::PracticeOpponent>(QUIRANDA_BOT_PROGRAM, 1);
    ASSERT_TRUE(bot::startPractice(window.table, *opponent, ""));
    EXPECT_EQ(window.table.players().myName, "JOGADOR");

    // The computer starts the match; the player cuts the first hand and is dealt three cards.
    const bool dealt = pumpUntil(
        [&] {
            return window.table.view.Sua1.visible() &&
                   std::any_of(window.received.begin(), window.received.end(),
                               [](const std::string& f) { return f.starts_with("C:"); });
        },
        10000);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(window.table.players().opponentName, "MAQUINA");
    EXPECT_EQ(player.cutsMade, 1);
    EXPECT_NE(std::find(window.received.begin(), window.received.end(), "NEW"),
              window.received.end());

    // Leaving the table ends practice: the opponent leaves too.
    window.table.DesconectarClick();
    EXPECT_TRUE(opponent->process().waitForFinished(5000));
    EXPECT_FALSE(opponent->running());
}

TEST(Practice, AfterAMatchTheComputerWaitsForThePlayersNewGame) {
    TestTable window("");
    ScriptedPlayer player(window);
    auto opponent =
        std::make_unique<bot::PracticeOpponent>(QUIRANDA_BOT_PROGRAM, 0, QStringList{"--fast"});
    ASSERT_TRUE(bot::startPractice(window.table, *opponent, ""));
    auto matchesStarted = [&] {
        return std::count(window.received.begin(), window.received.end(), "NEW");
    };
    ASSERT_TRUE(pumpUntil([&] { return window.table.view.Vitoria.visible(); }, 30000));
    EXPECT_EQ(matchesStarted(), 1);
    // A fast opponent that restarted by itself would have dealt again by now.
    pumpFor(300);
    EXPECT_EQ(matchesStarted(), 1);
    EXPECT_FALSE(window.table.flow().handLive);

    window.table.newClick(NewGameSender::Novo1);
    EXPECT_TRUE(pumpUntil([&] { return matchesStarted() == 2; }, 10000));
    window.table.DesconectarClick();
}

TEST(Practice, TheOpponentGoesWithThePracticeItBelongsTo) {
    TestTable window("ANA");
    auto opponent = std::make_unique<bot::PracticeOpponent>(QUIRANDA_BOT_PROGRAM, 2);
    ASSERT_TRUE(bot::startPractice(window.table, *opponent, "ANA"));
    ASSERT_TRUE(pumpUntil([&] { return window.table.connection().connected; }));
    const qint64 pid = opponent->process().processId();
    EXPECT_GT(pid, 0);
    opponent.reset();  // the window closes
    EXPECT_TRUE(pumpUntil([&] { return !window.sockets.hasConnectedSocket(); }, 5000));
}

TEST(Practice, TheOpponentEndsWhenItsParentGoesWithoutAWord) {
    bot::PracticeOpponent opponent(QUIRANDA_BOT_PROGRAM, 1);
    ASSERT_NE(opponent.start(), 0);
    // Its input closes as it does when the parent process dies.
    opponent.process().closeWriteChannel();
    EXPECT_TRUE(opponent.process().waitForFinished(5000));
    EXPECT_EQ(opponent.process().exitCode(), 1);  // no match was played
}

TEST(Practice, AMissingProgramIsReportedNotHung) {
    TestTable window("ANA");
    bot::PracticeOpponent opponent("/nonexistent/quiranda-bot", 1);
    EXPECT_FALSE(bot::startPractice(window.table, opponent, "ANA"));
    EXPECT_FALSE(window.table.connection().connected);
}

// Practice joins without the connect dialog: the photo shown for the player is the one the
// computer is told, and the name dialog opens on it and keeps it when only the name changes.
TEST(Practice, ThePlayersPhotoIsTheOneSentAndTheNameDialogKeepsIt) {
    TestTable window("");
    bot::PracticeOpponent opponent(QUIRANDA_BOT_PROGRAM, 1);
    ASSERT_TRUE(bot::startPractice(window.table, opponent, ""));
    const auto sentPhoto = [&] {
        for (const std::string& f : window.sent)
            if (f.starts_with("FO:")) return f.substr(3);
        return std::string();
    };
    ASSERT_TRUE(pumpUntil([&] { return !sentPhoto().empty(); }, 10000));
    const ui::Picture shown = window.table.view.ADVImage.picture();
    EXPECT_EQ(shown, (ui::Picture{ui::Picture::Kind::Photo, std::stoi(sentPhoto())}));

    int offered = 0;
    window.dialogs.scripts["TForm10"].push_back([&](ui::Form& f) {
        offered = f["Image1"].picture().index;
        f.get<ui::EditView>("Edit1").setText("ANA");
        f["Ok"].click();
    });
    window.table.Label2DblClick();
    EXPECT_EQ(offered, shown.index);
    EXPECT_EQ(window.table.view.ADVImage.picture(), shown);
    EXPECT_EQ(window.table.players().myName, "ANA");
    window.table.DesconectarClick();
    EXPECT_TRUE(opponent.process().waitForFinished(5000));
}

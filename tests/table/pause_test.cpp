// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pauses (the status line read, a judged trick shown) stop the game and nothing else:
// a peer cannot stretch them, chat goes on during them, and no step runs inside another.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Two tables playing the first trick of a match by their scripted players, who stop before the
// second one; `serverLeads` says who plays the first card.
struct FirstTrick : TablePair {
    explicit FirstTrick(bool serverLeads) {
        s.stopBeforeTrick = c.stopBeforeTrick = 2;
        server.table.view.Novob.click();
        TableTestAccess::deal(server.table).serverLeads = serverLeads;
    }
    bool inSecondTrick() {
        return pumpUntil([&] { return has(client.received, "NJ:2"); });
    }
    ScriptedPlayer s{server}, c{client};
};

std::vector<std::string> livePlayControls(Table& t) {
    std::vector<std::string> live;
    for (const ui::CardView* c : t.view.ownHand())
        if (c->visible() && c->enabled()) live.push_back(c->name());
    for (const ui::Control* b :
         {static_cast<ui::Control*>(&t.view.TrucoButton), &t.view.CorreButton, &t.view.EscondeB})
        if (b->enabled()) live.push_back(b->name());
    return live;
}

}  // namespace

TEST(Pauses, AThousandStatusTextsBetweenTwoStepsOfALiveHandCostOnePause) {
    FirstTrick pair(false);
    ASSERT_TRUE(pair.inSecondTrick());
    Table& server = pair.server.table;
    ASSERT_TRUE(server.flow().handLive);
    const int pauses = pair.server.waits.pauses;
    const long long slept = pair.server.waits.sleptMs;

    std::string flood;
    for (int i = 1; i <= 1000; ++i) flood += frame("ME:oi " + std::to_string(i));
    pair.client.sockets.sendText(flood);
    ASSERT_TRUE(pumpUntil([&] { return server.view.Display.caption() == "oi 1000"; }));

    // The first one is read for its moment, as every status text of a live hand; the others
    // show at once.
    EXPECT_EQ(pair.server.waits.pauses - pauses, 1);
    EXPECT_EQ(pair.server.waits.sleptMs - slept, 100);
}

// The server's judged trick pauses, once from its own click (the client led) and once from the
// client's card (the server led). During the pause the client sends a status text and a chat
// line: the chat line is shown at once, the status text waits until the step that paused has
// sent its last frame, and nobody can play meanwhile.
TEST(Pauses, DuringAPauseChatIsShownAtOnceAndTheRestWaitsForTheStepToEnd) {
    for (const bool serverLeads : {false, true}) {
        SCOPED_TRACE(serverLeads ? "pause from the client's card" : "pause from a click");
        FirstTrick pair(serverLeads);
        TestTable& server = pair.server;
        Table& s = server.table;
        std::vector<std::string> order;  // what the server sent (>) and handled (<), in order
        const TableWatch inOrder(s, [&](std::string_view f, bool out) {
            order.push_back((out ? ">" : "<") + std::string(f));
        });
        bool paused = false, fromFrame = false, chatShown = false, held = false;
        std::vector<std::string> liveDuringPause;
        std::size_t sentByClicks = 0;
        server.waits.duringPause = [&](int ms) {
            if (paused || s.flow().handLive || ms != s.options().pauseTime)
                return;  // not the trick's pause
            paused = true;
            fromFrame = s.handlingReceivedFrames();
            pair.client.table.SendFrame("ME:segura");
            pair.client.table.SendFrame("<CLIENTE>oi");
            chatShown = pumpUntil([&] { return has(server.logTexts(), "<CLIENTE>oi"); });
            held = !has(server.received, "ME:segura") && s.framesWaiting() >= 1;
            liveDuringPause = livePlayControls(s);
            const std::size_t sent = server.sent.size();
            s.cardClicked(s.view.Sua2);
            s.view.TrucoButton.click();
            s.view.Novob.click();
            sentByClicks = server.sent.size() - sent;
        };

        ASSERT_TRUE(pair.inSecondTrick());
        ASSERT_TRUE(pumpUntil([&] { return has(server.received, "ME:segura"); }));
        ASSERT_TRUE(paused);
        EXPECT_EQ(fromFrame, serverLeads);
        EXPECT_TRUE(chatShown);
        EXPECT_TRUE(held);
        EXPECT_TRUE(liveDuringPause.empty()) << liveDuringPause.front();
        EXPECT_EQ(sentByClicks, 0u);
        // The step that paused went on to open the next trick before the waiting frame was
        // taken up.
        const auto at = [&](const std::string& e) {
            return std::find(order.begin(), order.end(), e) - order.begin();
        };
        EXPECT_LT(at(">NJ:2"), at("<ME:segura"));
        EXPECT_EQ(s.ownStepsRefused(), 0);
        EXPECT_EQ(s.peerStepsRefused(), 0);
    }
}

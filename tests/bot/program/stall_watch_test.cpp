// SPDX-License-Identifier: GPL-3.0-or-later
// The stall watch: a turn of the event loop that holds it far longer than the limit (a deep
// search, a starved thread) is not taken for a stall, while plain silence is; and it keeps the
// last frames of each table.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "driver/stall_watch.h"
#include "support/test_table.h"

using quiranda::bot::StallWatch;
using quiranda::testing::pumpFor;
using quiranda::testing::pumpUntil;

TEST(StallWatch, ALongTurnOfTheLoopIsNoStallButSilenceIsAndTheLastFramesAreKept) {
    int stalls = 0;
    StallWatch watch(0.2, [&] { ++stalls; });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    pumpFor(50);  // the watch looks, late
    watch.frame(0, "JOGUE", true);
    EXPECT_EQ(stalls, 0);

    for (int i = 0; i < 40; ++i) watch.frame(0, "ME:" + std::to_string(i), i % 2 == 0);
    watch.frame(1, "TRUCO", false);
    ASSERT_TRUE(pumpUntil([&] { return stalls > 0; }, 20000));
    const auto& server = watch.lastFrames(0);
    ASSERT_EQ(server.size(), StallWatch::kKept);
    EXPECT_EQ(server.front().text, "ME:10");
    EXPECT_TRUE(server.front().sent);
    EXPECT_EQ(server.back().text, "ME:39");
    EXPECT_FALSE(server.back().sent);
    ASSERT_EQ(watch.lastFrames(1).size(), 1u);
    EXPECT_EQ(watch.lastFrames(1).front().text, "TRUCO");
    pumpFor(300);
    EXPECT_EQ(stalls, 1);  // once
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/frames.h"

using namespace quiranda;
using Frames = std::vector<std::string>;

namespace {

Frames split(FrameSplitter& s, std::initializer_list<std::string_view> reads) {
    Frames out;
    for (auto r : reads)
        for (auto& f : s.feed(r).frames) out.emplace_back(f);
    return out;
}

}  // namespace

TEST(FrameSplitter, CutsOneReadIntoItsFramesInOrder) {
    struct Case {
        const char* read;
        Frames frames;
    } cases[] = {
        {"*EMB**JOGUE*", {"EMB", "JOGUE"}},
        {"noise*EMB*junk*JOGUE*tail", {"EMB", "JOGUE"}},
        {"**", {""}},
        {"*a***b*", {"a", ""}},  // the last asterisk opens a frame that has not ended
        {"no asterisk at all", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        FrameSplitter s;
        EXPECT_EQ(s.feed(c.read).strings(), c.frames) << c.read;
    }
}

TEST(FrameSplitter, AFrameSplitOverSeveralReadsIsCompletedByTheNextOnes) {
    FrameSplitter s;
    EXPECT_EQ(split(s, {"*EMB**JO", "GUE*"}), (Frames{"EMB", "JOGUE"}));
    EXPECT_EQ(split(s, {"*1J:", "7 ", "C**VcJoga:0*"}), (Frames{"1J:7 C", "VcJoga:0"}));
    // The closing asterisk alone in the next read.
    EXPECT_EQ(split(s, {"*LIMPA", "**NJ:2*"}), (Frames{"LIMPA", "NJ:2"}));
    // Text after a complete frame and before the next opening is still ignored.
    EXPECT_EQ(split(s, {"*A*xx", "x*B*"}), (Frames{"A", "B"}));
}

TEST(FrameSplitter, AnEndedConnectionDropsTheUnfinishedFrame) {
    FrameSplitter s;
    EXPECT_TRUE(s.feed("*half a fra").frames.empty());
    s.reset();
    EXPECT_EQ(s.feed("me*NEW*").strings(), Frames{"NEW"});
}

TEST(FrameSplitter, KeepsAtMost8192BytesWaitingForTheClosingAsterisk) {
    FrameSplitter s;
    const std::string fits = "*" + std::string(FrameSplitter::kMaxPending, 'x');
    EXPECT_FALSE(s.feed(fits).overflowed);
    auto closed = s.feed("*");
    ASSERT_EQ(closed.frames.size(), 1u);
    EXPECT_EQ(closed.frames[0].size(), FrameSplitter::kMaxPending);

    const std::string tooLong = fits + "y";
    EXPECT_TRUE(s.feed(tooLong).overflowed);
    EXPECT_EQ(s.pendingSize(), 0u);
    // The rest of the over-long frame is skipped up to its closing asterisk; then the stream is
    // in step again.
    const std::string rest = std::string(100000, 'z') + "**EMB*";
    auto after = s.feed(rest);
    EXPECT_FALSE(after.overflowed);
    EXPECT_EQ(after.strings(), Frames{"EMB"});
    EXPECT_LE(s.pendingSize(), FrameSplitter::kMaxPending);
}

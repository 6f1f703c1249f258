// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of decision times: its quantiles stay within a bucket of the exact ones whatever
// the spread, and summaries of two players add up to the summary of all their decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bot/decision_times.h"

namespace quiranda::bot {
namespace {

TEST(DecisionTimes, QuantilesStayWithinABucketAndMergingAddsUp) {
    // Quick decisions by the thousand and a few slow searches, as at a real table.
    std::vector<double> samples;
    for (int i = 1; i <= 990; ++i) samples.push_back(0.01 * i);
    for (int i = 1; i <= 10; ++i) samples.push_back(200.0 * i);
    DecisionTimes early, late, all;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        (i % 3 == 0 ? early : late).add(samples[i]);
        all.add(samples[i]);
    }
    early.merge(late);
    std::sort(samples.begin(), samples.end());
    for (double q : {0.0, 0.5, 0.9, 0.99, 1.0}) {
        const double exact = samples[static_cast<std::size_t>(q * double(samples.size() - 1))];
        EXPECT_NEAR(all.quantile(q), exact, exact * 0.1) << q;
        EXPECT_EQ(early.quantile(q), all.quantile(q)) << q;
    }
    EXPECT_EQ(all.count(), 1000u);
    EXPECT_EQ(early.count(), 1000u);
    EXPECT_EQ(all.max(), 2000.0);
    EXPECT_EQ(early.max(), 2000.0);
    EXPECT_EQ(DecisionTimes().quantile(0.5), 0.0);
}

}  // namespace
}  // namespace quiranda::bot

// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/decision_times.h"

#include <algorithm>
#include <cmath>

namespace quiranda::bot {

void DecisionTimes::add(double ms) {
    // Times at or below kLowest go to bucket 0 without reaching the logarithm, which has no finite
    // value at zero. For example, 0.004 ms is two octaves above 0.001, so it gives 16 steps and
    // bucket 16.
    const double steps = ms > kLowest ? std::log2(ms / kLowest) * kPerOctave : 0;
    const int i = std::min(kBuckets - 1, static_cast<int>(steps));
    ++buckets_[static_cast<std::size_t>(i)];
    min_ = count_ == 0 ? ms : std::min(min_, ms);
    max_ = count_ == 0 ? ms : std::max(max_, ms);
    ++count_;
}

void DecisionTimes::merge(const DecisionTimes& other) {
    // An empty summary still has 0 as its minimum, which would otherwise pull min_ down to 0.
    if (other.count_ == 0) return;
    for (std::size_t i = 0; i < buckets_.size(); ++i) buckets_[i] += other.buckets_[i];
    min_ = count_ == 0 ? other.min_ : std::min(min_, other.min_);
    max_ = count_ == 0 ? other.max_ : std::max(max_, other.max_);
    count_ += other.count_;
}

double DecisionTimes::quantile(double q) const {
    if (count_ == 0) return 0;
    // Zero-based and at most count_ - 1, so the loop below stops inside the array: the buckets sum
    // to count_. With 10 samples, q = 0.5 gives rank 4, the fifth shortest.
    const auto rank = static_cast<std::uint64_t>(std::clamp(q, 0.0, 1.0) * double(count_ - 1));
    std::uint64_t below = 0;
    std::size_t i = 0;
    while (below + buckets_[i] <= rank) below += buckets_[i++];
    // The middle of the bucket, on the logarithmic scale the buckets are cut on; never outside
    // what was actually seen.
    const double middle = kLowest * std::exp2((double(i) + 0.5) / kPerOctave);
    return std::clamp(middle, min_, max_);
}

}  // namespace quiranda::bot

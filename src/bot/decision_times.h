// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a player's decisions took, kept as a summary of fixed size: a bot that plays for days
// makes millions of decisions, and the figures want only their count, their spread and the
// worst case, not every sample.
#include <array>
#include <cstdint>

namespace quiranda::bot {

class DecisionTimes {
  public:
    void add(double ms);
    void merge(const DecisionTimes& other);

    std::uint64_t count() const { return count_; }
    double max() const { return max_; }
    // The time below which a share `q` (0..1) of the decisions fell, to within one bucket: an
    // eighth of an octave, about 9%. 0 when there are none.
    double quantile(double q) const;

  private:
    // Bucket i holds the times from kLowest * 2^(i/8) up to the next bucket; the first also
    // holds everything shorter, the last everything longer (over 100 s).
    static constexpr double kLowest = 0.001;
    static constexpr int kPerOctave = 8;
    static constexpr int kBuckets = 27 * kPerOctave;
    std::array<std::uint64_t, kBuckets> buckets_{};
    std::uint64_t count_ = 0;
    double min_ = 0, max_ = 0;
};

}  // namespace quiranda::bot

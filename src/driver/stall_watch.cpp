// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/stall_watch.h"

#include <algorithm>

namespace quiranda::bot {

StallWatch::StallWatch(double limitSeconds, std::function<void()> onStall)
    : limit_(limitSeconds),
      onStall_(std::move(onStall)),
      lastTick_(std::chrono::steady_clock::now()),
      tickSeconds_(std::clamp(limitSeconds / 20, 0.01, 0.25)) {
    timer_.setInterval(static_cast<int>(tickSeconds_ * 1000));
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { tick(); });
    timer_.start();
}

void StallWatch::frame(std::size_t table, std::string_view text, bool sent) {
    quiet_ = 0;
    std::deque<Frame>& kept = frames_.at(table);
    kept.push_back({std::string(text), sent});
    if (kept.size() > kKept) kept.pop_front();
}

void StallWatch::tick() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> since = now - lastTick_;
    lastTick_ = now;
    // A late tick means the loop was busy or the thread was not run: that time says nothing
    // about whether the match still moves.
    quiet_ += std::min(since.count(), 2 * tickSeconds_);
    if (quiet_ < limit_) return;
    timer_.stop();
    onStall_();
}

}  // namespace quiranda::bot

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices a match that has gone quiet: no frame either way between its two tables for a given
// time while the event loop keeps turning. A turn of the loop that takes long (a deep search, or
// a machine too loaded to run this thread) counts as one tick only, so that a slow match that
// still moves is never taken for a stalled one. It keeps the last frames of each table, which
// show where the match stopped.
#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace quiranda::bot {

class StallWatch {
  public:
    struct Frame {
        std::string text;  // Windows-1252, as on the wire
        bool sent;
    };
    static constexpr std::size_t kKept = 30;

    // Starts watching at once; `onStall` is called once, from the event loop.
    StallWatch(double limitSeconds, std::function<void()> onStall);
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    // A frame that table `table` (0 or 1) sent or received.
    void frame(std::size_t table, std::string_view text, bool sent);
    const std::deque<Frame>& lastFrames(std::size_t table) const { return frames_.at(table); }
    double limitSeconds() const { return limit_; }

  private:
    void tick();

    double limit_;
    std::function<void()> onStall_;
    std::array<std::deque<Frame>, 2> frames_;
    double quiet_ = 0;  // seconds of loop time since the last frame
    std::chrono::steady_clock::time_point lastTick_;
    double tickSeconds_;
    QObject context_;
    QTimer timer_;
};

}  // namespace quiranda::bot

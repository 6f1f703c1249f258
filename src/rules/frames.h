// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames on the wire: asterisk, message, asterisk. Messages never hold an asterisk, so a received
// byte stream is cut back into messages by pairing its asterisks in order.
//
// TCP may deliver a frame in pieces, so the splitter works on the stream, not on each read: an
// opening asterisk whose partner has not arrived yet is kept, with what follows it, and completed
// by the next read of the same connection. Text outside the pairs is ignored, two adjacent
// asterisks give an empty frame. At most kMaxPending bytes wait for a closing asterisk; a peer
// that sends more loses the kept text, and the splitter reports that once.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quiranda {

constexpr char kFrameMark = '*';

std::string frame(std::string_view message);  // "*" + message + "*"

class FrameSplitter {
  public:
    static constexpr std::size_t kMaxPending = 8192;

    // Frames point into the read they came from, or into `owned` for the ones that were
    // completed from kept text; the read must outlive the result.
    struct Result {
        std::vector<std::string_view> frames;
        std::deque<std::string> owned;
        bool overflowed = false;  // kept text was dropped for being too long

        Result() = default;
        Result(Result&&) = default;  // a deque moves its elements without relocating them
        Result& operator=(Result&&) = default;
        Result(const Result&) = delete;  // a copy's views would point into the original
        Result& operator=(const Result&) = delete;
        void clear() {
            frames.clear();
            owned.clear();
            overflowed = false;
        }
        std::vector<std::string> strings() const { return {frames.begin(), frames.end()}; }
    };

    // Splits the next read of the stream; frames in order of arrival.
    Result feed(std::string_view chunk);
    // Same, appending to an existing result (avoids reallocation in tight loops).
    void feed(std::string_view chunk, Result& out);
    // The connection ended: an unfinished frame is dropped.
    void reset();

    bool inFrame() const { return inFrame_; }
    std::size_t pendingSize() const { return pending_.size(); }

  private:
    bool inFrame_ = false;      // an opening asterisk has been seen and not yet closed
    bool overflowing_ = false;  // dropping the rest of an over-long frame
    std::string pending_;
};

}  // namespace quiranda

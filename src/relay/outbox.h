// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What waits for one side that the network did not take yet, in chunks that go as soon as they
// are written: the memory a slow reader costs is the bytes waiting for it, never the bytes that
// passed. Each chunk remembers when its first byte was read, for the time a frame spent inside.
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace quiranda::relay {

class Outbox {
  public:
    using Clock = std::chrono::steady_clock;
    // Bytes that arrive while the last chunk is smaller than this join it: a stream of tiny
    // segments costs one allocation per this many bytes, not one per segment.
    static constexpr std::size_t kChunkBytes = 16 * 1024;

    struct Chunk {
        std::string bytes;
        Clock::time_point readAt;
    };

    bool empty() const { return waiting_ == 0; }
    std::size_t waiting() const { return waiting_; }

    void append(std::string_view bytes, Clock::time_point readAt) {
        if (bytes.empty()) return;
        if (!chunks_) chunks_ = std::make_unique<std::deque<Chunk>>();
        if (chunks_->empty() || chunks_->back().bytes.size() + bytes.size() > kChunkBytes)
            chunks_->push_back(Chunk{std::string(bytes), readAt});
        else
            chunks_->back().bytes.append(bytes);
        waiting_ += bytes.size();
    }

    // The bytes to write next: the rest of the first chunk.
    std::string_view front() const {
        return std::string_view(chunks_->front().bytes).substr(frontStart_);
    }
    Clock::time_point frontReadAt() const { return chunks_->front().readAt; }

    // `n` bytes of the front were written; true when that finished the front chunk.
    bool written(std::size_t n) {
        frontStart_ += n;
        waiting_ -= n;
        if (frontStart_ < chunks_->front().bytes.size()) return false;
        chunks_->pop_front();
        frontStart_ = 0;
        // A side at rest holds no buffer, not even the deque's own blocks.
        if (chunks_->empty()) chunks_.reset();
        return true;
    }

  private:
    // Made on the first byte that has to wait: an empty deque already holds a block.
    std::unique_ptr<std::deque<Chunk>> chunks_;
    std::size_t frontStart_ = 0;
    std::size_t waiting_ = 0;
};

}  // namespace quiranda::relay

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/frames.h"

#include <cstring>

namespace quiranda {

std::string frame(std::string_view message) {
    std::string f;
    f.reserve(message.size() + 2);
    f += kFrameMark;
    f += message;
    f += kFrameMark;
    return f;
}

FrameSplitter::Result FrameSplitter::feed(std::string_view chunk) {
    Result r;
    feed(chunk, r);
    return r;
}

void FrameSplitter::feed(std::string_view chunk, Result& out) {
    const char* p = chunk.data();
    const char* end = p + chunk.size();
    while (p < end) {
        const void* hit = std::memchr(p, kFrameMark, static_cast<std::size_t>(end - p));
        const char* star = hit ? static_cast<const char*>(hit) : end;
        if (!inFrame_) {
            // Text outside a pair is ignored; the asterisk opens a frame.
            if (!hit) return;
            inFrame_ = true;
            overflowing_ = false;
            pending_.clear();
            p = star + 1;
            continue;
        }
        const std::size_t n = static_cast<std::size_t>(star - p);
        if (!overflowing_) {
            if (pending_.size() + n > kMaxPending) {
                // A frame longer than any message of the game: drop what was kept and the rest
                // of it up to its closing asterisk.
                pending_.clear();
                pending_.shrink_to_fit();
                overflowing_ = true;
                out.overflowed = true;
            } else if (hit && pending_.empty()) {
                out.frames.emplace_back(p, n);  // the whole frame lies in this read
            } else {
                pending_.append(p, n);
                if (hit) out.frames.emplace_back(out.owned.emplace_back(std::move(pending_)));
            }
        }
        if (!hit) return;
        pending_.clear();
        inFrame_ = false;
        overflowing_ = false;
        p = star + 1;
    }
}

void FrameSplitter::reset() {
    inFrame_ = false;
    overflowing_ = false;
    pending_.clear();
}

}  // namespace quiranda

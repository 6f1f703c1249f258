// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often one address may try a wrong room code: at most `limit` misses in any `window`; a
// right code costs nothing, so players who share an address are not held up. With six
// characters of a 30-letter alphabet (729 million codes) and ten tries a minute, an address
// that guesses needs on average seven weeks of tries without a pause to hit any of a thousand
// rooms waiting at once, and what it would hit is a stranger's room for at most ten minutes.
#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>

namespace quiranda::relay {

class AttemptLimit {
  public:
    using Clock = std::chrono::steady_clock;

    AttemptLimit(int limit, Clock::duration window) : limit_(limit), window_(window) {}

    // Whether `address` has used up its misses for now: it may not try any code.
    bool exhausted(const std::string& address, Clock::time_point now) {
        const auto it = tries_.find(address);
        if (it == tries_.end()) return false;
        std::deque<Clock::time_point>& tries = it->second;
        while (!tries.empty() && now - tries.front() >= window_) tries.pop_front();
        return static_cast<int>(tries.size()) >= limit_;
    }

    // Counts a wrong code from `address` at `now`.
    void miss(const std::string& address, Clock::time_point now) { tries_[address].push_back(now); }

    // Forgets the addresses whose tries have all aged out, so that the table does not grow
    // with every address that ever tried.
    void prune(Clock::time_point now) {
        for (auto it = tries_.begin(); it != tries_.end();) {
            if (it->second.empty() || now - it->second.back() >= window_)
                it = tries_.erase(it);
            else
                ++it;
        }
    }

    std::size_t addresses() const { return tries_.size(); }

  private:
    int limit_;
    Clock::duration window_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> tries_;
};

}  // namespace quiranda::relay

#pragma once
// How often one address may try a room code: at most `limit` tries in any `window`. With six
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

    // Counts a try from `address` at `now`; false when it is one too many.
    bool allow(const std::string& address, Clock::time_point now) {
        std::deque<Clock::time_point>& tries = tries_[address];
        while (!tries.empty() && now - tries.front() >= window_) tries.pop_front();
        if (static_cast<int>(tries.size()) >= limit_) return false;
        tries.push_back(now);
        return true;
    }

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

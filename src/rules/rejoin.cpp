// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rejoin.h"

#include <charconv>

namespace quiranda::rules {

namespace {

// Converts the match token and the resumed score between frame text and values, masks tokens for
// display, and limits wrong tokens per address over a sliding window. The parsers give nothing for
// malformed text rather than a partial value. The limiter's check only reads: a wrong token counts
// only when countWrong is called for it, with times from the same clock.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int> points(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 2) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // refuses "7x"; it also reads a minus sign, hence the lower bound.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 12)
        return std::nullopt;
    return value;
}

}  // namespace

std::string tokenText(const RejoinToken& token) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : token) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::optional<RejoinToken> parseToken(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    RejoinToken token{};
    for (std::size_t i = 0; i < token.size(); ++i) {
        const int hi = hexValue(text[2 * i]);
        const int lo = hexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "a7" gives 10 << 4 | 7 = 167, the reverse of
        // tokenText.
        token[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return token;
}

bool sameToken(const RejoinToken& a, const RejoinToken& b) {
    // Every byte is looked at whatever came before: the time tells nothing of how close a
    // guess was.
    volatile std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference = difference | (a[i] ^ b[i]);
    return difference == 0;
}

std::optional<std::array<int, 2>> parseResumedScore(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto client = points(text.substr(0, colon));
    // Everything after the first colon goes to points(), so "7:5:1" leaves "5:1", which is too
    // long and is refused.
    const auto server = points(text.substr(colon + 1));
    if (!client || !server) return std::nullopt;
    return std::array<int, 2>{*client, *server};
}

std::string withoutSecret(std::string_view frame) {
    for (std::string_view prefix : {kRejoinToken, kRejoinPresent})
        if (frame.starts_with(prefix)) return std::string(prefix) + "(...)";
    return std::string(frame);
}

bool WrongTokenLimit::allows(std::string_view address, int now) const {
    const auto it = wrong_.find(address);
    if (it == wrong_.end()) return true;
    int recent = 0;
    for (const int when : it->second)
        if (now - when < kWindowSeconds) ++recent;
    // With wrong tries at 0, 10 and 20, a try at 59 is refused; at 60 the first has aged out and
    // two remain, so it is allowed.
    return recent < kPerMinute;
}

void WrongTokenLimit::countWrong(std::string_view address, int now) {
    auto it = wrong_.find(address);
    if (it == wrong_.end()) it = wrong_.emplace(std::string(address), std::deque<int>{}).first;
    std::deque<int>& times = it->second;
    while (!times.empty() && now - times.front() >= kWindowSeconds) times.pop_front();
    // Added before the sweep below, so this address's newest time is now and its entry is kept.
    times.push_back(now);
    // Addresses whose tries are all old are forgotten as others come, so the book stays small.
    std::erase_if(wrong_, [now](const auto& entry) {
        return !entry.second.empty() && now - entry.second.back() >= kWindowSeconds;
    });
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/shown.h"

namespace quiranda {

// Builds display texts by filling numbered patterns with their parts, and cuts texts of several
// lines at their line feeds.
Bytes fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    Bytes out;
    out.reserve(pattern.size());
    // One pass over the pattern: a part that holds "%2" itself is not filled again.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two parts, "%3" gives n = 2 and fails here, so it is copied as it stands.
            if (n < parts.size()) {
                out.append(*(parts.begin() + n));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::vector<Bytes> linesOf(std::string_view text) {
    std::vector<Bytes> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        // On the last line end is npos, and substr cuts the oversized count to what is left.
        lines.emplace_back(text.substr(at, end - at));
        if (end == std::string_view::npos) return lines;
        at = end + 1;
    }
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the fields of a received message by character position, counted from 1: in "CA:12"
// the position field starts at character 4. A message shorter than the field gives what there
// is (possibly nothing), never a read past its end.
#include <string_view>

namespace quiranda {

inline std::string_view field(std::string_view frame, std::size_t first, std::size_t count) {
    if (first == 0 || first > frame.size()) return {};
    return frame.substr(first - 1, count);
}

// Everything from character `first` on.
inline std::string_view fieldFrom(std::string_view frame, std::size_t first) {
    return field(frame, first, std::string_view::npos);
}

}  // namespace quiranda

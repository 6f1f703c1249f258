// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/player_name.h"

namespace quiranda::ui {

namespace {

// Upper case in Windows-1252: ASCII, the accented letters (the division sign sits among them and
// stays), and the few letters whose capitals live in 0x80..0x9F.
char upper1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    switch (b) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<char>(b - 0x10);
        case 0xFF:  // ÿ
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

}  // namespace

Bytes playerName(std::string_view typed) {
    Bytes name;
    for (char c : typed)
        if (c != '*') name += upper1252(c);
    return name;
}

bool acceptableName(std::string_view typed) {
    if (typed.empty() || typed.size() > kMaxNameLength) return false;
    const Bytes name = playerName(typed);
    if (name.empty()) return false;
    return !(name.starts_with("J:") || name.starts_with("M:"));
}

}  // namespace quiranda::ui

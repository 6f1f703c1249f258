// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/text.h"

namespace quiranda::cp1252 {

// Converts whole strings between UTF-8 and Windows-1252, going through the code point of each
// character.
std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char d = decodeUtf8(utf8, i);
        // The length is at least 1 even for a broken character, so the loop always moves on.
        i += d.length;
        const int b = d.valid ? fromUnicode(d.codePoint) : -1;
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        char32_t cp = toUnicode(static_cast<unsigned char>(ch));
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // For 0xE3 (ã) the two bytes are 0xC0 | 3 = 0xC3 and 0x80 | 0x23 = 0xA3.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace quiranda::cp1252

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the game are byte strings in Windows-1252: on the wire, in the settings file and in
// the match state. Every character position the game talks about is a byte position.
//
// Source files are UTF-8, so the game's own texts are written as "Mão de Onze!!!"_w, which is
// turned into its Windows-1252 bytes at compile time (a character the code page cannot hold is a
// compile error). Conversion to Unicode happens only where a window shows the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quiranda {

using Bytes = std::string;  // Windows-1252 text

namespace cp1252 {

// The code points of the bytes 0x80..0x9F. The five bytes Windows leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows itself converts them, so
// all 256 bytes survive a round trip through Unicode.
inline constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t toUnicode(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : static_cast<char16_t>(b);
}

// The byte for a code point, or -1 when Windows-1252 has none.
constexpr int fromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// One character of UTF-8 read at byte `at`: its code point and how many bytes it took. A stray
// continuation byte, or a lead byte whose continuation bytes do not all follow, is no character:
// it takes the bytes up to where the sequence broke.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 1;
    bool valid = true;
};

constexpr Utf8Char decodeUtf8(std::string_view utf8, std::size_t at) {
    const auto c = static_cast<unsigned char>(utf8[at]);
    Utf8Char d;
    int extra = 0;
    if (c < 0x80) {
        d.codePoint = c;
        return d;
    } else if ((c & 0xE0) == 0xC0) {
        d.codePoint = c & 0x1F;
        extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
        d.codePoint = c & 0x0F;
        extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
        d.codePoint = c & 0x07;
        extra = 3;
    } else {
        d.valid = false;
        return d;
    }
    for (int k = 0; k < extra; ++k) {
        const std::size_t i = at + d.length;
        if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            d.valid = false;
            return d;
        }
        d.codePoint = (d.codePoint << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        ++d.length;
    }
    return d;
}

// Turns UTF-8 into Windows-1252; an unrepresentable or broken character becomes '?' (text typed
// by users).
std::string fromUtf8(std::string_view utf8);
// Windows-1252 to UTF-8, for logs and tools that print.
std::string toUtf8(std::string_view text);

template <std::size_t N>
struct Literal {
    char data[N]{};
    std::size_t size = 0;
    consteval Literal(const char (&utf8)[N]) {
        const std::string_view text(utf8, N - 1);
        for (std::size_t i = 0; i < text.size();) {
            const Utf8Char d = decodeUtf8(text, i);
            i += d.length;
            if (!d.valid) throw "not UTF-8";
            const int b = fromUnicode(d.codePoint);
            if (b < 0) throw "character not in Windows-1252";
            data[size++] = static_cast<char>(b);
        }
    }
};

}  // namespace cp1252

// A game text known at compile time: a view of static bytes that also turns into a Bytes where
// one is wanted.
struct WText : std::string_view {
    constexpr WText(std::string_view s) : std::string_view(s) {}
    operator std::string() const { return std::string(data(), size()); }
};

inline std::string operator+(WText a, const std::string& b) {
    std::string r(a.data(), a.size());
    return r.append(b);
}
inline std::string operator+(const std::string& a, WText b) {
    std::string r(a);
    return r.append(b.data(), b.size());
}
inline std::string operator+(WText a, const char* b) {
    return a + std::string(b);
}
inline std::string operator+(const char* a, WText b) {
    return std::string(a) + b;
}

// "Mão"_w: the Windows-1252 bytes of a UTF-8 literal, computed at compile time.
template <cp1252::Literal L>
constexpr WText operator""_w() {
    return WText(std::string_view(L.data, L.size));
}

}  // namespace quiranda

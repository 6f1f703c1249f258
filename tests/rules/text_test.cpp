// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "rules/text.h"

using namespace quiranda;

TEST(Windows1252, GameTextsAreSingleBytesOnTheWire) {
    EXPECT_EQ("Mão de Onze!!!"_w.size(), 14u);
    EXPECT_EQ("Mão de Onze!!!"_w[1], '\xE3');
    EXPECT_EQ("Versões dos aplicativos são incompatíveis..."_w.size(), 44u);
    EXPECT_EQ("€"_w, "\x80");
}

TEST(Windows1252, EveryByteSurvivesTheTripThroughUnicode) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(byte)), byte) << "byte " << b;
        EXPECT_EQ(cp1252::fromUnicode(cp1252::toUnicode(static_cast<unsigned char>(b))), b);
    }
}

TEST(Windows1252, TypedCharactersItCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(cp1252::fromUtf8("ok ação €"), "ok a\xE7\xE3o \x80");
    EXPECT_EQ(cp1252::fromUtf8("日本"), "??");
    EXPECT_EQ(cp1252::fromUtf8("a\xC3"), "a?");  // cut in the middle of a character
}

TEST(Windows1252, BrokenUtf8BecomesOneQuestionMarkAndKeepsWhatFollows) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\x80x", "?x"},            // a stray continuation byte
        {"\xE3\x81x", "?x"},        // a three-byte lead with one continuation: the x still counts
        {"\xC3\xC3\xA7", "?\xE7"},  // a lead without its continuation, then a whole "ç"
        {"\xFFok", "?ok"},          // no lead byte at all
        {"\xF0\x9F\x98\x80", "?"},  // whole, but outside the code page
    };
    for (const auto& [utf8, expected] : cases) EXPECT_EQ(cp1252::fromUtf8(utf8), expected) << utf8;
    // The same decoder turns the game's texts into bytes while compiling.
    static_assert(cp1252::decodeUtf8("\xC3\xA3", 0).codePoint == 0xE3);
    static_assert(!cp1252::decodeUtf8("\xE3\x81x", 0).valid);
}

TEST(Windows1252, GameTextsJoinWithRuntimeTexts) {
    const std::string name = "ZECA";
    EXPECT_EQ(name + ", TRUCOU EM MÃO DE ONZE!!!"_w, "ZECA, TRUCOU EM M\xC3O DE ONZE!!!");
    EXPECT_EQ("Ultima conexão no socket("_w + name, "Ultima conex\xE3o no socket(ZECA");
    EXPECT_EQ("é"_w + "!", "\xE9!");
    EXPECT_EQ("x" + "ã"_w, "x\xE3");
}

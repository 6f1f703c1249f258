#include <gtest/gtest.h>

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

TEST(Windows1252, GameTextsJoinWithRuntimeTexts) {
    const std::string name = "ZECA";
    EXPECT_EQ(name + ", TRUCOU EM MÃO DE ONZE!!!"_w, "ZECA, TRUCOU EM M\xC3O DE ONZE!!!");
    EXPECT_EQ("Ultima conexão no socket("_w + name, "Ultima conex\xE3o no socket(ZECA");
    EXPECT_EQ("é"_w + "!", "\xE9!");
    EXPECT_EQ("x" + "ã"_w, "x\xE3");
}

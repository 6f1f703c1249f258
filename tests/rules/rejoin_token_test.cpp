// SPDX-License-Identifier: GPL-3.0-or-later
// The match's token as it travels: 32 hex digits, nothing else; compared whole; never shown.
#include <gtest/gtest.h>

#include "rules/rejoin.h"

using namespace quiranda::rules;

// Fixes both directions of the token's text form: tokenText writes two lower-case digits a byte,
// parseToken takes either case, and the round trip must give back the same sixteen bytes.
TEST(RejoinToken, TravelsAsThirtyTwoHexDigitsAndNothingElseIsOne) {
    // 0x00 and 0x01 need their leading zeros kept, and 0x80 and above would go wrong if a byte
    // were widened as a signed char.
    const RejoinToken t{0x00, 0x01, 0x7f, 0x80, 0xff, 0x10, 0xab, 0xcd,
                        0xef, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde};
    EXPECT_EQ(tokenText(t), "00017f80ff10abcdef123456789abcde");
    ASSERT_TRUE(parseToken("00017F80FF10ABCDEF123456789ABCDE"));
    EXPECT_TRUE(sameToken(*parseToken(tokenText(t)), t));
    // The last three are 32 characters long, so a length check alone would let them in: a final g,
    // a leading space, an 0x prefix.
    for (const char* bad : {"", "00017f80ff10abcdef123456789abcd",
                            "00017f80ff10abcdef123456789abcde0", "00017f80ff10abcdef123456789abcdg",
                            " 0017f80ff10abcdef123456789abcde", "0x017f80ff10abcdef123456789abcde"})
        EXPECT_FALSE(parseToken(bad)) << '"' << bad << '"';
    // One flipped bit per byte, so a comparison that skipped or stopped before any position would
    // fail here.
    for (std::size_t i = 0; i < t.size(); ++i) {
        RejoinToken other = t;
        other[i] ^= 1;
        EXPECT_FALSE(sameToken(t, other)) << "byte " << i;
    }
}

TEST(RejoinToken, IsNeverShownAndTheResumedScoreStaysInTheMatch) {
    EXPECT_EQ(withoutSecret("VOLTA:CHAVE:00017f80ff10abcdef123456789abcde"), "VOLTA:CHAVE:(...)");
    EXPECT_EQ(withoutSecret("VOLTA:SOU:anything"), "VOLTA:SOU:(...)");
    EXPECT_EQ(withoutSecret("VOLTA:RETOMADA:7:5"), "VOLTA:RETOMADA:7:5");
    EXPECT_EQ(parseResumedScore("7:5"), (std::array<int, 2>{7, 5}));
    EXPECT_EQ(parseResumedScore("12:0"), (std::array<int, 2>{12, 0}));
    // Twelve is the highest score taken, so 13 is refused, as are a sign, a third field and
    // trailing text.
    for (const char* bad : {"", "7", "7:", ":5", "13:0", "-1:3", "7:5:1", "07:05x", "1 :2"})
        EXPECT_FALSE(parseResumedScore(bad)) << '"' << bad << '"';
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Trick outcomes under the strength order of a hand.
#include <gtest/gtest.h>

#include "rules/manilha.h"
#include "rules/trick.h"

using namespace quiranda::rules;

namespace {

// Judges client card against server card, the server's key made as its play makes it.
TrickResult judge(const char* vira, const char* client, const char* server) {
    const StrengthTable t = buildStrengthTable(manilhaRankFor(vira));
    return judgeTrick(t, client, strengthKey(server, std::string_view(t[0]).substr(0, 2)));
}

}  // namespace

TEST(Trick, Outcomes) {
    struct Case {
        const char* vira;
        const char* client;
        const char* server;
        TrickResult result;
    };
    const Case cases[] = {
        // Manilha against manilha: the suit decides, P, C, E, M.
        {"7 P", "10M", "10E", ServerWon},
        {"7 P", "10P", "10C", ClientWon},
        {"7 P", "10C", "10E", ClientWon},
        {"3 E", "4 M", "4 P", ServerWon},
        // A manilha beats the normally strongest card.
        {"7 P", "3 C", "10M", ServerWon},
        {"7 P", "10P", "3 C", ClientWon},
        // Ordinary ranks: suits carry no weight.
        {"7 P", "3 C", "3 E", Tie},
        {"3 E", "5 P", "5 M", Tie},
        {"3 E", "6 P", "5 M", ClientWon},
        {"7 P", "4 P", "7 C", ServerWon},
        {"12E", "2 P", "3 P", ServerWon},
        {"12E", "A M", "3 P", ClientWon},  // vira 12: the aces are manilhas
        // Face down against face up, and against face down.
        {"7 P", "E", "4 C", ServerWon},
        {"7 P", "4 C", "E", ClientWon},
        {"7 P", "E", "E", Tie},
        // A text that is no card ranks with the hidden ones.
        {"7 P", "XYZ", "E", Tie},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judge(c.vira, c.client, c.server), c.result)
            << "vira " << c.vira << ": " << c.client << " against " << c.server;
}

TEST(Trick, EqualPositionsTieAndLowerWins) {
    EXPECT_EQ(trickOutcome(5, 5), Tie);
    EXPECT_EQ(trickOutcome(1, 2), ClientWon);
    EXPECT_EQ(trickOutcome(15, 13), ServerWon);
    EXPECT_EQ(trickOutcome(15, 15), Tie);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The host's seating of a game of four: seats chosen or drawn, the computer in empty seats, and
// when the game may start.
#include <gtest/gtest.h>

#include "rules/four_seating.h"

namespace quiranda::rules {
namespace {

TEST(FourSeating, TheHostSeatsPlayersAndTheComputerAndStartsOnlyWithEverySeatHeld) {
    FourSeating t("ANA");
    const int bia = t.join("BIA"), caio = t.join("CAIO");
    EXPECT_FALSE(t.mayStart());
    EXPECT_TRUE(t.seatPlayer(0, seatAt(0)));
    EXPECT_TRUE(t.seatPlayer(bia, seatAt(2)));  // the host's partner, opposite
    EXPECT_TRUE(t.seatPlayer(caio, seatAt(1)));
    EXPECT_FALSE(t.mayStart());
    EXPECT_TRUE(t.seatComputer(seatAt(3), 1));
    EXPECT_TRUE(t.mayStart());
    EXPECT_EQ(t.nameAt(seatAt(2)), "BIA");
    EXPECT_EQ(t.nameAt(seatAt(3)), "");

    // Moving a player empties the seat it left; a player who leaves empties theirs.
    EXPECT_TRUE(t.seatPlayer(caio, seatAt(3)));
    EXPECT_TRUE(t.seats()[1].empty());
    EXPECT_FALSE(t.seats()[3].computerLevel);
    EXPECT_FALSE(t.mayStart());
    t.leave(bia);
    EXPECT_TRUE(t.seats()[2].empty());
    EXPECT_FALSE(t.seatPlayer(bia, seatAt(2)));  // gone
    EXPECT_FALSE(t.seatComputer(seatAt(1), 3));  // no such level
    const int davi = t.join("DAVI");
    EXPECT_EQ(t.standing(), std::vector<int>{davi});
    EXPECT_FALSE(t.mayStart());
}

TEST(FourSeating, ADrawSeatsEveryoneAroundTheComputerAndTheSameDrawSeatsAlike) {
    auto seated = [](std::uint64_t draw) {
        FourSeating t("ANA");
        t.join("BIA");
        t.join("CAIO");
        t.seatComputer(seatAt(1), 2);
        t.drawSeats(draw);
        return t;
    };
    const FourSeating a = seated(7), b = seated(7);
    EXPECT_TRUE(a.mayStart());
    EXPECT_EQ(a.seats()[1].computerLevel, 2);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(a.seats()[static_cast<std::size_t>(k)].player,
                  b.seats()[static_cast<std::size_t>(k)].player);
    bool differs = false;
    for (std::uint64_t d = 0; d < 20 && !differs; ++d) differs = seated(d).seatOf(0) != a.seatOf(0);
    EXPECT_TRUE(differs);  // the host does not always get the same seat
}

}  // namespace
}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
// The host's seating of a game for four: the seats fill as players join, the host chooses or
// draws the partner, the computer takes empty seats at the level chosen, and the game starts only
// with every seat taken.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/widgets/form_renderer.h"
#include "view/dialogs/seating_dialog.h"

using namespace quiranda;
using ui::SeatingDialog;
using Kind = SeatingDialog::Occupant::Kind;

namespace {

std::array<Bytes, 4> names(const SeatingDialog& d) {
    std::array<Bytes, 4> all;
    for (std::size_t s = 0; s < 4; ++s) all[s] = d.seats()[s].name;
    return all;
}

}  // namespace

TEST(Seating, PlayersTakeTheEmptySeatsInTurnAndLeaveThemEmpty) {
    SeatingDialog d("ANA");
    EXPECT_EQ(d.seatName[0]->caption(), "ANA (você)"_w);
    EXPECT_FALSE(d.Comecar.enabled());
    // A partner's button has nobody to move yet.
    EXPECT_FALSE(d.partnerButton[1]->enabled());
    EXPECT_TRUE(d.join(7, "BIA"));
    EXPECT_TRUE(d.join(8, "CAIO"));
    EXPECT_TRUE(d.join(9, "DUDA"));
    EXPECT_FALSE(d.join(10, "EVA"));  // every seat is taken
    EXPECT_EQ(names(d), (std::array<Bytes, 4>{"ANA", "BIA", "CAIO", "DUDA"}));
    EXPECT_TRUE(d.Comecar.enabled());
    d.leave(8);
    EXPECT_EQ(d.seats()[2].kind, Kind::Empty);
    EXPECT_EQ(d.seatName[2]->caption(), "lugar vazio");
    EXPECT_FALSE(d.Comecar.enabled());
    // Whoever comes next sits where the one who left sat.
    d.join(11, "EVA");
    EXPECT_EQ(d.seats()[2].person, 11);
}

TEST(Seating, TheHostChoosesOrDrawsThePartnerAndTheOthersFaceThem) {
    SeatingDialog d("ANA");
    d.join(1, "BIA");
    d.join(2, "CAIO");
    d.join(3, "DUDA");
    d.partnerButton[3]->click();
    EXPECT_EQ(names(d), (std::array<Bytes, 4>{"ANA", "BIA", "DUDA", "CAIO"}));
    // Drawn: each number picks one of the three other seats as the partner.
    struct Case {
        std::uint32_t random;
        Bytes partner;
    };
    for (const Case& c : {Case{0, "BIA"}, Case{1, "DUDA"}, Case{2, "CAIO"}, Case{5, "CAIO"}}) {
        SeatingDialog drawn("ANA");
        drawn.join(1, "BIA");
        drawn.join(2, "DUDA");
        drawn.join(3, "CAIO");
        drawn.random = [&c] { return c.random; };
        drawn.Sortear.click();
        EXPECT_EQ(drawn.seats()[2].name, c.partner) << c.random;
        EXPECT_EQ(drawn.seats()[0].kind, Kind::Host);
    }
}

TEST(Seating, TheComputerFillsAnEmptySeatAtTheLevelChosenAndStartsTheGame) {
    SeatingDialog d("ANA");
    d.join(1, "BIA");
    EXPECT_FALSE(d.computerButton[1]->enabled());  // a person's seat is not the computer's
    d.levelButton[0]->click();
    d.computerButton[2]->click();
    d.computerButton[3]->click();
    EXPECT_EQ(d.seats()[2].kind, Kind::Computer);
    EXPECT_EQ(d.seatName[3]->caption(), "COMPUTADOR - Fácil"_w);
    EXPECT_TRUE(d.levelButton[0]->down());
    EXPECT_FALSE(d.levelButton[2]->down());
    d.levelButton[1]->click();
    EXPECT_EQ(d.level(), 1);
    EXPECT_EQ(d.seatName[2]->caption(), "COMPUTADOR - Médio"_w);
    // The seat given back is empty, and a person may take it.
    d.computerButton[3]->click();
    EXPECT_EQ(d.seats()[3].kind, Kind::Empty);
    d.computerButton[3]->click();
    d.setOpen(true);
    d.Comecar.click();
    EXPECT_TRUE(d.Started);
    EXPECT_FALSE(d.isOpen());
}

TEST(Seating, TheDialogIsDrawnWithNoControlOverAnother) {
    SeatingDialog d("ANA");
    QWidget host;
    widgets::FormRenderer renderer(d, &host, nullptr, nullptr, 2.0);
    const auto& all = d.controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        QWidget* a = renderer.widget(*all[i]);
        ASSERT_NE(a, nullptr) << all[i]->name();
        EXPECT_TRUE(host.rect().contains(a->geometry())) << all[i]->name();
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(a->geometry().intersects(renderer.widget(*all[j])->geometry()))
                << all[i]->name() << " and " << all[j]->name();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The host's seating of a game for four: the seats fill as players join, the host chooses or
// draws the partner, the computer takes empty seats at the level chosen, and the game starts only
// with every seat taken.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/widgets/form_renderer.h"
#include "view/dialogs/seating_dialog.h"

using namespace quiranda;
using rules::FourSeating;
using ui::SeatingDialog;

namespace {

// The seats' captions as the dialog shows them, the host's row first.
std::array<Bytes, 4> shown(const SeatingDialog& d) {
    std::array<Bytes, 4> all;
    for (std::size_t r = 0; r < 4; ++r) all[r] = d.seatName[r]->caption();
    return all;
}

}  // namespace

TEST(Seating, PlayersTakeTheEmptySeatsInTurnAndLeaveThemEmpty) {
    FourSeating seating("ANA");
    SeatingDialog d(seating);
    EXPECT_EQ(seating.seatOf(0), rules::Side::Client);
    EXPECT_FALSE(d.Comecar.enabled());
    // A partner's button has nobody to move yet.
    EXPECT_FALSE(d.partnerButton[1]->enabled());
    seating.join("BIA");
    const int caio = seating.join("CAIO");
    seating.join("DUDA");
    d.refresh();
    EXPECT_EQ(shown(d), (std::array<Bytes, 4>{"ANA (você)"_w, "BIA", "CAIO", "DUDA"}));
    EXPECT_TRUE(d.Comecar.enabled());
    seating.leave(caio);
    d.refresh();
    EXPECT_EQ(d.seatName[2]->caption(), "lugar vazio");
    EXPECT_FALSE(d.Comecar.enabled());
    // Whoever comes next sits where the one who left sat.
    const int eva = seating.join("EVA");
    d.refresh();
    EXPECT_EQ(seating.seatOf(eva), rules::seatAt(2));
}

TEST(Seating, TheHostChoosesOrDrawsThePartnerAndTheOthersFaceThem) {
    FourSeating seating("ANA");
    SeatingDialog d(seating);
    seating.join("BIA");
    seating.join("CAIO");
    const int duda = seating.join("DUDA");
    d.refresh();
    d.partnerButton[3]->click();
    EXPECT_EQ(shown(d), (std::array<Bytes, 4>{"ANA (você)"_w, "BIA", "DUDA", "CAIO"}));
    EXPECT_EQ(seating.seatOf(duda), rules::seatAt(2));  // opposite the host: partners
    // Drawn: everyone seated at random; the dialog shows the host's pair on the left wherever
    // the host now sits.
    d.random = [] { return std::uint64_t{7}; };
    d.Sortear.click();
    const auto host = *seating.seatOf(0);
    EXPECT_EQ(d.hostSeat(), rules::seat(host));
    EXPECT_EQ(d.seatName[0]->caption(), "ANA (você)"_w);
    EXPECT_EQ(d.seatName[2]->caption(),
              Bytes(seating.nameAt(rules::seatAt((rules::seat(host) + 2) % 4))));
    EXPECT_TRUE(d.Comecar.enabled());
}

TEST(Seating, TheComputerFillsAnEmptySeatAtTheLevelChosenAndStartsTheGame) {
    FourSeating seating("ANA");
    SeatingDialog d(seating);
    seating.join("BIA");
    d.refresh();
    EXPECT_FALSE(d.computerButton[1]->enabled());  // a person's seat is not the computer's
    d.levelButton[0]->click();
    d.computerButton[2]->click();
    d.computerButton[3]->click();
    EXPECT_EQ(seating.seats()[2].computerLevel, 0);
    EXPECT_EQ(d.seatName[3]->caption(), "COMPUTADOR - Fácil"_w);
    EXPECT_TRUE(d.levelButton[0]->down());
    EXPECT_FALSE(d.levelButton[2]->down());
    // The level chosen is every computer seat's.
    d.levelButton[1]->click();
    EXPECT_EQ(seating.seats()[3].computerLevel, 1);
    EXPECT_EQ(d.seatName[2]->caption(), "COMPUTADOR - Médio"_w);
    // The seat given back is empty, and a person may take it.
    d.computerButton[3]->click();
    EXPECT_TRUE(seating.seats()[3].empty());
    EXPECT_FALSE(d.Comecar.enabled());
    d.computerButton[3]->click();
    d.setOpen(true);
    ASSERT_TRUE(d.Comecar.enabled());
    d.Comecar.click();
    EXPECT_TRUE(d.Started);
    EXPECT_FALSE(d.isOpen());
}

TEST(Seating, TheDialogIsDrawnWithNoControlOverAnother) {
    FourSeating seating("ANA");
    SeatingDialog d(seating);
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

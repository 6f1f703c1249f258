// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's seating of a game for four ("Lugares da mesa"): who has joined, the two pairs
// (the host's, and the other), and "Começar" once every seat is taken. The host chooses a
// partner among those who joined ("Parceiro") or draws one ("Sortear"), and may give any empty
// seat to the computer at the level chosen below ("Fácil", "Médio", "Difícil").
//
// It shows and changes the host table's own seating (rules::FourSeating): partners sit opposite,
// seats 0 and 2 against 1 and 3. The table tells the dialog when someone comes or goes while it
// is open, and starts the game once it closes with Started.
#include <array>
#include <cstdint>
#include <functional>

#include "rules/four_seating.h"
#include "view/controls.h"

namespace quiranda::ui {

class SeatingDialog : public Form {
  public:
    static constexpr int kSeats = 4;
    static constexpr int kLevels = 3;

    // Shows and changes the host table's seating, which outlives the dialog. The host (player
    // 0) sits at seat 0 unless seated elsewhere.
    explicit SeatingDialog(rules::FourSeating& seating);

    Control TeamCaption, OthersCaption;
    std::array<Control*, kSeats> seatName{};
    std::array<Control*, kSeats> partnerButton{};   // for the two opponents' seats
    std::array<Control*, kSeats> computerButton{};  // for every seat but the host's
    Control LevelCaption;
    std::array<Control*, kLevels> levelButton{};
    Control Sortear, Comecar, Cancelar;

    // The seating changed (someone joined or left): whoever joined and stands takes the first
    // empty seat, and the dialog shows it.
    void refresh();
    // The host's partner becomes the player of `seat` (an opponent's seat): the two change
    // places.
    void choosePartner(int seat);
    // Everyone who joined is seated at random, the teams drawn, by a random number.
    void drawSeats(std::uint64_t random);
    // An empty seat goes to the computer, a computer's seat is empty again.
    void toggleComputer(int seat);
    // The level of every seat the computer holds, and of the next one given to it.
    void chooseLevel(int level);

    int level() const { return level_; }
    // The seats as the dialog shows them: the host's first, then in the order of play.
    int hostSeat() const;
    bool Started = false;
    // Where "Sortear" draws its number from (the table's random source).
    std::function<std::uint64_t()> random;

  private:
    rules::FourSeating& seating_;
    int level_ = 2;
};

}  // namespace quiranda::ui

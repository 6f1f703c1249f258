// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's seating of a game for four ("Lugares da mesa"): who has joined, the two pairs
// (the host's, and the other), and "Começar" once every seat is taken. The host chooses a
// partner among those who joined ("Parceiro") or draws one ("Sortear"), and may give any empty
// seat to the computer at the level chosen below ("Fácil", "Médio", "Difícil").
//
// Seats are numbered in the order of play, the host's first: partners sit opposite, so seats 0
// and 2 are the host's pair and seats 1 and 3 the other. The table tells the dialog who comes and
// goes while it is open, and reads the seating once it closes with Started.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "view/controls.h"

namespace quiranda::ui {

class SeatingDialog : public Form {
  public:
    static constexpr int kSeats = 4;
    static constexpr int kLevels = 3;

    struct Occupant {
        enum class Kind { Empty, Host, Person, Computer };
        Kind kind = Kind::Empty;
        Bytes name;
        int person = -1;  // for a person: the number the table gave at the join
        friend bool operator==(const Occupant&, const Occupant&) = default;
    };

    explicit SeatingDialog(std::string_view hostName);

    Control TeamCaption, OthersCaption;
    std::array<Control*, kSeats> seatName{};
    std::array<Control*, kSeats> partnerButton{};   // none for the host and its partner's seat
    std::array<Control*, kSeats> computerButton{};  // none for the host
    Control LevelCaption;
    std::array<Control*, kLevels> levelButton{};
    Control Sortear, Comecar, Cancelar;

    // Someone joined: the first empty seat is theirs. False when every seat is taken.
    bool join(int person, std::string_view name);
    // Someone left before the start: their seat is empty again.
    void leave(int person);
    // The partner the host chooses: the occupant of `seat` (1 or 3) changes places with the
    // partner's seat.
    void choosePartner(int seat);
    // The partner drawn among the three other seats, by a random number.
    void drawPartner(std::uint32_t random);
    // An empty seat goes to the computer, a computer's seat is empty again.
    void toggleComputer(int seat);
    void chooseLevel(int level);

    const std::array<Occupant, kSeats>& seats() const { return seats_; }
    int level() const { return level_; }
    bool Started = false;
    // Where "Sortear" draws its number from (the table's random source).
    std::function<std::uint32_t()> random;

  private:
    void refresh();
    std::array<Occupant, kSeats> seats_{};
    int level_ = 2;
};

}  // namespace quiranda::ui

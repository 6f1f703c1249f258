// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's seating of a game of four, before it starts: who has joined, which seat each
// player takes (chosen by the host or drawn), and the computer, at a level, in any seat nobody
// holds. It is the view model of the host's seating dialog: names, seats, teams, whether the
// game may start. The host sits too; partners sit opposite (seats 0 and 2, 1 and 3).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/hand_engine.h"

namespace quiranda::rules {

class FourSeating {
  public:
    // Who may sit: the host (player 0) and each guest that joined, by the order of joining.
    struct Player {
        int id;
        std::string name;
    };
    // What a seat holds: a player, the computer at a level, or nobody yet.
    struct Seat {
        std::optional<int> player;
        std::optional<int> computerLevel;  // 0..2
        bool empty() const { return !player && !computerLevel; }
    };

    explicit FourSeating(std::string hostName);

    // A guest joined (its id), or left before the start: its seat, if it had one, is empty again.
    int join(std::string name);
    void leave(int player);

    // The host puts a player in a seat; whoever or whatever sat there is unseated, and the
    // player's old seat is empty.
    bool seatPlayer(int player, Side seat);
    // The computer takes an empty seat, or a seat whose player is moved out, at a level.
    bool seatComputer(Side seat, int level);
    void emptySeat(Side seat);
    // Everyone who has joined is seated at random in the seats not given to the computer, the
    // teams drawn; `draw` is any number, the same number giving the same seating.
    void drawSeats(std::uint64_t draw);

    const std::vector<Player>& players() const { return players_; }
    const std::array<Seat, 4>& seats() const { return seats_; }
    std::optional<Side> seatOf(int player) const;
    // The name of a seat's player; empty for the computer or nobody (the view names those).
    std::string nameAt(Side seat) const;
    // Joined players without a seat.
    std::vector<int> standing() const;
    // The game may start once every seat is held and nobody who joined is left standing.
    bool mayStart() const;

  private:
    std::vector<Player> players_;
    std::array<Seat, 4> seats_{};
    int nextId_ = 1;
};

}  // namespace quiranda::rules

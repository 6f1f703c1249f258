// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player who presses, at random moments, any play control its table offers: a deck card of the
// spread while it may cut, an own card, EscondeB, TrucoButton, CorreButton. It answers the truco
// and hand-of-eleven questions at random too (closing them included), and while a question is
// open it may first press something else on its table, as an impatient person would.
#include <optional>
#include <random>

#include "driver/seat_driver.h"
#include "support/test_table.h"

namespace quiranda::testing {

class RandomPlayer : private bot::SeatDriver::Choices {
  public:
    RandomPlayer(TestTable& table, std::uint64_t seed);

    // With the given chance presses one live control; returns whether it pressed one.
    bool act(int percent);

  private:
    std::optional<rules::Action> choose(const bot::SeatDriver::Turn& turn) override;
    std::optional<bot::SeatDriver::Answer> answer(const bot::SeatDriver::Question& q) override;

    std::mt19937_64 rng_;
    bot::SeatDriver seat_;
};

}  // namespace quiranda::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for four on this computer (--practice --players 4): the player and a computer
// partner against two computer opponents, the match held here on the engines alone and shown
// at the window's table laid out for four. The computer seats play at the level chosen (the
// computer's levels for four, bot/four_seats.h) and never answer a call for the player's team:
// the player does.
#include <QObject>
#include <QTimer>
#include <random>

#include "table/table.h"

namespace quiranda::app {

class FourPractice : public QObject, public FourSeatsSource {
  public:
    // How long a computer seat takes over a step, the pause between two hands, and the one
    // before the next match begins (tests set them).
    static inline int stepMs = 700, betweenHandsMs = 1800, betweenMatchesMs = 4000;

    // The shuffles and the computers' choices draw from `seed` (a fixed one in tests).
    FourPractice(Table& table, int level, std::uint64_t seed = std::random_device{}());
    ~FourPractice() override;

    const rules::SeatedMatch& match() const override { return match_; }
    rules::Side seat() const override { return rules::Side::Client; }
    void ask(rules::Action action) override;

  private:
    void moved();
    void computerStep();
    void dealNext();

    Table& table_;
    int level_;
    rules::SeatedMatch match_{4, rules::Side::Server};
    std::mt19937_64 rng_;
    QTimer next_;
};

}  // namespace quiranda::app

#pragma once
// A player who presses, at random moments, any play control its table offers: a deck card of the
// spread while it may cut, an own card, EscondeB, TrucoButton, CorreButton. It answers the truco
// and hand-of-eleven questions at random too (closing them included), and while a question is
// open it may first press something else on its table, as an impatient person would.
#include <random>
#include <string>
#include <vector>

#include "support/test_table.h"

namespace quiranda::testing {

class RandomPlayer {
  public:
    RandomPlayer(TestTable& table, std::uint64_t seed);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // What a person could press now, by control name.
    std::vector<ui::Control*> liveControls() const;
    // With the given chance presses one live control; returns its name (empty: nothing).
    std::string act(int percent);

    int presses = 0;

  private:
    void answer(ui::Form& question);
    TestTable& table_;
    std::mt19937_64 rng_;
};

}  // namespace quiranda::testing

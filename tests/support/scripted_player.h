// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player for tests and the benchmark that sits at one table and does what a person would:
// clicks a deck card when its side is to cut, presses EscondeB and clicks an own card when its
// hand is armed. It acts only through the view model (armed handlers, visibility, enabled
// state), from the event loop: a change of the view schedules a look on the next pass, so it
// never clicks inside a handler that is still running. The questions about the hand are left to
// the table's scripted dialogs.
#include <functional>
#include <vector>

#include "driver/seat_driver.h"
#include "support/test_table.h"

namespace quiranda::testing {

class ScriptedPlayer : private bot::SeatDriver::Choices {
  public:
    // What the player sees when its hand is armed (trick, playable, mayHide, ...).
    using Turn = bot::SeatDriver::Turn;

    explicit ScriptedPlayer(TestTable& table);

    // Which deck position to click (1..40) when this side cuts; default 1.
    std::function<int()> cutPolicy;
    // Which slot to play, one of turn.playable; default the first.
    std::function<int(const Turn&)> cardPolicy;
    // Whether to press EscondeB first (asked only when it is enabled); default never.
    std::function<bool(const Turn&)> hidePolicy;
    // Asked before every play: false holds the turn (call poke() to look again later). A test
    // may do something else instead here, such as calling truco.
    std::function<bool(const Turn&)> beforePlay;
    // When set (1..3), the player does not play in that trick or any later one.
    int stopBeforeTrick = 0;
    // Whether the player cuts at all.
    bool cuts = true;
    // When set and true, the player neither cuts nor plays: a test stops a match at a set point
    // (say, the sixth hand) however fast the machine plays up to it.
    std::function<bool()> holdWhen;

    // Looks at the table on the next pass of the event loop.
    void poke() { seat_.poke(); }
    // Looks at the table now; returns whether it clicked something.
    bool act() { return seat_.act(); }

    int cutsMade = 0;
    int cardsPlayed = 0;
    int cardsHidden = 0;

    TestTable& table() { return table_; }

  private:
    bool holds() override { return holdWhen && holdWhen(); }
    std::optional<rules::Action> choose(const Turn& turn) override;

    TestTable& table_;
    bot::SeatDriver seat_;
};

}  // namespace quiranda::testing

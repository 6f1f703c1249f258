// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game of four shown at this table instead of its own game of two: whoever holds the match
// (a table that hosts four, one that joined a host, the practice of four) lends it to the table,
// which lays its view out for four, shows the match as the seat sees it after every event, and
// hands the player's clicks back as the engine's steps.
#include <functional>
#include <string>

#include "rules/four_table.h"
#include "rules/seated_match.h"

namespace quiranda {

class FourSeatsSource {
  public:
    virtual ~FourSeatsSource() = default;
    // The match, as complete as this table knows it (the view shows only what `seat` may see).
    virtual const rules::SeatedMatch& match() const = 0;
    // The seat of this table's player.
    virtual rules::Side seat() const = 0;
    // A step the player chose (a card, a call, a run, an answer, the hand of eleven): the
    // source takes it or asks the host for it.
    virtual void ask(rules::Action action) = 0;
    // The name of a seat's player, when the source knows it ("" for the computer).
    virtual std::string nameOf(rules::Side) const { return {}; }
    virtual bool knowsNames() const { return false; }
};

// A game of four over the network as one seat's table follows it (FourHostTable::own() at the
// host, FourGuestTable::game() at a guest), with the step the player chose asked of the host.
class FourGameShown : public FourSeatsSource {
  public:
    FourGameShown(const rules::FourGuest& game, std::function<bool(rules::Action)> ask)
        : game_(game), ask_(std::move(ask)) {}
    const rules::SeatedMatch& match() const override { return game_.match(); }
    rules::Side seat() const override { return game_.seat().value_or(rules::Side::Client); }
    void ask(rules::Action action) override { ask_(action); }
    std::string nameOf(rules::Side s) const override {
        return game_.names()[static_cast<std::size_t>(rules::seat(s))];
    }
    bool knowsNames() const override { return true; }

  private:
    const rules::FourGuest& game_;
    std::function<bool(rules::Action)> ask_;
};

}  // namespace quiranda

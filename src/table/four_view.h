// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game of four shown at this table instead of its own game of two: whoever holds the match
// (a table that hosts four, one that joined a host, the practice of four) lends it to the table,
// which lays its view out for four, shows the match as the seat sees it after every event, and
// hands the player's clicks back as the engine's steps.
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
};

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer opponent at a table. It plays one side through the table's view the way a person
// does: clicks a deck card to cut, presses EscondeB and clicks a card of its own hand, presses
// TrucoButton or CorreButton, and answers the truco and hand-of-eleven dialogs.
//
// It decides from the hand as its table's match engine holds it, seen through its own seat's
// eyes: its own cards (unless they lie face down, as in the dark hand), the turned-up card, the
// cards on the table, the score, the truco level, who may raise and whose turn it is. The
// opponent's cards, which the table knows on both sides, are blanked out before it decides, and
// it acts only through the controls its table offers.
#include <cstdint>

#include "bot/decision_times.h"
#include "bot/model_match.h"
#include "bot/players.h"
#include "bot/profile.h"
#include "driver/seat_dialogs.h"
#include "driver/seat_driver.h"
#include "table/table.h"

namespace quiranda::bot {

class BotPlayer : private SeatDriver::Choices {
  public:
    struct Options {
        int level = 2;
        std::uint64_t seed = 1;
        SearchLimits limits;
        // A testing aid: the player sits at the table and never moves, so that its match is
        // sure to stall.
        bool idle = false;
        // When set, decides instead of the level: an opponent from outside the levels, to
        // measure them over real tables.
        Decider decider;
    };

    // The truco call and the hand of eleven that the table shows through `dialogs` are
    // answered by this player; the rest of them as the dialogs are told.
    BotPlayer(Table& table, SeatDialogs& dialogs, Options options);
    ~BotPlayer();
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;

    // Looks at the table on the next pass of the event loop.
    void poke() { seat_.poke(); }

    // How long the decisions took, in milliseconds (for the bench figures).
    DecisionTimes decisionMs;

    // What this player has learned of the other side's betting in the match in play.
    const OpponentProfile& profile() const { return profile_; }

  private:
    bool holds() override { return options_.idle; }
    std::optional<rules::Action> choose(const SeatDriver::Turn& turn) override;
    std::optional<SeatDriver::Answer> answer(const SeatDriver::Question& q) override;

    // What this player may know of the hand on its table.
    Observation observation() const;
    Action decideTimed(const Observation& o);

    // Every step either side takes at the table, as its match engine takes it, goes into the
    // profile; a new match starts a new one.
    void watchStep(Side who, rules::Action action, const HandState& hand);

    Options options_;
    Rng rng_;
    SeatDriver seat_;
    OpponentProfile profile_;
    HandState lastStep_;  // the hand after the last step, as this player sees it
    int watch_ = 0;       // of the table's match engine
};

}  // namespace quiranda::bot

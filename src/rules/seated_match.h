// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A match on the engines alone, for two or four seats: the deal round the table, the hands with
// the mão moving one seat each, the score by team to 12. It is the record of a table of four and
// what the selfplay and the soak of four play; the two-player tables follow their frames with
// the match engine (match_engine.h), on the same hand engine.
//
// Play goes round in seat order (counter-clockwise). The dealer sits before the mão, who is the
// first to get a card and to play; the seat before the dealer cuts. Each new hand's mão is the
// seat that played second in the last one.
#include <array>
#include <optional>

#include "rules/deal.h"
#include "rules/hand_engine.h"

namespace quiranda::rules {

// The mão of the hand after one led by `mao`.
inline constexpr Side nextMao(Side mao, int seats) {
    return nextSeat(mao, seats);
}
// Who cuts the deck for a hand led by `mao`: with two players the mão, at four the mão's
// partner, the seat before the dealer.
inline constexpr Side cutterFor(Side mao, int seats) {
    return seatAt((seat(mao) + seats - 2) % seats);
}

// The cards of a deal: the card at the cut goes to `first`, the next to the seat after it and
// so on round the table, three rounds; the card after the last is turned up. With two seats and
// the server first these are the positions of dealPositions(). Positions wrap round after the
// last card of a deck of `deckSize`.
struct SeatDeal {
    SeatCards hands = kNoCards;
    Card vira = kNoCard;
};
SeatDeal dealAround(const Deck& deck, int cut, Side first, int seats, int deckSize = kDeckSize);

class SeatedMatch {
  public:
    explicit SeatedMatch(int seats, Side firstMao = Side::Server,
                         const RuleSet& rules = paulista());

    int seats() const { return seats_; }
    const RuleSet& ruleSet() const { return *rules_; }
    // By team, kept to 12.
    const std::array<int, 2>& points() const { return points_; }
    // The team that won, once the match is over.
    std::optional<Side> winner() const { return winner_; }
    Side mao() const { return mao_; }
    Side cutter() const { return cutterFor(mao_, seats_); }
    int hands() const { return hands_; }
    // The score the match goes on from (a resumed match, a test), between hands, and the next
    // hand's mão.
    void startFrom(std::array<int, 2> points) { points_ = points; }
    void startFrom(std::array<int, 2> points, Side mao) {
        points_ = points;
        mao_ = mao;
    }

    // Deals the next hand from a shuffled deck of the set, cut at 1..its size (nothing once the
    // match is over).
    void deal(const Deck& deck, int cut);
    // The next hand as dealt elsewhere: a table that follows the host's frames knows its own
    // cards (and its partner's at their hand of eleven); the others are kUnseen.
    void dealt(const SeatDeal& deal);
    // A card of a seat this table could not see, shown as it is played face up.
    void reveal(Side who, int slot, Card card);
    // Whether a hand is in play.
    bool inHand() const { return live_; }
    const HandState& hand() const { return hand_; }

    // Whether `who` may take `action` now: the actor's legal actions, an answer of the actor's
    // partner, and a call while a team stands at 11, which loses the match.
    bool may(Side who, Action action) const;
    // Takes the step when it may be taken; settles the hand when it ends.
    bool take(Side who, Action action);

  private:
    void settle();

    int seats_;
    Side mao_;
    const RuleSet* rules_;
    std::array<int, 2> points_{};
    std::optional<Side> winner_;
    HandState hand_;
    bool live_ = false;
    int hands_ = 0;
};

}  // namespace quiranda::rules

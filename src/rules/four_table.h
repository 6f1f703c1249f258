// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ends of a game of four, without the sockets: the host, whose match is the record and
// who tells each seat what it may see (four_frames.h), and a guest, whose own match follows the
// host's frames. A table of four holds a FourHost and sends each seat's frames to its guest; a
// table that joined holds a FourGuest.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/four_frames.h"
#include "rules/seated_match.h"

namespace quiranda::rules {

class FourHost {
  public:
    explicit FourHost(Side firstMao = Side::Server);

    const SeatedMatch& match() const { return match_; }
    // Tells a guest where it sits, which begins a match at its table.
    void seatGuest(Side seat);
    // A frame for every seat (the seats' names).
    void tellAll(const std::string& frame) { sendAll(frame); }
    // Deals the next hand: the mão and the score to all, each seat its cards, the team at 11
    // each other's, the turned-up card to all.
    void deal(const Deck& deck, int cut);
    // A step of any seat (the host's own, a computer's, a guest's asked for): taken when the
    // match allows it, and told to every seat.
    bool take(Side who, Action action);
    // A frame of the guest at `from`: a step asked for is taken when it may be; any other frame
    // of four from a guest is refused.
    bool receive(Side from, std::string_view frame);
    // The frames for `seat` since it was last asked, in order.
    std::vector<std::string> frames(Side seat);

  private:
    void send(Side seat, std::string frame);
    void sendAll(const std::string& frame);

    SeatedMatch match_;
    std::array<std::vector<std::string>, kMostSeats> outbox_;
};

class FourGuest {
  public:
    // Takes one frame of the host. False for one that contradicts what this table follows (a
    // step its seat's engine does not allow, a card it already knew otherwise, a score or mão
    // it did not reach): the host's word holds for the score and the mão, and a refused step is
    // not taken.
    bool take(std::string_view frame);

    std::optional<Side> seat() const { return seat_; }
    const SeatedMatch& match() const { return match_; }
    // Whether this table's player is to step now: its seat's turn, or a call to the team whose
    // seat to answer is the computer's partner seat (no name), when the player answers for it.
    bool toAct(bool answersForTeam = true) const;
    // Whether this table's seat may ask for `action` now (what its controls offer).
    bool may(Action action) const { return seat_ && match_.may(*seat_, action); }
    int surprises() const { return surprises_; }
    // Each seat's name as the host told it (empty for the computer).
    const std::array<std::string, kMostSeats>& names() const { return names_; }

  private:
    bool takeStep(const FourFrame& f);

    std::optional<Side> seat_;
    SeatedMatch match_{4};
    SeatDeal dealing_;
    bool dealingOpen_ = false;
    bool followed_ = false;  // a hand of this match has been dealt
    int surprises_ = 0;
    std::array<std::string, kMostSeats> names_;
};

}  // namespace quiranda::rules

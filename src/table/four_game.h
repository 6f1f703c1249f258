// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game of four over the network: the host's table, which takes up to three guests on its
// port, seats them (rules/four_seating.h) and runs the match (rules/four_table.h), and a guest's
// table, which joins it by address. The host's own player and the computer's seats act on the
// host; each guest acts through its connection.
//
// A caller that has not sent the version literal and then the offer of four as its first two
// frames is no guest: its connection is closed, and it never sees a frame of four.
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "net/frame_links.h"
#include "rules/four_seating.h"
#include "rules/four_table.h"
#include "rules/rejoin.h"

namespace quiranda {

// Runs `then` once `ms` have passed, from the event loop (QTimer in production, by hand in
// tests).
using FourTimer = std::function<void(int ms, std::function<void()> then)>;

// A guest who drops is waited for this long, its seat held, before the computer takes it; with
// the token it was given at the start it may take its seat back at any time after. A host who
// drops ends the game: the match is its table's, and every guest is told by its connection.
inline constexpr int kFourRejoinWaitMs = 120000;
// A guest's name is kept to this many bytes, as a player's name is.
inline constexpr std::size_t kFourNameBytes = 10;

class FourHostTable {
  public:
    // How the computer plays a seat: the seat, the hand as that seat sees it, the level.
    using Computer = std::function<rules::Action(rules::Side, const rules::HandState&, int level)>;

    FourHostTable(FrameHost& links, std::string hostName, std::string_view versionLiteral,
                  Computer computer);
    ~FourHostTable();
    FourHostTable(const FourHostTable&) = delete;
    FourHostTable& operator=(const FourHostTable&) = delete;

    void setTimer(FourTimer timer) { timer_ = std::move(timer); }
    // The port it listens on (0: could not).
    int listen(std::string_view address, int port) { return links_.listen(address, port); }

    // The view model of the seating: who joined, the seats, whether it may start.
    rules::FourSeating& seating() { return seating_; }
    std::function<void()> onSeatingChanged;
    // Starts the match once every seat is held; `seed` draws the shuffles and cuts.
    bool start(std::uint64_t seed);
    bool started() const { return started_; }
    // Once a match is over: the next one, the same seats.
    bool nextMatch();

    const rules::SeatedMatch& match() const { return host_.match(); }
    // The host player's own table, as it sees the match.
    const rules::FourGuest& own() const { return own_; }
    // A step of the host player's seat.
    bool ask(rules::Action action);
    // Whether the host player answers the calls made to the team when the seat to answer is
    // the computer's (as a guest says with "QUATRO:RESPONDO:"); on by default. A computer never
    // answers for a player who does.
    void answerForTeam(bool on) { answersForTeam_[0] = on; }
    // Steps a guest asked for that the match did not allow: zero while every table offers only
    // what its engine allows.
    int refused() const { return refused_; }
    // Told after every step of any seat, and after each deal.
    std::function<void()> onChanged;

  private:
    enum class Stage { Version, Offer, Name, Joined };
    struct Caller {
        Stage stage = Stage::Version;
        int player = -1;
    };

    void frameFrom(int link, std::string_view frame);
    void closed(int link);
    std::optional<int> linkAt(rules::Side seat) const;
    void send(rules::Side seat, const std::string& frame);
    // A guest shows its token: its seat is its again, and it is told the match so far.
    void takeSeatBack(int link, std::string_view token);
    void dropped(int player);
    // Whether the seat to act is the computer's and nobody else will step for it.
    bool computerActs(rules::Side who) const;
    // Deals and lets the computer play while the seat to act is the computer's.
    void advance();
    void flush();

    FrameHost& links_;
    std::string version_;
    Computer computer_;
    rules::FourSeating seating_;
    rules::FourHost host_;
    rules::FourGuest own_;
    int matches_ = 0;
    FourTimer timer_;
    QObject context_;  // of the production timer
    // By seat: the token of the guest who sat there, the player who is away, and every frame
    // the seat was told in this match (what a guest who comes back is told again).
    std::array<std::optional<rules::RejoinToken>, 4> tokens_;
    std::array<std::optional<int>, 4> away_;
    std::array<std::vector<std::string>, 4> told_;
    std::map<int, bool> answersForTeam_;  // by player; true when absent
    // Wrong tokens by address, so that the 128 bits cannot be tried at the network's speed.
    rules::WrongTokenLimit wrongTokens_;
    int refused_ = 0;
    std::map<int, Caller> callers_;
    std::mt19937_64 deals_;
    bool started_ = false;
    bool advancing_ = false;
};

class FourGuestTable {
  public:
    FourGuestTable(FrameLink& link, std::string name, std::string_view versionLiteral);
    ~FourGuestTable();
    FourGuestTable(const FourGuestTable&) = delete;
    FourGuestTable& operator=(const FourGuestTable&) = delete;

    void join(std::string_view host, int port) { link_->connect(host, port); }
    // Calls the host again, on a new link, to take this table's seat back with its token.
    void rejoin(FrameLink& link, std::string_view host, int port);
    const std::optional<rules::RejoinToken>& token() const { return token_; }
    // The host answered the offer of four.
    bool joined() const { return joined_; }
    bool connected() const { return connected_; }
    const rules::FourGuest& game() const { return game_; }
    // Asks the host for a step of this table's seat; false when its engine does not allow it.
    bool ask(rules::Action action);
    // Whether this player answers the calls made to the team for a computer partner.
    void answerForTeam(bool on);
    // Told after each frame of the host taken, and when the connection ends.
    std::function<void()> onChanged;

  private:
    void attach(FrameLink& link);

    FrameLink* link_;
    std::optional<rules::RejoinToken> token_;
    std::string name_, version_;
    rules::FourGuest game_;
    bool joined_ = false, connected_ = false;
};

}  // namespace quiranda

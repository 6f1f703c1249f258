// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match engine: where a match between the two tables stands and what each seat may do now.
//
// Both tables keep one in step with the frames of their connection, in the order they cross it:
// the server side takes every frame it sends and every frame of the client that it accepts; the
// client side takes every frame it receives and every frame it sends. The frames are the game's
// own (the deal, each card, each call and answer, the announcements of the turn, the points), so
// the two engines go through the same steps. A frame that would be a step its sender may not
// take now (a card out of turn, an answer to no call, a cut nobody asked for) is not taken: the
// server side drops it instead of obeying it, and each table offers its own player only the
// steps the engine allows its seat.
//
// The server side decides some steps without a frame of their own (its own cut, running, giving
// up its hand of eleven); the engine reads them from the frames that follow. What the server
// side settles (the trick and hand results, the points, the end of the match) is taken as told.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/hand_engine.h"
#include "rules/routes.h"

namespace quiranda::rules {

enum class MatchPhase : std::uint8_t {
    Idle,        // no hand: before a match, after one, or the table was cleared
    Shuffling,   // a hand has started; the shuffle runs and nobody has been asked to cut yet
    Cutting,     // the cutter may cut the spread deck
    Dealing,     // the cut is made; the deal is on its way
    Announcing,  // dealt, or a new trick opened: whose turn it is is announced next
    InHand,      // the hand engine says who acts: a card, a call, an answer, the hand of eleven
    TrickDone,   // a trick was judged and the next one is not open yet
    Settling,    // the hand is decided; its result and points are on their way
};

// A step of one seat is an action (hand_engine.h): one of the hand, or the cut and the word of a
// call at eleven, which are the match's own. A control of the table or a frame stands for it.

class MatchEngine {
  public:
    // Takes one message that crossed the connection, as its receiver reads it. A step its
    // sender may not take now is not taken, and false is returned; every other message (chat,
    // names, settled results, anything the engine does not follow) returns true.
    bool take(const Message& message);
    // Whether take() would accept the message, without taking it.
    bool allows(const Message& message) const;
    // The same for a frame not read yet; `fromServer` says which side sent it.
    bool take(std::string_view frame, bool fromServer) {
        return take(readMessage(frame, fromServer));
    }
    bool allows(std::string_view frame, bool fromServer) const {
        return allows(readMessage(frame, fromServer));
    }

    // Whether `seat` may take this step now (`slot` 1..3 for a card).
    bool may(Side seat, ActionKind kind, int slot = 0) const;
    // Whether `seat` may play a card face down at all.
    bool mayHide(Side seat) const;

    MatchPhase phase() const { return phase_; }
    const HandState& hand() const { return hand_; }
    int points(Side who) const { return points_[static_cast<std::size_t>(seat(who))]; }
    Side cutter() const { return cutter_; }
    // Who acts now, while a hand is in play.
    std::optional<Side> toAct() const;
    // Frames of the server side that contradicted the engine (a result it did not reach, a
    // turn announced for the other seat): zero between two tables that play by the same rules.
    int surprises() const { return surprises_; }

    // The rule set of the matches to come (paulista until told otherwise). Set between matches:
    // a hand already dealt keeps the set it was dealt under.
    void setRuleSet(const RuleSet& rules) { rules_ = &rules; }
    const RuleSet& ruleSet() const { return *rules_; }

    // The table's own new match: the score goes back to 0 to 0, with a peer or without one.
    void newMatch() { points_ = {}; }
    // The score a match goes on from (a table set up by a test).
    void startFrom(std::array<int, 2> points) { points_ = points; }
    // Puts the engine in the middle of a hand (a table that joins a hand set up by a test).
    void resumeHand(const HandState& hand, std::array<int, 2> points);
    // The connection was lost: the hand in play, if any, is void (nobody scores it, nobody may
    // take a step of it) and the score stays that of the last settled hand. The server side's
    // resumed match ("VOLTA:RETOMADA:") sets the score both engines go on from.
    void voidHand();

    // Told of every step once it is taken, the server side's silent ones too (as they are read
    // from the frames that follow): who took it, and the hand as it stands after it. Watchers
    // are told in the order they began to watch; the number returned ends the watch.
    using StepWatcher = std::function<void(Side who, Action action, const HandState& hand)>;
    int watchSteps(StepWatcher watcher);
    void stopWatching(int watch);

  private:
    using Step = Action;
    // The step a message stands for, when it is one.
    static std::optional<Step> stepOf(const Message& message);
    // `code` is the card a face-up play names in its frame; without one, any card of the slot.
    bool legal(Side who, Step step, std::optional<std::string_view> code = std::nullopt) const;
    void applyStep(Side who, Step step);
    void takeStep(Side who, Step step);
    void takeServerNews(const Message& message);
    void takeDealPart(const Message& message);
    void announceTurn(Side who);
    void settle(Side taker);
    void afterCard(int trickBefore);
    // No hand in play, under this engine's set.
    HandState noHand() const;

    const RuleSet* rules_ = &paulista();
    MatchPhase phase_ = MatchPhase::Idle;
    HandState hand_;
    std::array<int, 2> points_{};
    Side cutter_ = Side::Client;
    // The deal as it arrives: the client's cards, the server's, the turned-up card.
    std::array<Card, 3> clientCards_{}, serverCards_{};
    Card vira_ = kNoCard;
    std::uint8_t dealParts_ = 0;
    // A call made while a player stood at 11: the caller loses the match; when the server side
    // called, the client side answers "TRUCO11".
    std::optional<Side> elevenCaller_;
    int surprises_ = 0;
    std::vector<std::pair<int, StepWatcher>> watchers_;
    int lastWatch_ = 0;
};

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand engine: a hand of Truco as a small value that can be copied a million times a second
// (the cards, the tricks, the truco level and who may raise, the hand of eleven and the dark
// hand), the legal actions of the player who acts, and what each action leads to. The tables
// keep their match in step with it (see match_engine.h) and the computer player searches it, so
// there is one copy of the rules of a hand.
//
// Cards are numbers: the position of the code in the fixed 40-card order (deckTemplate), with
// three extra values for no card, a card played face down and a card the observer cannot see.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/cards.h"
#include "rules/hand.h"
#include "rules/manilha.h"
#include "rules/rule_set.h"

namespace quiranda::rules {

using Card = std::int8_t;
inline constexpr Card kNoCard = -1;
inline constexpr Card kFaceDown = 40;  // "E" on the table
inline constexpr Card kUnseen = 41;    // in a hand the observer cannot look into

inline constexpr int kMostSeats = 4;

inline constexpr int seat(Side s) {
    return static_cast<int>(s);
}
inline constexpr Side seatAt(int n) {
    return static_cast<Side>(n);
}
inline constexpr Side teamOf(Side s) {
    return seatAt(seat(s) % 2);
}
// The other team (with two players, the other player).
inline constexpr Side opponentOf(Side s) {
    return teamOf(s) == Side::Client ? Side::Server : Side::Client;
}
// The seat that plays after `s` at a table of `seats`.
inline constexpr Side nextSeat(Side s, int seats) {
    const int n = seat(s) + 1;  // no division: the engine asks this at every card
    return seatAt(n == seats ? 0 : n);
}

// The card of a code ("12C", "A P"); kNoCard for anything else, kFaceDown for "E".
Card cardOf(std::string_view code);
std::string_view codeOf(Card c);  // "E" for kFaceDown, "" for no card

// Where each card stands in this hand's strength order: 1 is the strongest manilha, 15 a card
// played face down (below everything).
struct Strength {
    explicit Strength(std::string_view vira = "4 P", const RuleSet& rules = paulista());
    std::array<std::uint8_t, 42> position{};
    Card vira = kNoCard;  // none with fixed manilhas: the card the deal sets apart means nothing
    int of(Card c) const { return position[static_cast<std::size_t>(c)]; }
    bool isManilha(Card c) const { return c >= 0 && c < 40 && of(c) <= 4; }
};

enum class ActionKind : std::uint8_t {
    Play,        // a card face up (slot 1..3)
    PlayHidden,  // a card face down (slot 1..3), from the second trick on
    Truco,       // call truco, or raise to six, nine, twelve
    Run,         // give the hand away at its current value
    Accept,      // answer a call: SIM
    Refuse,      // answer a call: NAO
    Raise,       // answer a call by accepting and raising at once
    PlayEleven,  // the player at 11 plays this hand
    GiveEleven,  // the player at 11 gives it away
    // Steps of the match around a hand, which the hand engine never offers (match_engine.h):
    Cut,      // a deck card of the spread (slot 1..40)
    Truco11,  // the called side tells the caller it called while a player stood at 11
};

// Whether a step is one of the hand (the hand engine's), rather than of the match around it.
constexpr bool ofTheHand(ActionKind k) {
    return k != ActionKind::Cut && k != ActionKind::Truco11;
}

struct Action {
    ActionKind kind = ActionKind::Play;
    int slot = 0;
    friend bool operator==(const Action&, const Action&) = default;
};

struct Actions {
    std::array<Action, 8> items{};
    int count = 0;
    void add(Action a) { items[static_cast<std::size_t>(count++)] = a; }
    const Action* begin() const { return items.data(); }
    const Action* end() const { return items.data() + count; }
};

// A card played, face up or face down.
constexpr bool playsCard(Action a) {
    return a.kind == ActionKind::Play || a.kind == ActionKind::PlayHidden;
}

// The cards to play among `acts`.
inline Actions cardsAmong(const Actions& acts) {
    Actions cards;
    for (Action a : acts)
        if (playsCard(a)) cards.add(a);
    return cards;
}

// The strength order of a vira under a set, made once for every set and vira.
const Strength& strengthFor(Card vira, const RuleSet& rules);

// Whether a card is in the deck of a set: the strongest ranks come first in the card order.
inline bool inDeck(Card c, const RuleSet& rules) {
    return c >= 0 && c < rules.deckSize();
}

enum class Phase : std::uint8_t { Eleven, Play, Answer, Over };

// By seat, by slot or trick: every place empty.
using SeatCards = std::array<std::array<Card, 3>, kMostSeats>;
inline constexpr SeatCards kNoCards = [] {
    SeatCards c{};
    for (auto& s : c) s.fill(kNoCard);
    return c;
}();

// With two seats the seats are the teams, and every "by team" below is also "by seat".
struct HandState {
    const RuleSet* rules = &paulista();  // a constant table, never copied
    Strength strength;
    SeatCards hand = kNoCards;    // by seat, slot; kNoCard once played
    SeatCards played = kNoCards;  // by seat, trick, as the table shows it
    std::array<TrickResult, 3> result{NotPlayed, NotPlayed, NotPlayed};  // by the winning team
    std::uint8_t seats = 2;                                              // 2 or 4
    int trick = 1;                                                       // 1..3
    Side toMove = Side::Server;
    Side handLeader = Side::Server;  // the "mão"
    Side trickLeader = Side::Server;
    int level = 0;               // 0 none, 1 truco, 2 six, 3 nine, 4 twelve
    std::optional<Side> raiser;  // the team that may call next; anyone while nothing was called
    Side caller = Side::Server;  // the seat whose call waits for an answer
    // At four: the call is answered by the next opponent in turn, or by that opponent's partner
    // instead, once the partner has taken the answer over.
    bool partnerAnswers = false;
    Phase phase = Phase::Play;
    std::array<int, 2> points{};  // before the hand, by team
    std::array<bool, 2> elevenPlayed{};
    bool dark = false;
    // What each seat played face down, known only to that seat.
    SeatCards faceDown = kNoCards;
    // Who called or raised in this hand, by seat: everyone at the table heard it.
    std::array<bool, kMostSeats> called{};
    // Once over: the team that took the hand and what it adds; `drawn` when nobody scores it
    // (three tied tricks in a set that says so).
    Side taker = Side::Server;
    int value = 0;
    bool drawn = false;
};

// A fresh hand: the cards of each seat (client, server, then at four the client's partner and
// the server's), the turned-up card, the score before it by team and who leads.
HandState dealHand(const std::array<Card, 3>& client, const std::array<Card, 3>& server, Card vira,
                   std::array<int, 2> points, Side leader, const RuleSet& rules = paulista());
HandState dealHand(const SeatCards& cards, int seats, Card vira, std::array<int, 2> points,
                   Side leader, const RuleSet& rules = paulista());

// Who acts now: the player to move, the seat that answers a call, or at 11 the team's "mão".
Side actor(const HandState& s);
Actions legalActions(const HandState& s);
// Applies one legal action of the actor.
void apply(HandState& s, Action a);

// At four, either seat of the team a call is made to may answer it: the next opponent in turn,
// who is the actor, or that opponent's partner instead.
bool mayAnswer(const HandState& s, Side who);
// The partner answers instead (a legal answer of `who` once mayAnswer allows it).
void apply(HandState& s, Side who, Action a);

// The hand as the seat `me` sees it: the other seats' cards are unseen, and so is what they
// played face down, except that during its team's hand of eleven a player sees the partner's
// cards too. In the dark hand nobody has seen their own cards either.
HandState seenBy(const HandState& full, Side me);

// Whether anyone stands at the deciding points (11, or 10 in mineiro): no truco may then be
// called (it would lose the match).
inline bool atDecidingPoints(int points, const RuleSet& rules) {
    return points == rules.decidingPoints;
}
inline bool trucoBarred(const HandState& s) {
    return atDecidingPoints(s.points[0], *s.rules) || atDecidingPoints(s.points[1], *s.rules);
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What just happened at the table, as the window's extras (the moving cards, the sounds) need to
// know it: told once a step has been taken and the view already shows where it led. A renderer
// may show the way there (a card flying from the pile to its place); the state itself is never
// held back for it.
#include <functional>
#include <utility>
#include <vector>

#include "view/controls.h"

namespace quiranda::ui {

// A rectangle in the design's coordinates, inside the parent of the control it belongs to.
struct DesignRect {
    int left = 0, top = 0, width = kCardWidth, height = kCardHeight;
    friend bool operator==(const DesignRect&, const DesignRect&) = default;
};

inline DesignRect rectOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// One card on its way: from where it was to where it lies now (`to` is its place in the view,
// or, for a card the view no longer shows, where it went before it vanished).
struct CardFlight {
    CardView* card = nullptr;
    DesignRect from, to;
    bool lifted = false;    // the turned-up card, lifted off the pile
    bool vanishes = false;  // the view has already taken it off the table
};

enum class News {
    Shuffle,      // a hand begins: the deck is shuffled
    Cut,          // the deck was cut
    Deal,         // the card under the cut is turned up, and each player gets three cards
    CardPlayed,   // a card left a hand for the table
    TrickJudged,  // both cards of a trick are down and judged: they lie where they were played,
                  // and each flight says where the trick goes (toward the player who took it)
    TrickTaken,   // a judged trick is taken off the table, toward the player who took it
    Truco,        // truco was called, or raised
    MatchWon,     // this side's player reached twelve
    MatchLost,    // the other player did
    HandResult,   // a hand was settled: who made how many points, and the score (text)
    Call,         // the other player called, answered or ran (text, said at its portrait `at`)
};

struct TableNews {
    News what;
    std::vector<CardFlight> flights;
    bool own = false;  // the step was this side's player's (a card played)
    Bytes text;        // what is said, in the game's Windows-1252 text
    DesignRect at{};   // where it is said, in the table's coordinates
};

// Whoever shows the news listens; the table tells.
class NewsFeed {
  public:
    using Listener = std::function<void(const TableNews&)>;
    int listen(Listener l) {
        listeners_.emplace_back(next_, std::move(l));
        return next_++;
    }
    void forget(int id) {
        std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
    }
    void tell(const TableNews& news) const {
        // A copy: a listener may stop listening while it is told.
        const auto listeners = listeners_;
        for (const auto& [id, l] : listeners) l(news);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

}  // namespace quiranda::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one instance keeps beside its match engine: the connection, the players, the deal it
// shuffles and shows, the flow of play on this table, the lights, the options and the chat. The
// tricks, truco, the hand of eleven and the score are the match engine's alone.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/cards.h"
#include "rules/text.h"

namespace quiranda {

// A fixed array counted from 1, as the game counts tricks, slots and deck positions.
template <class T, int N>
class Slots {
  public:
    T& operator[](int i) { return items_.at(index(i)); }
    const T& operator[](int i) const { return items_.at(index(i)); }
    static constexpr int size() { return N; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void fill(const T& v) { items_.fill(v); }
    friend bool operator==(const Slots&, const Slots&) = default;

  private:
    static std::size_t index(int i) {
        if (i < 1 || i > N) throw std::out_of_range("slot " + std::to_string(i));
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};

// The table's state, by feature. Each feature's handlers own their part; the rest of the
// program reads a part through the table's accessors and changes it only through the table's
// named steps. Fields keep the names and initial values the whole game refers to.

// The connection, and which side of it this table is.
struct ConnectionState {
    bool connected = false;
    bool listening = false;
    bool isServer = false;
    bool handshakeDone = false;
    bool identitySent = false;
};

// The two players as this table knows them.
struct Players {
    Bytes myName;
    Bytes opponentName;
    std::uint8_t myPhoto = 2;
    std::uint8_t connectPhoto = 1;
};

// The deck, the cut and the deal of the hand on the table.
struct DealState {
    Slots<CodeText, 14> strengthTable;  // 1..4 manilhas, 5..13 the other ranks, 14 empty
    Slots<CodeText, 40> deck;
    Slots<CodeText, 3> clientHand;
    Slots<CodeText, 3> serverHand;
    CodeText manilhaRank;
    bool deckCardsLeftOut = false;  // a smaller deck's spread hid the cards it does not have
    bool dealt = false;
    bool clientCuts = false;
    bool cutDone = false;
    bool nextStarter = true;
    // Server side: its player leads the hand being dealt (its own choice; once a card is down
    // the match engine says who moves).
    bool serverLeads = true;
    bool betweenHands = false;
    // Counts the fresh starts of a hand's state (a new hand, a new match, a match's end), so a
    // question answered after its hand has gone (truco, the hand of eleven) can tell.
    std::uint32_t handRound = 0;
};

// The table's own flow around the hand the match engine records: whether play is open on this
// table now (a hand is dealt here, and neither the pause after a trick nor the wait for this
// side's turn holds it).
struct PlayFlow {
    bool handLive = false;
};

// The scoreboard's idle lights, its blinks, and the hidden click sequence on it.
struct LightsState {
    std::int32_t lightPos = 0;
    bool lightDown = false;
    std::int32_t lightSweeps = 0;
    std::int32_t blinkPhase = 0;
    std::int32_t blinkTicks = 0;
    std::int32_t shuffleTicks = 0;  // ticks of the shuffle blink
    Slots<bool, 4> revealSteps;     // progress of the hidden click sequence
};

// What the player chose in the dialogs: the card back, the table, the pause, the texts.
struct TableOptions {
    std::int32_t backIndex = 1;
    std::int32_t backgroundIndex = 1;
    std::int32_t pauseTime = 100;
    Slots<Bytes, 10> messageTexts;  // 1..4 the calls, 5 victory, 6..10 quick messages
};

// The chat line's history of sent lines; entry 0 is the empty line.
struct ChatState {
    std::vector<Bytes> chatHistory;
    std::uint8_t chatHistoryIndex = 0;
};

}  // namespace quiranda

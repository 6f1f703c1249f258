#pragma once
// Everything one instance knows about the connection, the players, the deal, the current hand
// and the score. The server side's copy is authoritative; the client side's mirrors what it is
// told. Fields keep the names and initial values the whole game refers to.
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

// Trick results.
enum : std::uint8_t { kClientWon = 0, kServerWon = 1, kTie = 2, kNotPlayed = 3 };

struct MatchState {
    // Fields of the table window.
    Slots<bool, 4> revealSteps;      // progress of the hidden click sequence
    std::vector<Bytes> chatHistory;  // sent chat lines; entry 0 is the empty line
    std::uint8_t chatHistoryIndex = 0;
    Slots<CodeText, 14> strengthTable;  // 1..4 manilhas, 5..13 the other ranks, 14 empty
    Slots<CodeText, 40> deck;
    Slots<CodeText, 3> clientHand;
    Slots<CodeText, 3> serverHand;
    Slots<CodeText, 3> serverPlayed;
    Slots<CodeText, 3> clientPlayed;
    Slots<CodeText, 3> serverPlayedKey;
    Slots<std::uint8_t, 3> trickResult;  // 0 at start, 3 from the first shuffle
    CodeText manilhaRank;
    std::int32_t clientPoints = 0;
    std::int32_t serverPoints = 0;
    std::int32_t cardsOnTable = 0;
    bool dealt = false;
    bool clientCuts = false;
    bool connected = false;
    bool listening = false;
    std::uint8_t myPhoto = 2;
    std::uint8_t connectPhoto = 1;
    std::int32_t backIndex = 1;
    Bytes lastTrucoAnswer;
    std::int32_t backgroundIndex = 1;
    std::int32_t pauseTime = 100;
    std::uint8_t trucoLevel = 0;  // 0 none, 1 truco, 2 seis, 3 nove, 4 doze
    bool serverMayRaise = false;
    bool isServer = false;
    bool identitySent = false;
    bool betweenHands = false;
    Slots<Bytes, 10> messageTexts;  // 1..4 the calls, 5 victory, 6..10 quick messages
    Bytes myName;
    Bytes opponentName;

    // Module-level variables of the same lifetime.
    bool cutDone = false;
    bool handshakeDone = false;
    bool myTurn = true;
    bool nextStarter = true;
    std::int32_t trickNumber = 1;
    bool handLive = false;
    bool serverElevenPlayed = false;
    bool clientElevenPlayed = false;
    bool hiddenOnTable = false;
    bool trucoPending = false;
    // Counts the fresh starts of a hand's state (a new hand, a new match, a match's end), so a
    // question answered after its hand has gone (truco, the hand of eleven) can tell.
    std::uint32_t handRound = 0;

    // Animation state of the idle lights.
    std::int32_t lightPos = 0;
    bool lightDown = false;
    std::int32_t lightSweeps = 0;
    std::int32_t blinkPhase = 0;
    std::int32_t blinkTicks = 0;
    // Ticks of the shuffle blink.
    std::int32_t shuffleTicks = 0;
    // Server side: its player led the first trick of the current hand (set at the deal). A hand
    // of three ties whose third cards were both face down goes to that player.
    bool serverLedHand = true;
};

}  // namespace quiranda

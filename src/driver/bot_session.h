// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One computer player with a table of its own: the table, its services (the real sockets,
// waits, timers, seeded shuffles) and the BotPlayer at it, plus what a session needs around the
// game: listening or connecting, starting matches as the server side, counting the matches and
// ending when they are done or the peer has left.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "driver/bot_player.h"
#include "driver/practice.h"
#include "net/qt_sockets.h"
#include "net/relay_link.h"
#include "table/qt_services.h"

namespace quiranda::bot {

// Shuffle seeds from one seeded generator, so that a seed repeats the server's decks.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
    std::uint32_t seed() override { return static_cast<std::uint32_t>(generator_()); }

  private:
    std::mt19937_64 generator_;
};

struct SessionOptions {
    bool server = true;
    std::string host = "127.0.0.1";
    int port = 5000;   // 0 with server: an ephemeral port
    std::string bind;  // with server: the one local address to listen on (empty: all)
    std::string name = "MAQUINA";
    int photo = 3;
    int level = 2;
    Decider decider;  // when set, plays instead of the level (BotPlayer::Options)
    int matches = 0;  // 0: until the peer leaves
    std::optional<std::uint64_t> seed;
    bool fast = false;
    bool verbose = false;
    bool idle = false;  // a testing aid: the player never moves (see BotPlayer::Options)
    // As the server: after a match, wait for the other player to ask for the next one (its
    // "Novo Jogo") instead of starting it 2 s later.
    bool waitForNewGame = false;
    // Through a meeting server, "host:port": the server side opens a room there, the client
    // side joins the room `room`.
    std::string relay;
    std::string room;
    // Through a meeting server: wait in its quick match's queue for a player who wants the same
    // seats and rule set, and be the server side or the client side as the match falls.
    bool quick = false;
    int seats = 2;
    // Taking the empty seat of a match whose connection was lost: its token, and (as the server
    // side) the score it goes on from. The server side waits for the client to come back with
    // the token; the client side comes back to the server with it.
    std::optional<rules::RejoinToken> rejoinToken;
    std::array<int, 2> resumeScore{};
    // Waiting for the other player to come back, after so many seconds the computer takes his
    // seat ("Continuar contra o computador"): another quiranda-bot with the match's token. 0:
    // never, the wait runs its two minutes.
    int standInAfterSeconds = 0;
    // The rule set of the matches this table hosts (as the server side); the client side plays
    // the set the server names.
    const rules::RuleSet* rules = &rules::paulista();
};

struct MatchLine {
    int number;
    std::string clientName;  // Windows-1252, as on the wire
    int clientPoints;
    int serverPoints;
    std::string serverName;
};

class BotSession {
  public:
    explicit BotSession(SessionOptions options);
    ~BotSession();
    BotSession(const BotSession&) = delete;
    BotSession& operator=(const BotSession&) = delete;

    // Opens the server or starts connecting; false when the server could not listen. As the
    // server it listens on after every client that never sent the version.
    bool start();
    // The port the server side listens on (useful with port 0).
    quint16 listeningPort() const { return sockets_.listeningPort(); }

    std::function<void(const MatchLine&)> onMatch;
    // The session is over: 0 done or the peer left after a full match, 1 refused or lost.
    std::function<void(int status, const std::string& why)> onFinished;
    // Every frame the table sends (sent true, "> ") or receives.
    std::function<void(std::string_view frame, bool sent)> onFrame;
    // The room this server side opened on the meeting server has its code.
    std::function<void(const std::string& code)> onRoomCode;
    // A hand is dealt in match `match` (1 for the first) at the score this table holds then.
    std::function<void(int match, int clientPoints, int serverPoints)> onHand;
    // What the table tells its player about the connection (a loss, the wait, a resumed or
    // abandoned match), as its log says it, in UTF-8.
    std::function<void(const std::string& text)> onNotice;

    int matchesPlayed() const { return matchesPlayed_; }
    // What repeats this session's shuffles and its player's decisions.
    std::uint64_t shuffleSeed() const { return shuffleSeed_; }
    std::uint64_t decisionSeed() const { return decisionSeed_; }
    const BotPlayer& player() const { return *player_; }
    Table& table() { return *table_; }

  private:
    bool inRoom() const { return !options_.relay.empty(); }
    void startMatch();
    void resumed(std::string_view frame);
    void matchEnded(const MatchLine& line);
    void finish(int status, const std::string& why);
    void checkConnection();
    void listenAgain();
    void offerStandIn();

    // Watches the socket's events on the table's behalf, to learn of refusals and losses.
    class Events : public SocketEvents {
      public:
        explicit Events(BotSession& s) : session(s) {}
        void Sockets1SessionAvailable(SocketHandle h) override;
        void Sockets1SessionConnected(SocketHandle h) override;
        void Sockets1DataAvailable(SocketHandle h) override;
        void Sockets1SessionClosed(SocketHandle h) override;
        void Sockets1SendBacklogFull(SocketHandle h) override;
        void Sockets1ErrorOccurred(SocketHandle h, std::string_view d, int code) override;
        BotSession& session;
    };

    SessionOptions options_;
    std::uint64_t shuffleSeed_, decisionSeed_;
    QtSockets sockets_;
    RelayLink relay_{sockets_};  // passes everything through unless a room is used
    QtWaits waits_;
    BotDialogs dialogs_;
    SeededRandom random_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<TimerDriver> timers_;
    std::unique_ptr<BotPlayer> player_;
    std::unique_ptr<TableWatch> frames_;  // what the session reads of the connection
    std::unique_ptr<TableHooks> hooks_;   // the address it shows
    Events events_{*this};
    QObject context_;

    bool started_ = false;
    bool everConnected_ = false;
    bool inMatch_ = false;
    bool finished_ = false;
    bool startScheduled_ = false;
    bool firstFrameSeen_ = false;   // server: the current client's first frame has come
    bool versionAccepted_ = false;  // server: and it was the version literal
    int logLines_ = 0;
    bool standInDue_ = false;  // the computer takes the awaited seat when its time comes
    std::unique_ptr<PracticeOpponent> standIn_;
    int matchesPlayed_ = 0;
};

}  // namespace quiranda::bot

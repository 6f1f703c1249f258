// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table: one instance's whole game. It holds the match state and the view of the table
// window, receives the socket's events, the clicks and keys that the window (or a script)
// forwards, and the ticks of its timers, and answers with changes to the view and frames to the
// peer. Its handlers are the game's own steps; each feature keeps its handlers in a file of its
// own: table.cpp (the guard around every event), wire.cpp, router.cpp, connection.cpp,
// rejoin.cpp, rooms.cpp, chat.cpp, startup.cpp, newgame.cpp, deal.cpp, play.cpp,
// play_controls.cpp, trick.cpp, truco.cpp, eleven.cpp, scoring.cpp, announcements.cpp,
// hand_view.cpp, table_news.cpp, scoreboard.cpp, settings_dialogs.cpp and window_zoom.cpp.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/sockets.h"
#include "rules/frames.h"
#include "rules/match_engine.h"
#include "rules/rejoin.h"
#include "rules/routes.h"
#include "settings/ini_file.h"
#include "settings/kept_match.h"
#include "settings/settings.h"
#include "table/four_view.h"
#include "table/match_state.h"
#include "table/services.h"
#include "table/table_face.h"
#include "table/table_news.h"
#include "view/table_view.h"

namespace quiranda {

namespace ui {
class TForm2;
}

class RelayLink;
class RoomListing;

// What a table is built with. Whether it can be in a meeting server's room is said when it is
// made, and nothing else makes one: a table in a room must know it (its way back after a lost
// connection is through the room, never a direct call to an address it does not know).
class Services {
  public:
    // The socket reached through a meeting server's rooms: the room items of the menu are on.
    static Services throughRooms(RelayLink& link, WaitService& waits, DialogService& dialogs,
                                 RandomSource& random);
    // A socket that is never in a room: the room items stay off.
    static Services directOnly(SocketService& sockets, WaitService& waits, DialogService& dialogs,
                               RandomSource& random) {
        return Services(sockets, waits, dialogs, random, nullptr);
    }

    SocketService& sockets;
    WaitService& waits;
    DialogService& dialogs;
    RandomSource& random;
    // `sockets` itself when it is a room's link, or none.
    RelayLink* const relay;
    // Asks the meeting server for its public rooms on a connection of its own; none where the
    // table never looks at a list.
    RoomListing* listing = nullptr;

  private:
    Services(SocketService& s, WaitService& w, DialogService& d, RandomSource& r, RelayLink* l)
        : sockets(s), waits(w), dialogs(d), random(r), relay(l) {}
};

// Who started a new game: the toolbar button asks first during a hand; the menu and the
// router never ask.
enum class NewGameSender { Novob, Novo1, Router };

// The name of a rule set as the player reads it ("Truco mineiro"), in Windows-1252.
WText ruleSetNameOf(rules::RuleSetId id);

inline constexpr std::string_view kVersionLiteral = "QUIRANDAPESCALU4.2";
// What the controls that show a peer's texts can hold: a player's name, the status line (one
// line of the display, longer than any status the game sends), a line of the log.
inline constexpr std::size_t kNameChars = 10;
inline constexpr std::size_t kStatusChars = 80;
inline constexpr std::size_t kLogLineChars = 256;

// Whoever watches a table from outside (the computer's session, a tool, a test) is told what it
// does through this, and overrides what it needs. Watchers are told in the order they began to
// watch (Table::watch), each event and each frame once.
class TableWatcher {
  public:
    // After every event the table handled.
    virtual void eventHandled() {}
    // Every frame written, and every received frame as it is handled, in order; the token of
    // the way back to a match is shown as "(...)".
    virtual void frameSeen(std::string_view /*frame*/, bool /*sent*/) {}

    // What the table asks of whoever runs it. The first watcher with an answer gives it; with
    // none, the table keeps to its own.
    // The address the "IP: " label shows (the table's own: its socket's address).
    virtual std::optional<Bytes> localAddress() { return std::nullopt; }
    // Whether this program is the one the person works in; the score blinks only then (the
    // table's own: it is).
    virtual std::optional<bool> applicationActive() { return std::nullopt; }
    // Whether this watcher can seat the computer in place of a player who is gone, and doing so
    // at the player's word.
    virtual bool seatsComputer() { return false; }
    virtual void seatComputer() {}
    // Whether this watcher can start a practice match against the computer at a level, and
    // doing so when the player chose that level on a free table.
    virtual bool practises() { return false; }
    virtual void practise(int /*level*/) {}

  protected:
    ~TableWatcher() = default;
};

class Table : public SocketEvents, public TableFace {
  public:
    explicit Table(Services services);
    ~Table() override;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    ui::TableView view;
    SocketService& Sockets1;

    // ---- The table's state by feature (match_state.h), for reading ----
    const ConnectionState& connection() const { return connection_; }
    const Players& players() const { return players_; }
    const DealState& deal() const { return deal_; }
    const PlayFlow& flow() const { return flow_; }
    // The trick on the table (1..3, 0 between hands) and how many of its cards are down, as the
    // engine has them: it opens the next trick as it judges one, the table once the judged
    // trick is cleared ("NJ:").
    int trickOnTable() const;
    int cardsOnTable() const;
    // Whether this side's player moves next in the hand on the table.
    bool movesNext() const;
    // The match's score, as the match engine keeps it.
    struct Score {
        int clientPoints = 0;
        int serverPoints = 0;
    };
    Score score() const {
        return {engine_.points(rules::Side::Client), engine_.points(rules::Side::Server)};
    }
    const LightsState& lights() const { return lights_; }
    const TableOptions& options() const { return options_; }
    const ChatState& chat() const { return chat_; }

    // ---- Taking a seat (connection.cpp) ----
    // Who this side's player is: the name and photo the peer is told when the connection comes.
    void setPlayer(Bytes name, std::uint8_t photo);
    void setPlayerName(Bytes name);
    // This table will be the server side (listening: its socket already listens) or the client
    // side of the next connection, and tells the peer its player once connected.
    void takeServerSide(bool listening);
    void takeClientSide();
    // The next connection tells the peer this side's player again (name and photo).
    void introducePlayerOnConnect();
    // What the options dialogs chose (settings_dialogs.cpp): the card back and the pause after a
    // trick, the table's background, the ten texts.
    void setBackAndPause(int backIndex, int pauseTime);
    void setBackground(int backgroundIndex);
    void setMessageTexts(const Slots<Bytes, 10>& texts);

    // ---- Start-up and the window (startup.cpp) ----
    void FormCreate();
    // The "IP: " label: this computer's address, as another player would connect to it.
    void showLocalAddress();
    // The address the "IP: " label shows: a watcher's, or the socket's own.
    Bytes localAddressShown();
    void FormShow();
    void ShowStatus(std::string_view text);
    // A pause of the game's own timeline (the status line read, a judged trick shown, the dark
    // hand announced). The window goes on answering meanwhile, but no game step runs: received
    // frames wait in their queue (chat lines alone are shown at once), the play controls are
    // off and a click on a card, on a call or on a new game is ignored, the shuffle blink and
    // the refresh tick hold. The frames that waited are handled once the step that paused has
    // returned. A pause asked for while one runs adds nothing.
    void pause(int ms);
    bool paused() const { return pausing_; }
    // The application's error box: caption, icon, a full stop added after a letter or digit.
    void AppException(std::string_view text) override;
    // Runs a handler the way the message loop does: an error abandons it and reaches the box.
    // Then, while the refresh timer is on, the refresh tick runs once (see TimerCtl::eventDriven).
    void guarded(const std::function<void()>& handler) override;
    // The same without the refresh: for each frame of a read, which arrives as one event. The
    // play controls follow the engine when it returns.
    void runHandler(const std::function<void()>& handler);
    // What a step left behind: whether it touched the match or a play control, or only wrote
    // the log or the status line.
    enum class StepEffect { Changed, Quiet };
    // The same for a step that says what it left behind: after a quiet one the play controls
    // are not looked at again. A step abandoned by an error may have changed anything.
    StepEffect runStep(const std::function<StepEffect()>& step);
    // The watchers of this table (see TableWatcher); one that goes stops watching first.
    void watch(TableWatcher& watcher) { watchers_.push_back(&watcher); }
    void stopWatching(TableWatcher& watcher) { std::erase(watchers_, &watcher); }
    // The window asks whether it may close; true lets it close.
    bool requestClose() override;

  private:
    void refreshAfterEvent();
    void Sair1Click();
    void ToolbarButton971Click();
    void Sobre1Click();
    void ComoseJoga1Click();

  public:
    // ---- Frames (wire.cpp, router.cpp) ----
    void SendFrame(std::string_view message);
    void Sockets1DataAvailable(SocketHandle socket) override;
    // Received frames not handled yet: they wait behind a frame whose handler has not returned.
    std::size_t framesWaiting() const { return receivedFrames_.size(); }
    // Whether a pass over the received frames is running (a frame's handler has not returned).
    bool handlingReceivedFrames() const { return handlingFrames_; }
    void RouteFrame(const Message& message);
    // A frame of this table's own, routed as if it had been received.
    void RouteFrame(std::string_view frame) {
        RouteFrame(readMessage(frame, !connection_.isServer));
    }

  private:
    // Splits a read and queues its frames behind those still waiting, then handles the queue.
    void SplitFrames(std::string_view chunk);
    // Handles the received frames in the order they arrived, each after the one before it has
    // returned; a call made while a frame is being handled leaves the queue to that pass.
    void handleReceivedFrames();
    void checkVersion(std::string_view frame);
    void refuseVersion();

  public:
    // ---- Connection (connection.cpp) ----
    void ListenClick();
    void ConnectClick();
    void CloseBClick();
    void DesconectarClick();
    void Sockets1SessionAvailable(SocketHandle listener) override;
    void Sockets1SessionConnected(SocketHandle socket) override;
    void Sockets1SessionClosed(SocketHandle socket) override;
    void Sockets1SendBacklogFull(SocketHandle socket) override;
    // The server side drops its client (logging why, unless empty) and listens on.
    void letClientGo(std::string_view why);
    void Sockets1ErrorOccurred(SocketHandle socket, std::string_view description,
                               int code) override;
    // The connection buttons of a table that listens or is connected (engaged), or of one that
    // does neither.
    void showConnectionButtons(bool engaged);
    void Label2DblClick();

  private:
    void ServidorClick();
    void ClienteClick();
    bool FormCloseQuery();
    // A client that has not sent the version within VersionWait's interval is let go, and the
    // server side waits for the next one.
    void VersionWaitTimer();
    // This side's player told to the peer (name and photo) once per connection, his name shown
    // on his side of the board.
    void introducePlayer(ui::Control& nameLabel);
    void Label3DblClick();
    void receiveName(const Message& message);
    void receivePhoto(const Message& message);

  public:
    // ---- Rooms on a meeting server (rooms.cpp) ----
    // The meeting server, "host:port" (from the options, or --relay); empty: none.
    Bytes relayAddress;
    // Asks the meeting server of the options, if one is named, how many public rooms wait, and
    // says so in the log: an invitation to "Entrar numa sala".
    void inviteToWaitingRooms();

  private:
    // "Conexão -> Abrir sala na internet": the open-server dialog without a port; the room's
    // code comes in the box of roomCodeArrived, and the table waits as a server does.
    void AbrirSalaClick();
    // "Conexão -> Entrar numa sala": the connect dialog asking for the room's code.
    void EntrarSalaClick();
    void roomCodeArrived(const std::string& code);
    // The quick match: the player waits at the meeting server for the next player who wants the
    // same rule set, in a box that shows how long; the one who waited longer is the server
    // side, and the newcomer becomes the client side when the server says so.
    void JogoRapidoClick();
    void quickMatchFound(bool asGuest);
    // The room items are offered whenever opening a server is, and a meeting server is known.
    void bindRoomItems();

  public:
    // ---- The rule set (rule_set.cpp) ----
    // Whether this table offers (client) and answers (server) the choice of a rule set; off, it
    // behaves as a table that knows only paulista.
    bool ruleSetsOffered = true;
    // The set of the matches this table hosts as the server side; taken for the next match.
    void chooseRuleSet(const rules::RuleSet& rules);
    const rules::RuleSet& hostRuleSet() const { return *hostRules_; }
    // The set of the match on the table: the host's, as the server side told it.
    const rules::RuleSet& ruleSet() const { return engine_.ruleSet(); }
    // The deciding hand's number in words ("Onze", "ONZE", "onze" by `form` 0..2), and the
    // name of the set as the caption and status line show it, in Windows-1252.
    Bytes decidingWord(int form) const;
    Bytes ruleSetName() const;

  private:
    enum class PeerRules : std::uint8_t { Unknown, Told, Agreed, Refused };
    void offerRuleSets();
    void forgetPeerRuleSets();
    void showRuleSet();
    void tellRuleSet();
    void nobodyTakesHand();
    // The spread leaves out the deck cards a smaller deck does not have.
    void leaveOutUnusedDeckCards();
    // Both players stand at the deciding points: the dark hand, or the hand of iron.
    bool blindHand() const;
    bool takeRuleSetFrame(const Message& message);
    bool takeRuleSetFrameAtServer(std::string_view frame);
    bool takeRuleSetFrameAtClient(std::string_view frame);
    // Whether a match may start under the host's set with this peer; if not, the player has
    // been told why, or the match starts once the peer has answered.
    bool matchMayStart(NewGameSender sender);
    const rules::RuleSet* hostRules_ = &rules::paulista();
    PeerRules peerRules_ = PeerRules::Unknown;
    const rules::RuleSet* toldRules_ = nullptr;  // the set the peer was last told
    std::optional<NewGameSender> matchAwaitsRules_;

  public:
    // ---- Coming back to a match after a lost connection (rejoin.cpp) ----
    // Whether this table offers (client) and answers (server) the way back to a match; off, it
    // behaves as a table that never heard of it.
    bool rejoinOffered = true;
    // The peer of this connection has shown it can come back to a match.
    bool peerRejoins() const { return peerRejoins_; }
    // The connection to a match was lost and the other player is awaited: the server side
    // listens, the client side tries to reach the server again every 2 s, for 2 minutes.
    bool awaitingRejoin() const { return rejoinWait_.active; }
    // The token of the match on the table (none before a match, or with a peer that cannot
    // come back), and the score a resumed match goes on from.
    const std::optional<rules::RejoinToken>& rejoinToken() const { return token_; }
    std::array<int, 2> awaitedScore() const { return rejoinWait_.score; }
    // Waits as if the connection to a match with this token and score had just been lost: the
    // computer player that takes an empty seat (as the server side it must be listening).
    void awaitRejoin(const rules::RejoinToken& token, std::array<int, 2> score);
    // One second of the wait: the countdown on the status line, the client's retries, the end.
    void VoltaTimer();
    // The match awaited through a room goes on on this computer only (the computer takes the
    // empty seat): the meeting server is left, and a server side listens on 127.0.0.1.
    void leaveRoomOfAwaitedMatch();

  private:
    // "Continuar contra o computador": whoever shows the window starts the computer player.
    void ComputadorClick();
    bool awaitingThroughRoom() const { return rejoinWait_.active && !rejoinWait_.roomCode.empty(); }

  public:
    // ---- The match kept on disk for a window started again (kept_match.cpp) ----
    // With a settings file, a live match's token, score and peer are kept in a file beside it,
    // so that a window killed in the middle of a match can come back while the other waits.
    // Off for practice, whose computer player goes with the window.
    bool keepMatchForRestart = true;
    // At start: a match kept by the window before this one, still awaited, is offered ("Voltar
    // à partida contra NOME (7 x 5)"); taken, the table waits for it as after a lost connection.
    // True when it was taken.
    bool offerKeptMatch();

    // ---- Chat and quick messages (chat.cpp) ----
    // What a question about the hand puts at stake: "Aceitar vale 3; recusar dá 1 a MAQUINA".
    Bytes stakesText(std::string_view take, int worth, int refused) const;
    void enableQuickButtons();

  private:
    void Edit971KeyDown(int key);
    void mbClick(int n);
    void receiveStatus(const Message& message);
    void logUnknown(std::string_view frame);
    // Tells the player what the other one did, as the match engine takes the step.
    void announceStep(rules::Side who, rules::Action action, const rules::HandState& hand);
    // A line of what happened in the game, in the log (the last ten lines are kept).
    void logGameLine(const Bytes& text);
    // "MAQUINA fez 3 pontos — 7 x 5": who took the hand, its points and the score after it, the
    // taker's first; written in the log too.
    Bytes announceHandResult(rules::Side taker, int points);
    void disableQuickButtons();

  public:
    // ---- Shuffle, cut and deal (deal.cpp) ----
    void StartHand();

  private:
    void EmTimer();
    void Emb();
    void Seleciona(ui::CardView& card);
    void cSeleciona(ui::CardView& card);
    void DealAfterClientCut(const Message& message);
    void receiveHandStart();
    void receiveCutRequest(const Message& message);
    void receiveClientHand(const Message& message);
    void receiveServerHand(const Message& message);
    void receiveTurnedUp(const Message& message);
    // Clears the trick and hand result labels of both players (Label5..8, Label15..18).
    void clearTrickLabels();

  public:
    // ---- Turns and card play (play.cpp) ----
    void Jogar(ui::CardView& card);

  private:
    void AnnounceTurn();
    void Jogar2(ui::CardView& card);
    void Jogar3(ui::CardView& card);
    void BeginClientTurn();
    void CJogar(ui::CardView& card);
    void receiveClientCard(const Message& message);
    void receiveServerCard(const Message& message);
    void receiveWhoPlays(std::string_view frame);

  public:
    // ---- Trick resolution (trick.cpp) ----

  private:
    void JudgeTrick();
    void receiveResultLabel(const Message& message);

  public:
    // ---- Hand result, scoring and game end (scoring.cpp) ----
    void ServerTakesHand();
    void MarkServerTally(int k);
    void MarkClientTally(int k);
    void PlacarTimer();

  private:
    void AfterTrick();
    void receiveContinue(std::string_view frame);
    bool HandDecided();
    void DecideHand();
    void ClientTakesHand();
    void EndGame(int winnerCounted);
    void receiveTrickNumber(const Message& message);
    void receivePoints(const Message& message);
    void receiveTally(const Message& message);
    void receiveLost();
    void receiveWon();

  public:
    // ---- Truco and running (truco.cpp) ----
    void TrucoButtonClick();
    void CorreButtonClick();

  private:
    void receiveTrucoAtClient();
    void receiveTrucoAtServer();
    void receiveTruco11();
    // Each returns this side's answer to the call (empty when there was nothing to answer).
    Bytes ServerAnswerTruco();
    Bytes ClientAnswerTruco();
    void receiveAnswerAtServer(const Message& message);
    void receiveAnswerAtClient(const Message& message);
    void receiveCorre();

  public:
    // ---- Hand of eleven and dark hand (eleven.cpp) ----
    void lock();

  private:
    void unlock();
    void askEleven();
    void receiveElevenAnswer(const Message& message);
    void receiveDark();
    // The steps that end a deal when a player stands at 11.
    void serverElevenHand();                // the server player at 11 decides
    void clientElevenHandAfterServerCut();  // the client player at 11, after the server's cut
    void clientElevenHandAfterClientCut();  // the client player at 11, after the client's cut
    void darkHand();                        // both at 11

  public:
    // ---- New game and table reset (newgame.cpp) ----
    void newClick(NewGameSender sender);

  private:
    void receiveNewGameAsked();
    void receiveNewGame();
    void receiveClearPlayed();
    void receiveClearAll();

  public:
    // ---- Scoreboard and animations (scoreboard.cpp) ----
    void ShowScore(std::string_view text, ui::Rgb colour, ui::LcdView& display);
    void SetLight(ui::Control& image, int lamp);
    void LuzesTimer();
    void PiscaLuzTimer();
    // Whether this program is the active application (the idle lights freeze otherwise).

  private:
    void Image14Click();
    void Image12Click();
    void Image24Click();
    void PMTClick();
    void PSTClick();

  public:
    // ---- Settings and their dialogs (settings_dialogs.cpp) ----
    // The file the settings live in, given before FormCreate, and read once right then: the
    // window's zoom, FormCreate and the options dialog made at start all take what that read
    // found. A table given none starts from the defaults and keeps what the dialogs change for
    // this run only.
    void useSettingsFile(std::string path);
    IniFile* settingsFile() { return settingsFile_ ? &*settingsFile_ : nullptr; }
    const StartingSettings& startingSettings() const { return startingSettings_; }
    // The options dialog lives from start to end: created once, after FormCreate and FormShow.
    void createOptionsDialog();
    ui::TForm2* optionsDialog() const { return optionsDialog_.get(); }
    void Opes1Click();
    void ToolbarButton974Click();

    // A click on a card, dispatched to the handler armed on it.
    void cardClicked(ui::CardView& card);

  private:
    // FormCreate takes the ten texts first, and the numbers just before the cards take the back.
    void loadMessageTexts(const Settings& stored);
    void loadOptions(const StartingSettings& stored);  // backIndex, backgroundIndex, pauseTime
    void PAPELDblClick();

  public:
    // ---- How large the window is drawn (window_zoom.cpp) ----
    // In per cent of the design size; the window follows (see showIn).
    int zoomPercent() const override { return zoomPercent_; }
    // Shows the window at `percent`, brought into 100..300; the menu marks it when it is a step.
    // A zoom the player chose is kept in the settings file; one picked for the screen is not.
    void setZoom(int percent, bool chosen) override;
    // ---- What the window reaches the table through (table_face.h) ----
    ui::TableView& tableView() override { return view; }
    int chosenZoom() const override { return startingSettings_.windowZoom; }
    void showIn(std::function<void()> close, std::function<void(int percent)> zoom) override {
        closeWindow_ = std::move(close);
        zoomWindow_ = std::move(zoom);
    }

    // ---- The computer opponent's level (practice_menu.cpp) ----
    // The level the "Praticar" menu has ticked, 0..2, for practice and for the computer that
    // takes an empty seat; kept in the settings file.
    int computerLevel() const { return computerLevel_; }
    // A level chosen in the menu: ticked and kept, and on a table that neither listens nor is
    // connected (nor waits for a lost player) a practice match at it begins.
    void PraticarClick(int level);
    void loadComputerLevel(int level);

    // ---- The window's language (language_menu.cpp) ----
    // The language kept in the settings file, or the system's locale's when it keeps none, is
    // ticked in the "Idioma" menu; a language chosen there is ticked and kept. The window speaks
    // the one ticked; nothing of the game or the wire changes with it.
    void IdiomaClick(std::size_t language);
    void loadLanguage(std::string_view stored);

    Services& services() { return services_; }

    // Where the match stands by the rules, kept in step with every frame of the connection: the
    // server side takes from the client only what it allows the client's seat, and each side
    // offers its own player only what it allows this seat (see match_engine.h).
    rules::MatchEngine& engine() { return engine_; }
    const rules::MatchEngine& engine() const { return engine_; }
    rules::Side seat() const {
        return connection_.isServer ? rules::Side::Server : rules::Side::Client;
    }
    // The play controls of this side's player (its cards, the cut, EscondeB, TrucoButton,
    // CorreButton) follow the engine's legal steps for this seat, after every event and every
    // frame; no handler turns one on by itself.
    void refreshPlayControls();
    // Tells the view's news (ui::TableView::news) what changed since the last look: the
    // shuffle, the cut and the deal, each card played, each judged trick taken off the table,
    // a call of truco, the match won or lost. It runs at the end of every outermost handler and
    // before every paint the game asks for, so the news follow a state the view already shows.
    void tellNews() override;
    // The toggles of the sounds and the moving cards, kept in the settings file.
    void loadEffects(const Effects& stored);
    // Who took a trick, as this side's player reads it: "VOCÊ", the other player's name, or
    // "EMPATE".
    Bytes trickTaker(rules::TrickResult result) const;
    // Steps this side sent that the engine did not take (a fault of this table: always zero).
    int ownStepsRefused() const { return ownStepsRefused_; }
    // Whether the peer's stream stopped in the middle of a frame (the rest is still awaited).
    bool frameUnfinished() const { return splitter_.inFrame(); }
    // Whether a handler of this table is still running (a nested loop inside it may run others).
    bool handling() const { return handlerDepth_ > 0; }
    // Steps of the peer that the engine did not allow (shown in the log and not obeyed).
    int peerStepsRefused() const { return peerStepsRefused_; }

    // A game of four shown here instead of this table's own (nullptr: back to the game of two).
    // The source outlives the showing; the table refreshes the view from it after every event.
    void showFour(FourSeatsSource* source);
    FourSeatsSource* four() const { return four_; }
    // The question a game of four asks this player now, if any: the answer to a call made to the
    // player's team, or the team's hand of eleven when the player decides it. Shown as the
    // two-player table shows them; the step chosen goes to the source.
    void askFourQuestion();

    // Shows a question about the hand on the table (truco, the hand of eleven) and tells whether
    // its answer still counts: not when the hand went while it was open (the other player
    // started a new match), in which case the question has been closed for the player.
    bool askAboutHand(ui::Form& question);

  private:
    // The manilha, the hand's worth, the last trick's taker and the tricks so far, from the
    // engine's hand; runs with refreshPlayControls.
    void refreshHandView();
    // Whose turn it is, who is mão and pé, and who cuts next, on the score panels; runs with
    // refreshHandView.
    void refreshTurnMarks();
    // The turned-up card, the manilha and what the hand is worth, on HandPanel.
    void showHandPanel(const rules::HandState& h);
    // The view of a game of four and the player's controls in it; false while none is shown.
    bool refreshFour();
    // A click of the player in a game of four: the step it stands for goes to the source.
    bool clickedInFour(ui::Control& c);
    FourSeatsSource* four_ = nullptr;
    bool lightsBeforeFour_ = false;
    void Som1Click();
    void Animacoes1Click();

    void bindHandlers();
    void bindZoomItems();
    void bindLevelItems();
    void bindLanguageItems();

    // The way back to a match (rejoin.cpp).
    bool takeRejoinFrame(const Message& message);
    bool takeRejoinFrameAtServer(std::string_view frame);
    bool takeRejoinFrameAtClient(std::string_view frame);
    // The connection ended without the peer leaving: true when the match waits for him (or,
    // during a wait, the caller who had not yet said who he is has gone) instead of the
    // teardown.
    bool keepMatchForRejoin();
    void beginRejoinWait();
    void endRejoinWait(bool keepToken);
    void rejoinWaitOver();
    void giveUpAwaitedMatch(std::string_view why);
    // A caller of the wait who is not the player awaited: told why when he has no token, his
    // connection closed, and the wait goes on.
    void turnAwayCaller(std::string_view logLine, std::string_view notice, bool tellCaller);
    void refuseWrongToken(std::string_view why);
    bool callerUndecided() const {
        return connection_.isServer && rejoinWait_.active && rejoinWait_.callerUndecided;
    }
    Bytes callerAddress() const;
    int rejoinSecondsGone() const;
    void giveRejoinToken();
    void resumeMatch();
    void showResumedMatch(std::array<int, 2> score);
    void offerComputer(bool on);
    Bytes rejoinStatus() const;
    void tapFrame(std::string_view frame, bool sent);
    struct RejoinWait {
        bool active = false;
        int secondsLeft = 0;
        std::array<int, 2> score{};
        // Server: a connection came during the wait and has not yet shown the token.
        bool callerUndecided = false;
        // Client: connected again, the token is shown once the server has answered the offer.
        bool presenting = false;
        // Why the last caller was turned away, on the status line beside the countdown for a
        // few seconds.
        Bytes notice;
        int noticeSeconds = 0;
        rules::WrongTokenLimit wrongTokens;
        // Through a meeting server's room: the room's code and the match's key to come back to
        // it with (both sides call the server again); empty for a direct connection.
        std::string roomCode;
        std::string roomKey;
    };
    // Calls the meeting server again for the room of the match awaited, unless a call is
    // already waiting there for the other table.
    void callRoomAgain();
    // Writes, refreshes or removes the file of the match kept for a restart (kept_match.cpp).
    void keepMatchOnDisk();
    std::optional<KeptMatch> matchToKeep() const;
    std::string keptMatchFile_;
    std::optional<KeptMatch> keptOnDisk_;
    RejoinWait rejoinWait_;
    bool peerRejoins_ = false;
    // The peer cleared the table or said goodbye: its close is not a lost connection.
    bool peerLeftForGood_ = false;
    std::optional<rules::RejoinToken> token_;

    // Steps shared by the two deal routines, and the own hand shown by both sides (deal.cpp).
    void dealFrom(int cut);
    void showOwnHandDealt();
    void showHandFaces();
    void settleDeal();
    void finishDeal(bool afterClientCut);
    // Steps shared by the three card handlers of the server player (play.cpp).
    void playServerCard(ui::CardView& card, ui::CardView& playedSlot);
    // The connect dialog, asking for an address and a port, or for a room's code (connection.cpp).
    void askWhereToConnect(bool room);
    // Ending the connection from this side (connection.cpp): the table is cleared and its
    // timers stopped; the sockets of this side's role are closed; then the controls of a table
    // that is not connected.
    void clearTableForDisconnect();
    void closeSockets();
    void showNotConnected();
    // The labels of trick t from its result (trick.cpp).
    void setTrickLabels(int t);
    // Who took trick `t` (1..3), as the match engine judged it.
    rules::TrickResult trickResult(int t) const;
    // Settles a hand for one player (scoring.cpp).
    void takeHand(bool clientTakes, int from);
    void resetTableAfterMatch();
    // The steps of a call's answer shared by both sides (truco.cpp).
    void endOwnPlay();
    std::optional<Bytes> answerTruco();
    void acceptTruco(std::string_view answer);
    void receiveAnswer(std::string_view answer);
    // A new hand, a new match or a match's end: no call made yet, nobody holds the right to
    // raise, and a question still open from before belongs to a hand that is gone (truco.cpp).
    void startFreshRound();
    // The hand on the table is gone (a new one, or the whole table cleared): a question about it
    // still open is closed, and its answer will not count.
    void dropOpenQuestions();
    // The hand card of a seat's slot, and where a seat's card of a trick lies (table_news.cpp).
    ui::CardView& handCard(rules::Side who, int slot);
    ui::CardView& playedCard(rules::Side who, int trick);
    ui::DesignRect towardTaker(std::uint8_t trickResult);
    NewsSeen newsSeen_;
    int turnedUpPosition_ = 1;
    std::vector<ui::Form*> openQuestions_;
    // A judged trick waits for its next-trick step (server side).
    bool nextTrickDue_ = false;

    // Received frames wait here, oldest first, until every frame before them has been handled
    // (wire.cpp).
    struct ReceivedFrame {
        Bytes text;
        Route route = Route::Unknown;  // as read when it arrived
        bool fromServer = false;
        bool afterRefusal = false;    // came with a refused version: routed, not checked
        bool duringErrorBox = false;  // arrived while an error box was open
        Message message() const { return {text, route, fromServer}; }
    };
    // The frame being handled arrived while an error box was open: its own error goes to the log.
    bool frameFromDuringErrorBox_ = false;
    static bool takesTheHandAway(Route route);
    // One received frame, its turn come: checked, taken by the engine and routed.
    void takeReceivedFrame(const ReceivedFrame& f);
    // A chat line (or any frame the router does not know) only writes the log: during a pause
    // it is shown at once, ahead of the game frames waiting, which keep their own order.
    bool isChatLine(Route route) const;
    void showWaitingChat();
    // A pause that a received frame asks for (a status text, the victory): at most one per step
    // of the hand, however many such frames arrive between two steps.
    void pauseForFrame(int ms);
    // Counts the frames that move the hand on (cards, calls, deals, results), sent or received.
    void countStep(Route route);
    // The connection ended or a new one begins: what the old one sent and is still waiting, to
    // its last unfinished frame, is dropped.
    void forgetReceivedFrames();

    // The state of each feature, owned by its handlers.
    ConnectionState connection_;
    Players players_;
    DealState deal_;
    PlayFlow flow_;
    LightsState lights_;
    TableOptions options_;
    ChatState chat_;
    // Test rigs set a table up in states a match would take long to reach (the score at 11, a
    // given first turn); see table/test_access.h.
    friend struct TableTestAccess;

    Services services_;
    rules::MatchEngine engine_;
    int ownStepsRefused_ = 0;
    int peerStepsRefused_ = 0;
    int handlerDepth_ = 0;
    // The player's own steps (a card, a call, a run, a new game) running now: pending events
    // that one of them lets run (the zap's status) bring no second step in its middle.
    int stepsRunning_ = 0;
    struct StepRunning {
        int& running;
        explicit StepRunning(int& r) : running(r) { ++running; }
        ~StepRunning() { --running; }
        StepRunning(const StepRunning&) = delete;
        StepRunning& operator=(const StepRunning&) = delete;
    };
    FrameSplitter splitter_;
    std::deque<ReceivedFrame> receivedFrames_;
    // The first frames of the queue that a pause has already looked at for chat lines.
    std::size_t framesSeenByPause_ = 0;
    bool handlingFrames_ = false;
    bool pausing_ = false;
    long long steps_ = 0;
    long long framePauseStep_ = -1;
    bool refreshing_ = false;
    bool errorBoxOpen_ = false;
    std::optional<IniFile> settingsFile_;
    StartingSettings startingSettings_ = loadStartingSettings(IniValues());
    int zoomPercent_ = 100;
    // The window that shows this table, to close and to zoom (window_zoom.cpp, startup.cpp).
    std::vector<TableWatcher*> watchers_;
    // The watchers' answers to the table's questions, or the table's own.
    bool applicationActive();
    TableWatcher* computerSeat();
    std::function<void()> closeWindow_;
    std::function<void(int)> zoomWindow_;
    int computerLevel_ = 2;
    // Shared only so that this header need not know the dialog's type.
    std::shared_ptr<ui::TForm2> optionsDialog_;
};

// A watcher made of functions, watching a table for as long as it lives.
class TableWatch final : public TableWatcher {
  public:
    using Frames = std::function<void(std::string_view frame, bool sent)>;
    using Events = std::function<void()>;
    TableWatch(Table& table, Frames frames, Events events = {})
        : table_(table), frames_(std::move(frames)), events_(std::move(events)) {
        table_.watch(*this);
    }
    ~TableWatch() { table_.stopWatching(*this); }
    TableWatch(const TableWatch&) = delete;
    TableWatch& operator=(const TableWatch&) = delete;
    void eventHandled() override {
        if (events_) events_();
    }
    void frameSeen(std::string_view frame, bool sent) override {
        if (frames_) frames_(frame, sent);
    }

  private:
    Table& table_;
    Frames frames_;
    Events events_;
};

// The table's questions answered by functions, for as long as this lives. A function left empty
// leaves the question to the next watcher, or to the table.
class TableHooks final : public TableWatcher {
  public:
    explicit TableHooks(Table& table) : table_(table) { table_.watch(*this); }
    ~TableHooks() { table_.stopWatching(*this); }
    TableHooks(const TableHooks&) = delete;
    TableHooks& operator=(const TableHooks&) = delete;

    std::function<Bytes()> localAddressText;
    std::function<bool()> isActiveApplication;
    std::function<void()> continueAgainstComputer;
    std::function<void(int level)> practiceAgainstComputer;

    std::optional<Bytes> localAddress() override {
        if (!localAddressText) return std::nullopt;
        return localAddressText();
    }
    std::optional<bool> applicationActive() override {
        if (!isActiveApplication) return std::nullopt;
        return isActiveApplication();
    }
    bool seatsComputer() override { return continueAgainstComputer != nullptr; }
    void seatComputer() override { continueAgainstComputer(); }
    bool practises() override { return practiceAgainstComputer != nullptr; }
    void practise(int level) override { practiceAgainstComputer(level); }

  private:
    Table& table_;
};

// The language the window speaks: the one kept in the settings file (loadLanguage), else the
// system's interface language when the window speaks it, else Portuguese.
std::string_view languageToSpeak(std::string_view stored);

}  // namespace quiranda

#pragma once
// The computer opponent at a table. It plays one side through the table's view the way a person
// does: clicks a deck card to cut, presses EscondeB and clicks a card of its own hand, presses
// TrucoButton or CorreButton, and answers the truco and hand-of-eleven dialogs.
//
// It decides only from what its player sees on its own table: its own cards (unless they lie
// face down, as in the dark hand), the turned-up card, the cards played into M1..M3 and S1..S3,
// the score, the truco level, who may raise and whose turn it is. It never reads the deck, nor
// the faces of the opponent's cards (Minha1..3), which the table holds on both sides.
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "bot/decision_times.h"
#include "bot/players.h"
#include "game/table.h"

namespace quiranda::bot {

class BotPlayer;

// The dialogs of a table played by the computer: the truco answer and the hand of eleven are
// answered by its player; questions are answered yes; message boxes go to `onMessage`.
class BotDialogs : public DialogService {
  public:
    void messageBox(std::string_view caption, std::string_view text, BoxIcon icon) override;
    bool confirm(std::string_view text) override;
    void showModal(ui::Form& dialog) override;

    std::function<void(std::string_view caption, std::string_view text)> onMessage;
    BotPlayer* player = nullptr;
};

class BotPlayer {
  public:
    struct Options {
        int level = 2;
        std::uint64_t seed = 1;
        SearchLimits limits;
        // A testing aid: the player sits at the table and never moves, so that its match is
        // sure to stall.
        bool idle = false;
    };

    BotPlayer(Table& table, BotDialogs& dialogs, Options options);
    ~BotPlayer();
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;

    // Looks at the table on the next pass of the event loop.
    void poke();

    // Answers of the dialogs, called by BotDialogs while the dialog is open.
    void answerTruco(ui::Form& dialog);
    void answerEleven(ui::Form& dialog);

    // How long the decisions took, in milliseconds (for the bench figures).
    DecisionTimes decisionMs;

  private:
    void act();
    bool tryCut();
    bool tryPlay();
    // What this player sees, as the hand model's observation; `phase` is the step it decides.
    Observation observation(Phase phase) const;
    Action choose(const Observation& o);
    void watch(ui::Control& c, ui::Prop p);
    void recordPlayed();
    void startHandRecord();

    Side me() const { return table_.isServer ? Side::Server : Side::Client; }

    Table& table_;
    BotDialogs& dialogs_;
    Options options_;
    Rng rng_;
    int listener_ = 0;
    bool scheduled_ = false;
    int waitsForButtons_ = 0;
    QObject context_;

    // What has been seen of the current hand.
    Card vira_ = kNoCard;
    std::array<std::array<Card, 3>, 2> played_{};  // by seat and trick
    std::array<Card, 3> ownFaceDown_{};            // what this player hid, by trick
    std::optional<Side> handLeader_;
    std::array<bool, 2> called_{};
    int pendingHideTrick_ = 0;
    Card pendingHideCard_ = kNoCard;
};

}  // namespace quiranda::bot

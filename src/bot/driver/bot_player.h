#pragma once
// The computer opponent at a table. It plays one side through the table's view the way a person
// does: clicks a deck card to cut, presses EscondeB and clicks a card of its own hand, presses
// TrucoButton or CorreButton, and answers the truco and hand-of-eleven dialogs.
//
// It decides from the hand as its table's match engine holds it, seen through its own seat's
// eyes: its own cards (unless they lie face down, as in the dark hand), the turned-up card, the
// cards on the table, the score, the truco level, who may raise and whose turn it is. The
// opponent's cards, which the table knows on both sides, are blanked out before it decides, and
// it acts only through the controls its table offers.
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "bot/decision_times.h"
#include "bot/players.h"
#include "table/table.h"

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
    // What this player may know of the hand on its table.
    Observation observation() const;
    Action choose(const Observation& o);
    void watch(ui::Control& c, ui::Prop p);

    Side me() const { return table_.connection().isServer ? Side::Server : Side::Client; }

    Table& table_;
    BotDialogs& dialogs_;
    Options options_;
    Rng rng_;
    int listener_ = 0;
    bool scheduled_ = false;
    QObject context_;
};

}  // namespace quiranda::bot

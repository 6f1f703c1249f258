// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's seat at a table, played the way a person plays it: through the table's view. The
// driver looks at what the table offers this seat now (the deck cards armed for its cut, its own
// cards the rules let it play, EscondeB, TrucoButton, CorreButton), lets its choices pick one of
// those steps and takes it by clicking its control; it answers the truco call and the hand of
// eleven the same way. A step is the match engine's action (rules::Action), so the choices, the
// engine and the bot speak of it in the same words. Which step to take is all that differs between
// the computer player, the tests' scripted players and the soak's random one: each is a `Choices`
// on top of a driver.
//
// What may be done comes from the table alone: a play control is live only when the table's
// match engine allows its step to this seat, and a card (of the cut or of the hand) is offered
// only when the engine also lets this seat take it now. The driver keeps nothing of its own
// about whose turn it is.
#include <QObject>
#include <optional>
#include <vector>

#include "driver/seat_dialogs.h"
#include "rules/hand_engine.h"
#include "table/table.h"

namespace quiranda::bot {

class SeatDriver {
  public:
    // What the table offers the seat now.
    struct Turn {
        int trick = 0;              // the table's trick number
        std::vector<int> cuts;      // deck positions (1..40) armed for this seat's cut
        std::vector<int> playable;  // own slots (1..3) that may be played now
        bool mayHide = false;       // EscondeB is enabled
        bool hideDown = false;      // and already down: the next card goes face down
        bool mayCall = false;       // TrucoButton is enabled
        bool mayRun = false;        // CorreButton is enabled
    };

    // A question about the hand, open at the table until it is answered.
    struct Question {
        enum class Kind { Truco, Eleven };
        Kind kind;
        bool mayRaise;  // a truco call that can still be raised (Retruco is enabled)
        const ui::Form& form;
        bool open() const { return form.isOpen(); }
    };
    // Yes accepts the call or plays the hand of eleven; a raise that cannot be made accepts.
    enum class Answer { Yes, No, Raise };

    class Choices {
      public:
        // While this holds the seat takes no step (a test stops a match at a set point).
        virtual bool holds() { return false; }
        // The step to take, one of those `turn` offers; none waits for the next look. It is taken
        // through its control: a Cut clicks the deck card at its slot, a Play or PlayHidden sets
        // EscondeB to match and clicks the own card at its slot, a Truco presses TrucoButton and
        // a Run CorreButton. The answers to a call and to the hand of eleven come through their
        // questions instead.
        virtual std::optional<rules::Action> choose(const Turn& turn) = 0;
        // The answer to an open question; none closes it by its close box, which refuses.
        virtual std::optional<Answer> answer(const Question&) { return std::nullopt; }

      protected:
        ~Choices() = default;
    };

    // When the seat looks at its table.
    enum class Pace {
        EveryChange,  // on the next pass of the event loop after any change that could offer a step
        WhenAsked,    // only when its owner calls act() (a player who presses at random moments)
    };

    SeatDriver(Table& table, Choices& choices, Pace pace = Pace::EveryChange);
    ~SeatDriver();
    SeatDriver(const SeatDriver&) = delete;
    SeatDriver& operator=(const SeatDriver&) = delete;

    // From now on, until this driver goes, the questions about the hand that the table shows
    // through `dialogs` are answered by the choices.
    void answerQuestionsIn(SeatDialogs& dialogs);

    // Looks at the table on the next pass of the event loop.
    void poke();
    // Looks at the table now; returns whether it took a step.
    bool act();
    // Presses EscondeB alone, as a player does before choosing the card to lay face down. It is
    // not a step of the game: the card that follows is.
    void pressHide();
    // What the table offers the seat now.
    Turn turn() const;

    Table& table() { return table_; }
    const Table& table() const { return table_; }

  private:
    void take(const rules::Action& step);
    void answer(ui::Form& question);

    Table& table_;
    Choices& choices_;
    SeatDialogs* dialogs_ = nullptr;
    int listener_ = 0;
    bool watching_ = false;
    bool scheduled_ = false;
    QObject context_;
};

}  // namespace quiranda::bot

// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/seat_driver.h"

#include <QTimer>

#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"

namespace quiranda::bot {

namespace {

// These names are both the keys of the dialogs' `always` scripts and what answer() compares. Any
// form not named kTrucoQuestion is cast there to the eleven dialog, so a third name in this list
// needs a branch of its own.
constexpr const char* kTrucoQuestion = "TForm7";
constexpr const char* kElevenQuestion = "TForm12";

// A card that shows and is enabled still counts for nothing until it is armed with an action:
// armed() is empty on a card no click would use.
bool clickable(const ui::CardView& c) {
    return c.visible() && c.enabled() && c.armed().has_value();
}

}  // namespace

SeatDriver::SeatDriver(Table& table, Choices& choices, Pace pace)
    : table_(table), choices_(choices) {
    // Without a listener, scheduling is left to the owner, and watching_ stays false so that the
    // destructor has nothing to remove.
    if (pace == Pace::WhenAsked) return;
    watching_ = true;
    listener_ = table_.view.addListener([this](ui::Control& c, ui::Prop p) {
        // Whatever could arm or disarm a card, or enable a button, is worth a look.
        if ((p == ui::Prop::Handler || p == ui::Prop::Visible || p == ui::Prop::Enabled) &&
            (c.kind() == ui::Kind::Card || c.kind() == ui::Kind::ToolButton))
            poke();
    });
    // The listener only hears later changes, so a step already on offer at construction needs this
    // first look.
    poke();
}

// Both the listener and the scripts capture `this`, so they must go with the driver. The table,
// and the dialogs if any were given, must therefore outlive it.
SeatDriver::~SeatDriver() {
    if (watching_) table_.view.removeListener(listener_);
    if (dialogs_)
        for (const char* question : {kTrucoQuestion, kElevenQuestion})
            dialogs_->always.erase(question);
}

// The scripts go into `always`, so a one-time script queued for the same dialog still runs first.
void SeatDriver::answerQuestionsIn(SeatDialogs& dialogs) {
    dialogs_ = &dialogs;
    for (const char* question : {kTrucoQuestion, kElevenQuestion})
        dialogs.always[question] = [this](ui::Form& f) { answer(f); };
}

void SeatDriver::poke() {
    // One click can change many controls; they share a single look, taken once the table has
    // settled.
    if (scheduled_) return;
    scheduled_ = true;
    // With context_ as receiver, a look still pending when the driver is destroyed is dropped.
    QTimer::singleShot(0, &context_, [this] {
        // Cleared before act(), so that changes caused by the step itself can schedule the next
        // look.
        scheduled_ = false;
        act();
    });
}

SeatDriver::Turn SeatDriver::turn() const {
    const ui::TableView& v = table_.view;
    const rules::MatchEngine& e = table_.engine();
    const rules::Side me = table_.seat();
    Turn t;
    t.trick = table_.trickOnTable();
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        const ui::CardView& c = v.deck[i];
        if (clickable(c) && c.armed() == rules::ActionKind::Cut &&
            e.may(me, rules::ActionKind::Cut, i))
            t.cuts.push_back(i);
    }
    const auto hand = v.ownHand();
    for (int n = 1; n <= 3; ++n) {
        // Slots count from 1 and the array from 0: slot 3 is hand[2].
        const ui::CardView& c = *hand[static_cast<std::size_t>(n - 1)];
        if (clickable(c) && c.armed() != rules::ActionKind::Cut &&
            (e.may(me, rules::ActionKind::Play, n) || e.may(me, rules::ActionKind::PlayHidden, n)))
            t.playable.push_back(n);
    }
    t.mayHide = v.EscondeB.enabled();
    t.hideDown = v.EscondeB.down();
    t.mayCall = v.TrucoButton.enabled();
    t.mayRun = v.CorreButton.enabled();
    return t;
}

// Nothing is retried here. After a hold or an empty choice, the next look comes from a table
// change or from the owner.
bool SeatDriver::act() {
    if (choices_.holds()) return false;
    const std::optional<rules::Action> step = choices_.choose(turn());
    if (!step) return false;
    take(*step);
    return true;
}

void SeatDriver::pressHide() {
    table_.view.EscondeB.click();
}

void SeatDriver::take(const rules::Action& step) {
    ui::TableView& v = table_.view;
    switch (step.kind) {
        case rules::ActionKind::Cut:
            v.deck[step.slot].clickCard();
            return;
        case rules::ActionKind::Play:
        case rules::ActionKind::PlayHidden:
            // EscondeB is a toggle, so it is clicked only when its state differs from the step:
            // already down, a PlayHidden needs no click, while a Play needs one to raise it. This
            // comes before the card's click, which lays the card by that state.
            if (v.EscondeB.down() != (step.kind == rules::ActionKind::PlayHidden))
                v.EscondeB.click();
            v.ownHand()[static_cast<std::size_t>(step.slot - 1)]->clickCard();
            return;
        case rules::ActionKind::Truco:
            v.TrucoButton.click();
            return;
        case rules::ActionKind::Run:
            v.CorreButton.click();
            return;
        default:
            // The answers have controls of their own, in the questions.
            return;
    }
}

void SeatDriver::answer(ui::Form& form) {
    if (form.name() == kTrucoQuestion) {
        auto& dialog = dynamic_cast<ui::AnswerDialog&>(form);
        const std::optional<Answer> a =
            choices_.answer({Question::Kind::Truco, dialog.Retruco.enabled(), form});
        // The form is checked again because it may have closed while the choices were deciding.
        // With no answer it stays open here, and showModal() closes it.
        if (!a || !form.isOpen()) return;
        if (*a == Answer::Raise && dialog.Retruco.enabled())
            dialog.Retruco.click();
        else
            (*a == Answer::No ? dialog.NAO : dialog.SIM).click();
    } else {
        auto& dialog = dynamic_cast<ui::ElevenDialog&>(form);
        // There is nothing to raise in this question, so a Raise counts as Yes and presses Sim.
        const std::optional<Answer> a = choices_.answer({Question::Kind::Eleven, false, form});
        if (!a || !form.isOpen()) return;
        (*a == Answer::No ? dialog.Nao : dialog.Sim).click();
    }
}

}  // namespace quiranda::bot

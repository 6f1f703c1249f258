// SPDX-License-Identifier: GPL-3.0-or-later
// A game of four at this table: the view laid out for four follows the source's match as this
// table's seat sees it, the player's cards, EscondeB, TrucoButton and CorreButton are live
// exactly when the match allows the seat that step, and a click hands the step to the source.
// The table's own game of two waits meanwhile; nothing of it is sent or changed.
#include "table/table.h"
#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"
#include "view/shown.h"

namespace quiranda {

namespace {

using rules::Action;
using rules::ActionKind;

bool mayHide(const rules::SeatedMatch& m, rules::Side me) {
    for (int slot = 1; slot <= 3; ++slot)
        if (m.may(me, {ActionKind::PlayHidden, slot})) return true;
    return false;
}

}  // namespace

void Table::showFour(FourSeatsSource* source) {
    // The idle lights run over the score panels of two, which the table for four hides.
    if (source && !four_) {
        lightsBeforeFour_ = view.Luzes.enabled();
        view.Luzes.setEnabled(false);
    } else if (!source && four_) {
        view.Luzes.setEnabled(lightsBeforeFour_);
    }
    four_ = source;
    view.four.show(source != nullptr);
    if (!source) {
        // The game of two takes its controls back as its engine has them.
        for (ui::CardView* c : view.ownHand()) c->setVisible(false);
        view.HandPanel.setVisible(false);
    }
    refreshPlayControls();
}

bool Table::refreshFour() {
    // A game of two opened meanwhile (a server, a connection, a room) takes the table back.
    if (four_ && (connection_.connected || connection_.listening)) {
        if (!view.Luzes.enabled()) view.Luzes.setEnabled(lightsBeforeFour_);
        four_ = nullptr;
        view.four.show(false);
    }
    if (!four_) return false;
    const rules::SeatedMatch& m = four_->match();
    const rules::Side me = four_->seat();
    const rules::HandState seen = rules::seenBy(m.hand(), me);
    view.four.follow(seen, m.points(), me, m.inHand());
    if (four_->knowsNames())
        for (int k = 0; k < 4; ++k) {
            const std::string name = four_->nameOf(rules::seatAt(k));
            view.four.seat(ui::placeOf(k, rules::seat(me)))
                .name->setCaption(name.empty() ? Bytes(ui::Shown::tr("COMPUTADOR")) : name);
        }
    const bool live = !pausing_ && m.inHand();
    const auto hand = view.ownHand();
    for (int slot = 1; slot <= 3; ++slot) {
        ui::CardView& card = *hand[static_cast<std::size_t>(slot - 1)];
        card.setArmed(ActionKind::Play);
        card.setEnabled(live && (m.may(me, {ActionKind::Play, slot}) ||
                                 m.may(me, {ActionKind::PlayHidden, slot})));
    }
    const bool hide = live && mayHide(m, me);
    view.EscondeB.setEnabled(hide);
    if (!hide && view.EscondeB.down()) view.EscondeB.setDown(false);
    view.TrucoButton.setEnabled(live && m.may(me, {ActionKind::Truco}));
    view.CorreButton.setEnabled(live && m.may(me, {ActionKind::Run}));
    view.HandPanel.setVisible(m.inHand() &&
                              (seen.strength.vira != rules::kNoCard || seen.rules->fixedManilhas));
    if (view.HandPanel.visible()) showHandPanel(seen);
    return true;
}

bool Table::clickedInFour(ui::Control& c) {
    if (!four_) return false;
    const rules::SeatedMatch& m = four_->match();
    const rules::Side me = four_->seat();
    std::optional<Action> step;
    if (&c == &view.TrucoButton) step = Action{ActionKind::Truco};
    if (&c == &view.CorreButton) step = Action{ActionKind::Run};
    const auto hand = view.ownHand();
    for (int slot = 1; slot <= 3; ++slot)
        if (&c == hand[static_cast<std::size_t>(slot - 1)])
            step = Action{view.EscondeB.down() ? ActionKind::PlayHidden : ActionKind::Play, slot};
    // A click the match does not allow now goes nowhere, as a click on a control that is off.
    if (step && m.may(me, *step)) {
        if (step->kind == ActionKind::PlayHidden) view.EscondeB.setDown(false);
        guarded([&] { four_->ask(*step); });
    }
    return true;
}

void Table::askFourQuestion() {
    if (!four_) return;
    const rules::SeatedMatch& m = four_->match();
    const rules::Side me = four_->seat();
    if (!m.inHand()) return;
    const rules::HandState& h = m.hand();
    std::optional<Action> step;
    if (h.phase == rules::Phase::Answer && m.may(me, {ActionKind::Accept})) {
        ui::AnswerDialog question(static_cast<std::uint8_t>(h.level), view.TrucoButton);
        services_.dialogs.showModal(question);
        if (question.answer == "SIM")
            step = Action{ActionKind::Accept};
        else if (question.answer == "TRUCO")
            step = Action{ActionKind::Raise};
        else
            step = Action{ActionKind::Refuse};
    } else if (h.phase == rules::Phase::Eleven && m.may(me, {ActionKind::PlayEleven})) {
        ui::ElevenDialog question;
        services_.dialogs.showModal(question);
        step = Action{question.Accepted ? ActionKind::PlayEleven : ActionKind::GiveEleven};
    }
    // The match may have moved on while the question was open.
    if (step && four_ && four_->match().may(me, *step)) guarded([&] { four_->ask(*step); });
}

}  // namespace quiranda

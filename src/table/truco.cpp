// SPDX-License-Identifier: GPL-3.0-or-later
// Calling truco and raising to six, nine and twelve; answering; running from a hand.
//
// Both tables run the same dialogue: the caller sends "TRUCO", the called side answers "TR:" with
// "SIM", "NAO" or "TRUCO" (accept and raise at once, which makes the answering side the caller of
// the next step). The server side scores every outcome; the client side only keeps the level, the
// right to raise and the waiting call in step so that its own buttons are right.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "rules/hand.h"
#include "table/table.h"
#include "view/dialogs/answer_dialog.h"
#include "view/shown.h"

namespace quiranda {

namespace {

// The status text of each call, by the level the call is made at: "TRUCO!!!", "SEIS!!!", ...
Bytes callStatus(const Table& t, int level) {
    return ui::fill(ui::Shown::tr("%1!!!"),
                    {t.ruleSet().callNames[static_cast<std::size_t>(level)]});
}
constexpr std::uint8_t kTopLevel = 4;

using Controls = std::initializer_list<ui::Control*>;

bool accepts(std::string_view answer) {
    return answer == "SIM" || answer == "TRUCO";
}

// The call texts are the player's own (they can be edited), so they lose their asterisks before
// they become a chat frame.
void sendCallLine(Table& t, int slot) {
    Bytes text = t.options().messageTexts[slot];
    std::erase(text, '*');
    const Bytes line = "<" + t.players().myName + ">" + text;
    t.view.Memo1.addTypedLine(line);
    t.SendFrame(line);
}

void hidePlayedCards(Table& t) {
    for (ui::CardView* c : t.view.playedCards()) c->setVisible(false);
}

void hideHands(Table& t) {
    for (ui::Control* c : Controls{&t.view.Sua1, &t.view.Sua2, &t.view.Sua3, &t.view.Minha1,
                                   &t.view.Minha2, &t.view.Minha3})
        c->setVisible(false);
}

// Play resumes; what this sets lasts until the next refresh tick recomputes the buttons.
void enablePlay(Table& t, bool withTrucoButton) {
    for (ui::Control* c :
         Controls{&t.view.CorreButton, &t.view.EscondeB, &t.view.Sua1, &t.view.Sua2, &t.view.Sua3})
        c->setEnabled(true);
    if (withTrucoButton) t.view.TrucoButton.setEnabled(true);
}

// Truco is forbidden while a player stands at 11: the caller loses the match. The called side
// tells the caller why and gives it time to read it before the server side ends the match.
bool trucoAtEleven(Table& t) {
    const rules::RuleSet& set = t.ruleSet();
    if (!rules::atDecidingPoints(t.score().serverPoints, set) &&
        !rules::atDecidingPoints(t.score().clientPoints, set))
        return false;
    t.SendFrame("ME:" + ui::fill(ui::Shown::tr("%1, TRUCOU EM MÃO DE %2!!!"_w),
                                 {t.players().opponentName, t.decidingWord(1)}));
    t.pause(2500);
    return true;
}

}  // namespace

// The client's own part in the hand has ended (a refusal, a run): the server settles it, and
// until its next deal arrives no card, call or run of this hand may be offered.
void Table::endOwnPlay() {
    flow_.handLive = false;
    for (ui::Control* c : Controls{&view.TrucoButton, &view.CorreButton, &view.EscondeB, &view.Sua1,
                                   &view.Sua2, &view.Sua3})
        c->setEnabled(false);
}

// Shows the answer dialog for the call at the current level and sends its answer. Nothing when
// there is nothing to answer: DOZE cannot be raised, so a call at the top level gets no answer.
std::optional<Bytes> Table::answerTruco() {
    const int level = engine_.hand().level;
    if (level >= kTopLevel) return std::nullopt;
    ui::AnswerDialog dialog(static_cast<std::uint8_t>(level), view.TrucoButton);
    dialog.rules = &ruleSet();
    ShowStatus(
        ui::fill(ui::Shown::tr("%1... %2"), {players_.opponentName, callStatus(*this, level)}));
    dialog.LabelEffect1.setCaption(options_.messageTexts[level + 1]);
    dialog.Stakes.setCaption(stakesText(ui::Shown::tr("Aceitar"),
                                        rules::handValue(level + 1, false, ruleSet()).points,
                                        rules::handValue(level, false, ruleSet()).points));
    // The call goes with its hand: an answer after the other player started a new match would
    // raise the new one.
    if (!askAboutHand(dialog)) return std::nullopt;
    SendFrame("TR:" + dialog.answer);
    return dialog.answer;
}

// The answer accepted the call, and may raise it at once: the side that accepted holds the right
// to the next raise. The engine has taken the answer, so the level is that of the accepted call.
void Table::acceptTruco(std::string_view answer) {
    const int level = engine_.hand().level;
    if (answer != "TRUCO" || level >= kTopLevel) return;
    view.TrucoButton.setEnabled(false);
    sendCallLine(*this, level + 1);
    ShowStatus(callStatus(*this, level));
}

// The caller's side learns the answer to its call.
void Table::receiveAnswer(std::string_view answer) {
    // The match engine let through only the answer to this side's own call, in this hand: one
    // that crosses a new game was dropped rather than scored in the new match.
    Bytes ours;  // this side's answer to a raise of its call
    if (accepts(answer)) {
        // A raise makes this side the called one.
        if (answer == "TRUCO") {
            const std::uint32_t round = deal_.handRound;
            ours = connection_.isServer ? ServerAnswerTruco() : ClientAnswerTruco();
            if (deal_.handRound != round) return;  // the hand went while the question was open
        }
    } else if (connection_.isServer) {
        ServerTakesHand();
    } else {
        hidePlayedCards(*this);
    }
    if (answer == "SIM") {
        if (movesNext()) {
            ShowStatus(ui::Shown::tr("SUA VEZ..."));
            SendFrame("ME:" + ui::fill(ui::Shown::tr("Esperando %1, Jogar"), {players_.myName}));
        } else {
            ShowStatus(ui::fill(ui::Shown::tr("Esperando %1, Jogar..."), {players_.opponentName}));
            SendFrame("ME:" + ui::Shown::tr("SUA VEZ..."));
        }
    }
    // This side refused the raise of its own call: the hand is over, nothing resumes.
    if (answer == "TRUCO" && !accepts(ours)) return;
    // Play resumes unless this side has just raised and waits for the answer to that.
    if (ours != "TRUCO") enablePlay(*this, !connection_.isServer);
}

void Table::startFreshRound() {
    // A question about the hand that went has nothing left to answer.
    dropOpenQuestions();
}

void Table::dropOpenQuestions() {
    ++deal_.handRound;
    for (ui::Form* question : std::vector(openQuestions_)) question->close();
}

bool Table::askAboutHand(ui::Form& question) {
    const std::uint32_t round = deal_.handRound;
    openQuestions_.push_back(&question);
    struct Closed {
        std::vector<ui::Form*>& open;
        ~Closed() { open.pop_back(); }
    } closed{openQuestions_};
    services_.dialogs.showModal(question);
    return deal_.handRound == round;
}

void Table::TrucoButtonClick() {
    // A call while a player stands at 11 loses the match at once: one click must not do it.
    if ((rules::atDecidingPoints(score().serverPoints, ruleSet()) ||
         rules::atDecidingPoints(score().clientPoints, ruleSet())) &&
        !services_.dialogs.confirm(ui::fill(
            ui::Shown::tr("Pedir truco na mão de %1 perde a partida. Pedir assim mesmo?"_w),
            {decidingWord(2)})))
        return;
    const int level = engine_.hand().level;
    view.TrucoButton.setEnabled(false);
    if (level < kTopLevel) {
        sendCallLine(*this, level + 1);
        ShowStatus(callStatus(*this, level));
    }
    SendFrame("TRUCO");
    // Play stops until the answer arrives.
    for (ui::Control* c : Controls{&view.TrucoButton, &view.CorreButton, &view.EscondeB, &view.Sua1,
                                   &view.Sua2, &view.Sua3})
        c->setEnabled(false);
}

void Table::receiveTrucoAtClient() {
    if (trucoAtEleven(*this)) {
        SendFrame("TRUCO11");
        return;
    }
    ClientAnswerTruco();
}

void Table::receiveTrucoAtServer() {
    // The match engine let through only a call the client player could make: on its turn, in a
    // dealt hand, holding the right to raise.
    if (trucoAtEleven(*this)) {
        // Whatever the server player had, taking this hand brings it to 12 or more.
        takeHand(false, 11);
        return;
    }
    ServerAnswerTruco();
}

void Table::receiveTruco11() {
    // The match engine let it through only as the reply to a call of the server player made
    // while a player stood at 11.
    takeHand(true, 11);
}

Bytes Table::ServerAnswerTruco() {
    const std::optional<Bytes> answer = answerTruco();
    if (!answer) return {};
    if (!accepts(*answer)) {
        // The caller takes the hand at the value it had before the call.
        flow_.handLive = false;
        ClientTakesHand();
        return *answer;
    }
    acceptTruco(*answer);
    return *answer;
}

Bytes Table::ClientAnswerTruco() {
    const std::optional<Bytes> answer = answerTruco();
    if (!answer) return {};
    if (!accepts(*answer)) {
        // The server side scores the refusal on its own table; for this player the hand is
        // over, so nothing of it may be played or called any more.
        hidePlayedCards(*this);
        endOwnPlay();
        return *answer;
    }
    acceptTruco(*answer);
    if (*answer == "SIM") enablePlay(*this, true);
    return *answer;
}

void Table::receiveAnswerAtServer(const Message& message) {
    receiveAnswer(message.field());
}

void Table::receiveAnswerAtClient(const Message& message) {
    receiveAnswer(message.field());
}

// Running gives the hand to the other player at its current value. Only the server side
// scores, so the client side just tells it.
void Table::CorreButtonClick() {
    if (!connection_.isServer) {
        SendFrame("CORRE");
        endOwnPlay();
        return;
    }
    hideHands(*this);
    if (flow_.handLive) ClientTakesHand();
}

void Table::receiveCorre() {
    // Only the client side runs by message; a server side that says "CORRE" is not obeyed.
    if (!connection_.isServer) return;
    hideHands(*this);
    SendFrame("LIMPA");
    if (flow_.handLive) ServerTakesHand();
}

}  // namespace quiranda

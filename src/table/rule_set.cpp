// SPDX-License-Identifier: GPL-3.0-or-later
// The rule set of the matches on a connection. The side that opens the game (the server side)
// chooses it; the other side learns it through the frames of rules/rule_set.h, offered right
// after the version literal, and plays it. A peer that never offered plays paulista only: a
// host that chose another set tells both players so and starts nothing under rules the peer
// does not know. All the texts the choice shows are in this file.
#include <algorithm>
#include <string>

#include "rules/rule_set.h"
#include "rules/text.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

namespace {

Bytes withoutAsterisks(Bytes text) {
    std::erase(text, '*');
    return text;
}

using ui::fill;
using ui::Shown;

}  // namespace

void Table::chooseRuleSet(const rules::RuleSet& rules) {
    hostRules_ = &rules;
    // A hand in play keeps the set it was dealt under; the next match takes this one.
    if (!connection_.connected) engine_.setRuleSet(rules);
    showRuleSet();
}

Bytes Table::decidingWord(int form) const {
    return Bytes(ruleSet().decidingWord[static_cast<std::size_t>(std::clamp(form, 0, 2))]);
}

Bytes Table::ruleSetName() const {
    return Bytes(ruleSetNameOf(ruleSet().id));
}

WText ruleSetNameOf(rules::RuleSetId id) {
    switch (id) {
        case rules::RuleSetId::Velha:
            return Shown::tr("Manilha velha");
        case rules::RuleSetId::Limpo:
            return Shown::tr("Baralho limpo");
        case rules::RuleSetId::Mineiro:
            return Shown::tr("Truco mineiro");
        case rules::RuleSetId::Paulista:
            break;
    }
    return Shown::tr("Truco paulista");
}

void Table::showRuleSet() {
    // Paulista is the game's own: its caption stays the program's name alone. The caption is one
    // pattern, so that the window shows the set's name in its language.
    const Bytes& caption = view.caption();
    const Bytes title = caption.substr(0, caption.find(" - "));
    view.setCaption(ruleSet().id == rules::RuleSetId::Paulista
                        ? title
                        : fill(Shown::tr("%1 - %2"), {title, ruleSetName()}));
}

void Table::offerRuleSets() {
    // Until the server side names its set, the match is paulista, the one an older server plays.
    engine_.setRuleSet(rules::paulista());
    showRuleSet();
    if (ruleSetsOffered) SendFrame(rules::kRuleSetOffer);
}

void Table::forgetPeerRuleSets() {
    peerRules_ = PeerRules::Unknown;
    toldRules_ = nullptr;
    matchAwaitsRules_.reset();
    engine_.setRuleSet(*hostRules_);
    showRuleSet();
}

bool Table::takeRuleSetFrame(const Message& message) {
    const std::string_view frame = message.text;
    if (!ruleSetsOffered || !rules::isRuleSetFrame(frame)) return false;
    if (connection_.isServer ? takeRuleSetFrameAtServer(frame) : takeRuleSetFrameAtClient(frame))
        return true;
    logUnknown(frame);
    return true;
}

bool Table::takeRuleSetFrameAtServer(std::string_view frame) {
    if (frame == rules::kRuleSetOffer) {
        if (peerRules_ != PeerRules::Unknown) return false;
        tellRuleSet();
        return true;
    }
    if (peerRules_ != PeerRules::Told) return false;
    if (frame == Bytes(rules::kRuleSetTaken) + Bytes(toldRules_->key)) {
        peerRules_ = PeerRules::Agreed;
        if (const auto sender = std::exchange(matchAwaitsRules_, std::nullopt)) newClick(*sender);
        return true;
    }
    if (frame.starts_with(rules::kRuleSetUnknown)) {
        peerRules_ = PeerRules::Refused;
        matchAwaitsRules_.reset();
        const Bytes why =
            fill(Shown::tr("O programa de %1 não conhece as regras %2: a partida não começa."_w),
                 {players_.opponentName, ruleSetName()});
        view.Memo1.setCurrentColor(ui::kLogSilver);
        view.Memo1.addLine(why);
        ShowStatus(why);
        services_.dialogs.messageBox(
            kApplicationTitle,
            fill(Shown::tr("O programa de %1 não conhece as regras %2: a partida não começa. "
                           "Escolha outras regras para jogar com ele."_w),
                 {players_.opponentName, ruleSetName()}),
            BoxIcon::Information);
        return true;
    }
    return false;
}

bool Table::takeRuleSetFrameAtClient(std::string_view frame) {
    if (!frame.starts_with(rules::kRuleSetIs)) return false;
    const std::string_view key = frame.substr(rules::kRuleSetIs.size());
    const rules::RuleSet* rules = rules::ruleSetNamed(key);
    if (!rules) {
        // Nothing of a match is played under rules this table does not know: it says so, and
        // the server side starts none.
        SendFrame(Bytes(rules::kRuleSetUnknown) + Bytes(key));
        const Bytes why = fill(Shown::tr("A mesa de %1 joga com regras que esta versão não "
                                         "conhece (\"%2\"): a partida não começa."_w),
                               {players_.opponentName, key});
        view.Memo1.setCurrentColor(ui::kLogSilver);
        view.Memo1.addLine(why);
        ShowStatus(why);
        services_.dialogs.messageBox(kApplicationTitle, why, BoxIcon::Information);
        return true;
    }
    engine_.setRuleSet(*rules);
    showRuleSet();
    SendFrame(Bytes(rules::kRuleSetTaken) + Bytes(rules->key));
    if (rules->id != rules::RuleSetId::Paulista) ShowStatus(ruleSetName());
    return true;
}

void Table::tellRuleSet() {
    peerRules_ = PeerRules::Told;
    toldRules_ = hostRules_;
    SendFrame(Bytes(rules::kRuleSetIs) + Bytes(hostRules_->key));
}

bool Table::matchMayStart(NewGameSender sender) {
    if (!connection_.isServer) return true;
    engine_.setRuleSet(*hostRules_);
    showRuleSet();
    const bool paulista = hostRules_->id == rules::RuleSetId::Paulista;
    if (peerRules_ != PeerRules::Unknown && toldRules_ != hostRules_) {
        // The host chose another set since the peer was told: it is told again.
        tellRuleSet();
    }
    // Every table plays paulista: its match need not wait for the peer's answer.
    if (paulista && (peerRules_ == PeerRules::Unknown || peerRules_ == PeerRules::Told))
        return true;
    if (peerRules_ == PeerRules::Agreed) return true;
    if (peerRules_ == PeerRules::Told) {
        // The peer knows the choice and is answering: the match starts with its answer.
        matchAwaitsRules_ = sender;
        return false;
    }
    if (peerRules_ == PeerRules::Refused) {
        ShowStatus(
            fill(Shown::tr("O programa de %1 não conhece as regras %2: a partida não começa."_w),
                 {players_.opponentName, ruleSetName()}));
        return false;
    }
    // An older program plays paulista only. Its player reads why in his log, in words any
    // table shows.
    SendFrame(fill(Shown::tr("A mesa de %1 joga %2, que esta versão não conhece: só o truco "
                             "paulista."_w),
                   {withoutAsterisks(players_.myName), ruleSetName()}));
    const Bytes why = fill(Shown::tr("O programa de %1 só joga truco paulista: a partida em %2 "
                                     "não começa."_w),
                           {players_.opponentName, ruleSetName()});
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(why);
    ShowStatus(why);
    services_.dialogs.messageBox(kApplicationTitle,
                                 fill(Shown::tr("O programa de %1 só joga truco paulista: a "
                                                "partida em %2 não começa. Escolha o truco "
                                                "paulista para jogar com ele."_w),
                                      {players_.opponentName, ruleSetName()}),
                                 BoxIcon::Information);
    return false;
}

}  // namespace quiranda

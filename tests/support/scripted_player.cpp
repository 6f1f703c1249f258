#include "support/scripted_player.h"

#include <QTimer>
#include <algorithm>

namespace quiranda::testing {

namespace {

bool clickable(const ui::CardView& c) {
    return c.visible() && c.enabled() && c.handler() != ui::CardHandler::None;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(TestTable& table) : table_(table) {
    listener_ = table_.table.view.addListener([this](ui::Control& c, ui::Prop p) {
        // Whatever could arm or disarm a card, or enable a button, is worth a look.
        if (p == ui::Prop::Handler || p == ui::Prop::Visible || p == ui::Prop::Enabled) {
            if (c.kind() == ui::Kind::Card || c.kind() == ui::Kind::ToolButton) poke();
        }
    });
    poke();
}

ScriptedPlayer::~ScriptedPlayer() {
    table_.table.view.removeListener(listener_);
}

void ScriptedPlayer::poke() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, &context_, [this] {
        scheduled_ = false;
        act();
    });
}

bool ScriptedPlayer::act() {
    if (holdWhen && holdWhen()) return false;
    return tryCut() || tryPlay();
}

bool ScriptedPlayer::tryCut() {
    if (!cuts) return false;
    ui::TableView& v = table_.table.view;
    std::vector<int> armed;
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (clickable(v.deck[i]) && ui::isCutHandler(v.deck[i].handler())) armed.push_back(i);
    if (armed.empty()) return false;
    int pick = cutPolicy ? cutPolicy() : 1;
    if (std::find(armed.begin(), armed.end(), pick) == armed.end()) pick = armed.front();
    ++cutsMade;
    v.deck[pick].clickCard();
    return true;
}

bool ScriptedPlayer::tryPlay() {
    ui::TableView& v = table_.table.view;
    const auto hand = v.ownHand();
    Turn turn{table_.table.tricks().trickNumber, {}, v.EscondeB.enabled()};
    for (int n = 1; n <= 3; ++n) {
        const ui::CardView& c = *hand[n - 1];
        if (clickable(c) && !ui::isCutHandler(c.handler())) turn.playable.push_back(n);
    }
    if (turn.playable.empty()) return false;
    if (stopBeforeTrick >= 1 && turn.trick >= stopBeforeTrick) return false;
    if (beforePlay && !beforePlay(turn)) return false;

    int slot = cardPolicy ? cardPolicy(turn) : turn.playable.front();
    if (std::find(turn.playable.begin(), turn.playable.end(), slot) == turn.playable.end())
        slot = turn.playable.front();
    if (turn.mayHide && hidePolicy && hidePolicy(turn)) {
        v.EscondeB.click();
        if (v.EscondeB.down()) ++cardsHidden;
    }
    ++cardsPlayed;
    hand[slot - 1]->clickCard();
    return true;
}

}  // namespace quiranda::testing

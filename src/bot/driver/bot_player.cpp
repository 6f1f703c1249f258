#include "bot/driver/bot_player.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "ui/model/dialogs/answer_dialog.h"
#include "ui/model/dialogs/eleven_dialog.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

bool clickable(const ui::CardView& c) {
    return c.visible() && c.enabled() && c.handler() != ui::CardHandler::None;
}

}  // namespace

void BotDialogs::messageBox(std::string_view caption, std::string_view text, BoxIcon) {
    if (onMessage) onMessage(caption, text);
}

bool BotDialogs::confirm(std::string_view) {
    return true;
}

void BotDialogs::showModal(ui::Form& dialog) {
    dialog.setOpen(true);
    if (dialog.onShow) dialog.onShow();
    if (player && dialog.name() == "TForm7") player->answerTruco(dialog);
    if (player && dialog.name() == "TForm12") player->answerEleven(dialog);
    // Whatever the player left open closes as by its close box.
    if (dialog.isOpen()) dialog.close();
}

BotPlayer::BotPlayer(Table& table, BotDialogs& dialogs, Options options)
    : table_(table), dialogs_(dialogs), options_(options), rng_(options.seed) {
    dialogs_.player = this;
    listener_ = table_.view.addListener([this](ui::Control& c, ui::Prop p) { watch(c, p); });
    poke();
}

BotPlayer::~BotPlayer() {
    table_.view.removeListener(listener_);
    dialogs_.player = nullptr;
}

void BotPlayer::poke() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, &context_, [this] {
        scheduled_ = false;
        act();
    });
}

void BotPlayer::watch(ui::Control& c, ui::Prop p) {
    // Whatever could arm or disarm a card, or enable a button, is worth a look.
    if ((p == ui::Prop::Handler || p == ui::Prop::Visible || p == ui::Prop::Enabled) &&
        (c.kind() == ui::Kind::Card || c.kind() == ui::Kind::ToolButton))
        poke();
}

Observation BotPlayer::observation() const {
    // The hand as the rules hold it on this table, through this player's eyes: the opponent's
    // cards (which the table knows) and, in the dark hand, its own are unseen.
    return observe(table_.engine().hand(), me());
}

Action BotPlayer::choose(const Observation& o) {
    const auto start = std::chrono::steady_clock::now();
    const Action a = decide(options_.level, o, rng_, options_.limits);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    decisionMs.add(spent.count());
    return a;
}

void BotPlayer::act() {
    if (options_.idle) return;
    tryCut() || tryPlay();
}

bool BotPlayer::tryCut() {
    ui::TableView& v = table_.view;
    std::vector<int> armed;
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (clickable(v.deck[i]) && ui::isCutHandler(v.deck[i].handler())) armed.push_back(i);
    if (armed.empty()) return false;
    // The deck lies face down: any card is as good as another.
    const int pick = armed[at(static_cast<int>(rng_() % armed.size()))];
    v.deck[pick].clickCard();
    return true;
}

bool BotPlayer::tryPlay() {
    ui::TableView& v = table_.view;
    bool armed = false;
    for (ui::CardView* c : v.ownHand())
        if (clickable(*c) && !ui::isCutHandler(c->handler())) armed = true;
    const rules::MatchEngine& e = table_.engine();
    if (!armed || e.toAct() != me() || e.hand().phase != Phase::Play) return false;

    // The buttons follow the rules after every event, so they say what may be done now.
    Observation o = observation();
    o.mayCall = v.TrucoButton.enabled();
    o.mayRun = v.CorreButton.enabled();
    o.mayHide = v.EscondeB.enabled();

    const Action a = choose(o);
    switch (a.kind) {
        case ActionKind::Truco:
            v.TrucoButton.click();
            return true;
        case ActionKind::Run:
            v.CorreButton.click();
            return true;
        case ActionKind::Play:
        case ActionKind::PlayHidden: {
            ui::CardView& card = *v.ownHand()[at(a.slot - 1)];
            const bool hide = a.kind == ActionKind::PlayHidden;
            if (v.EscondeB.down() != hide) v.EscondeB.click();
            card.clickCard();
            return true;
        }
        default:
            return false;
    }
}

void BotPlayer::answerTruco(ui::Form& form) {
    if (options_.idle) return;
    auto& dialog = dynamic_cast<ui::AnswerDialog&>(form);
    Observation o = observation();
    o.mayRaise = dialog.Retruco.enabled();
    const Action a = choose(o);
    if (a.kind == ActionKind::Raise) {
        dialog.Retruco.click();
    } else if (a.kind == ActionKind::Accept) {
        dialog.SIM.click();
    } else {
        dialog.NAO.click();
    }
}

void BotPlayer::answerEleven(ui::Form& form) {
    if (options_.idle) return;
    auto& dialog = dynamic_cast<ui::ElevenDialog&>(form);
    const Action a = choose(observation());
    (a.kind == ActionKind::PlayEleven ? dialog.Sim : dialog.Nao).click();
}

}  // namespace quiranda::bot

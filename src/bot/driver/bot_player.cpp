#include "bot/driver/bot_player.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "game/card_faces.h"
#include "game/rules/trick.h"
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

bool isCutHandler(ui::CardHandler h) {
    return h == ui::CardHandler::Seleciona || h == ui::CardHandler::cSeleciona;
}

std::array<ui::CardView*, 3> ownHand(ui::TableView& v) {
    return {&v.Sua1, &v.Sua2, &v.Sua3};
}

// The played-card slots of each seat: M1..M3 the client player's, S1..S3 the server player's.
std::array<ui::CardView*, 3> playedSlots(ui::TableView& v, Side s) {
    if (s == Side::Client) return {&v.M1, &v.M2, &v.M3};
    return {&v.S1, &v.S2, &v.S3};
}

// A card as its player sees it on the table: its face, or a back.
Card seenCard(const ui::CardView& c) {
    if (c.show() != ui::ShowMode::Face) return kFaceDown;
    return cardOf(CardToCode(c));
}

// How many times a turn waits for the refresh tick to bring the buttons up to date.
constexpr int kButtonWaits = 10;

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
    for (auto& p : played_) p.fill(kNoCard);
    ownFaceDown_.fill(kNoCard);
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
    ui::TableView& v = table_.view;
    if (c.kind() == ui::Kind::Card) {
        auto* card = static_cast<ui::CardView*>(&c);
        const bool playedSlot = card == &v.M1 || card == &v.M2 || card == &v.M3 || card == &v.S1 ||
                                card == &v.S2 || card == &v.S3;
        if (playedSlot && (p == ui::Prop::Visible || p == ui::Prop::Face || p == ui::Prop::Show))
            recordPlayed();
        if (!playedSlot && (p == ui::Prop::Show || p == ui::Prop::Face) && card->top() >= 0) {
            // The turned-up card is the one deck card that lies face up; while none does, the
            // hand has not been dealt and what was seen of the last one is forgotten.
            bool deckCard = false;
            for (int i = 1; i <= ui::DeckCards::size() && !deckCard; ++i)
                deckCard = &v.deck[i] == card;
            if (deckCard) {
                Card vira = kNoCard;
                for (int i = 1; i <= ui::DeckCards::size(); ++i)
                    if (v.deck[i].show() == ui::ShowMode::Face)
                        vira = cardOf(CardToCode(v.deck[i]));
                if (vira == kNoCard) startHandRecord();
                vira_ = vira;
            }
        }
    }
    // Whatever could arm or disarm a card, or enable a button, is worth a look.
    if ((p == ui::Prop::Handler || p == ui::Prop::Visible || p == ui::Prop::Enabled) &&
        (c.kind() == ui::Kind::Card || c.kind() == ui::Kind::ToolButton))
        poke();
}

void BotPlayer::startHandRecord() {
    for (auto& p : played_) p.fill(kNoCard);
    ownFaceDown_.fill(kNoCard);
    handLeader_.reset();
    called_ = {};
    pendingHideTrick_ = 0;
}

void BotPlayer::recordPlayed() {
    const int t = table_.trickNumber;
    if (t < 1 || t > 3) return;
    for (Side s : {Side::Client, Side::Server}) {
        for (ui::CardView* slot : playedSlots(table_.view, s)) {
            if (!slot->visible()) continue;
            Card& record = played_[at(seat(s))][at(t - 1)];
            const bool first = record == kNoCard;
            record = seenCard(*slot);
            if (first && t == 1 && !handLeader_) handLeader_ = s;
            if (s == me() && record == kFaceDown && pendingHideTrick_ == t)
                ownFaceDown_[at(t - 1)] = pendingHideCard_;
        }
    }
}

Observation BotPlayer::observation(Phase phase) const {
    ui::TableView& v = table_.view;
    const Side mine = me(), theirs = opponentOf(mine);
    const int m = seat(mine), o = seat(theirs);
    Observation obs;
    obs.me = mine;
    HandState& s = obs.state;
    s.strength = Strength(codeOf(vira_));
    const int t = std::clamp(table_.trickNumber, 1, 3);
    s.trick = t;
    for (int k = 0; k < 3; ++k) {
        const ui::CardView& c = *ownHand(v)[at(k)];
        s.hand[at(m)][at(k)] = !c.visible()                     ? kNoCard
                               : c.show() == ui::ShowMode::Face ? cardOf(CardToCode(c))
                                                                : kUnseen;
    }
    // The opponent holds three cards less those it has played; which is which nobody here knows.
    int theirPlayed = 0;
    for (int k = 0; k < t; ++k) {
        s.played[0][at(k)] = played_[0][at(k)];
        s.played[1][at(k)] = played_[1][at(k)];
        if (played_[at(o)][at(k)] != kNoCard) ++theirPlayed;
    }
    s.hand[at(o)].fill(kNoCard);
    for (int k = 0; k < 3 - theirPlayed; ++k) s.hand[at(o)][at(k)] = kUnseen;
    s.faceDown[at(m)] = ownFaceDown_;
    for (int k = 0; k < t - 1; ++k)
        s.result[at(k)] = rules::trickOutcome(s.strength.of(s.played[0][at(k)]),
                                              s.strength.of(s.played[1][at(k)]));
    // A call is made on the caller's turn, so while a call waits for its answer the turn may
    // be the opponent's; the table keeps whose it is.
    s.toMove = phase == Phase::Play || table_.myTurn ? mine : theirs;
    if (s.played[at(o)][at(t - 1)] != kNoCard)
        s.trickLeader = theirs;
    else if (s.played[at(m)][at(t - 1)] != kNoCard)
        s.trickLeader = mine;
    else
        s.trickLeader = s.toMove;
    s.handLeader = handLeader_.value_or(t == 1 ? s.trickLeader : mine);
    s.level = std::min<int>(table_.trucoLevel, 4);
    if (s.level > 0) s.raiser = table_.serverMayRaise ? Side::Server : Side::Client;
    s.points = {std::min(12, table_.clientPoints), std::min(12, table_.serverPoints)};
    s.dark = s.points[0] == 11 && s.points[1] == 11;
    for (int k = 0; k < 2; ++k)
        s.elevenPlayed[at(k)] =
            phase != Phase::Eleven && s.points[at(k)] == 11 && s.points[at(1 - k)] < 11;
    s.called = called_;
    s.phase = phase;
    s.caller = phase == Phase::Answer ? theirs : mine;
    return obs;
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
        if (clickable(v.deck[i]) && isCutHandler(v.deck[i].handler())) armed.push_back(i);
    if (armed.empty()) return false;
    // The deck lies face down: any card is as good as another.
    const int pick = armed[at(static_cast<int>(rng_() % armed.size()))];
    v.deck[pick].clickCard();
    return true;
}

bool BotPlayer::tryPlay() {
    ui::TableView& v = table_.view;
    bool armed = false;
    for (ui::CardView* c : ownHand(v))
        if (clickable(*c) && !isCutHandler(c->handler())) armed = true;
    if (!armed || vira_ == kNoCard) return false;

    Observation o = observation(Phase::Play);
    // The refresh tick brings the buttons up to date a moment after the cards are armed: give it
    // that moment before deciding without them.
    const Actions legal = legalActions(o.state);
    auto offered = [&](ActionKind k) {
        return std::any_of(legal.begin(), legal.end(), [k](Action a) { return a.kind == k; });
    };
    const bool stale = (offered(ActionKind::Truco) && !v.TrucoButton.enabled()) ||
                       (offered(ActionKind::PlayHidden) && !v.EscondeB.enabled()) ||
                       !v.CorreButton.enabled();
    if (stale && waitsForButtons_ < kButtonWaits) {
        ++waitsForButtons_;
        QTimer::singleShot(2, &context_, [this] { poke(); });
        return false;
    }
    waitsForButtons_ = 0;
    o.mayCall = v.TrucoButton.enabled();
    o.mayRun = v.CorreButton.enabled();
    o.mayHide = v.EscondeB.enabled();

    const Action a = choose(o);
    switch (a.kind) {
        case ActionKind::Truco:
            called_[at(seat(me()))] = true;
            v.TrucoButton.click();
            return true;
        case ActionKind::Run:
            v.CorreButton.click();
            return true;
        case ActionKind::Play:
        case ActionKind::PlayHidden: {
            ui::CardView& card = *ownHand(v)[at(a.slot - 1)];
            const bool hide = a.kind == ActionKind::PlayHidden;
            if (v.EscondeB.down() != hide) v.EscondeB.click();
            if (hide && v.EscondeB.down()) {
                pendingHideTrick_ = table_.trickNumber;
                pendingHideCard_ = o.state.hand[at(seat(me()))][at(a.slot - 1)];
            }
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
    called_[at(seat(opponentOf(me())))] = true;
    Observation o = observation(Phase::Answer);
    o.mayRaise = dialog.Retruco.enabled();
    const Action a = choose(o);
    if (a.kind == ActionKind::Raise) {
        called_[at(seat(me()))] = true;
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
    const Action a = choose(observation(Phase::Eleven));
    (a.kind == ActionKind::PlayEleven ? dialog.Sim : dialog.Nao).click();
}

}  // namespace quiranda::bot

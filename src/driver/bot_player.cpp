// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/bot_player.h"

#include <chrono>
#include <optional>

namespace quiranda::bot {

namespace {

// The hand as it was dealt, from the hand after its first step: only what both players see of
// it (the deal itself is kept as it is, and nothing of it is read).
HandState dealtHand(const HandState& after, Side who, rules::Action action) {
    HandState s = after;
    for (auto& trick : s.played) trick.fill(kNoCard);
    s.result = {rules::NotPlayed, rules::NotPlayed, rules::NotPlayed};
    s.trick = 1;
    s.level = 0;
    s.raiser.reset();
    s.called = {};
    s.elevenPlayed = {};
    s.toMove = who;
    s.caller = who;
    s.trickLeader = s.handLeader;
    const bool eleven = action.kind == rules::ActionKind::PlayEleven ||
                        action.kind == rules::ActionKind::GiveEleven;
    s.phase = eleven ? Phase::Eleven : Phase::Play;
    return s;
}

}  // namespace

BotPlayer::BotPlayer(Table& table, SeatDialogs& dialogs, Options options)
    : options_(options), rng_(options.seed), seat_(table, *this) {
    seat_.answerQuestionsIn(dialogs);
    watch_ =
        table.engine().watchSteps([this](Side who, rules::Action action, const HandState& hand) {
            watchStep(who, action, hand);
        });
}

BotPlayer::~BotPlayer() {
    seat_.table().engine().stopWatching(watch_);
}

void BotPlayer::watchStep(Side who, rules::Action action, const HandState& hand) {
    if (!rules::ofTheHand(action.kind)) return;
    const Side me = seat_.table().seat();
    const HandState after = observe(hand, me).state;
    // Every hand scores, so only the first hand of a match starts at nought to nought.
    const bool newHand = lastStep_.phase == Phase::Over ||
                         lastStep_.strength.vira != after.strength.vira ||
                         lastStep_.points != after.points;
    if (newHand && after.points == std::array<int, 2>{0, 0}) profile_ = OpponentProfile{};
    profile_.watched = opponentOf(me);
    const HandState before = newHand ? dealtHand(after, who, action) : lastStep_;
    // The profile reads the kind of step alone.
    profile_.see(before, Action{action.kind}, after);
    lastStep_ = after;
}

Observation BotPlayer::observation() const {
    // The hand as the rules hold it on this table, through this player's eyes: the opponent's
    // cards (which the table knows) and, in the dark hand, its own are unseen.
    const Table& t = seat_.table();
    Observation o = observe(t.engine().hand(), t.seat());
    o.profile = &profile_;
    return o;
}

Action BotPlayer::decideTimed(const Observation& o) {
    const auto start = std::chrono::steady_clock::now();
    const Action a = options_.decider ? options_.decider(o, rng_)
                                      : decide(options_.level, o, rng_, options_.limits);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    decisionMs.add(spent.count());
    return a;
}

std::optional<rules::Action> BotPlayer::choose(const SeatDriver::Turn& turn) {
    // The deck lies face down: any card is as good as another.
    if (!turn.cuts.empty()) return Action{ActionKind::Cut, turn.cuts[rng_() % turn.cuts.size()]};
    if (turn.playable.empty()) return std::nullopt;

    // The buttons follow the rules after every event, so they say what may be done now.
    Observation o = observation();
    o.mayCall = turn.mayCall;
    o.mayRun = turn.mayRun;
    o.mayHide = turn.mayHide;
    const Action a = decideTimed(o);
    switch (a.kind) {
        case ActionKind::Truco:
        case ActionKind::Run:
        case ActionKind::Play:
        case ActionKind::PlayHidden:
            return a;
        default:
            return std::nullopt;
    }
}

std::optional<SeatDriver::Answer> BotPlayer::answer(const SeatDriver::Question& q) {
    using Answer = SeatDriver::Answer;
    if (options_.idle) return std::nullopt;
    Observation o = observation();
    if (q.kind == SeatDriver::Question::Kind::Eleven)
        return decideTimed(o).kind == ActionKind::PlayEleven ? Answer::Yes : Answer::No;
    o.mayRaise = q.mayRaise;
    switch (decideTimed(o).kind) {
        case ActionKind::Raise:
            return Answer::Raise;
        case ActionKind::Accept:
            return Answer::Yes;
        default:
            return Answer::No;
    }
}

}  // namespace quiranda::bot

#include "bot/driver/bot_player.h"

#include <chrono>

namespace quiranda::bot {

BotPlayer::BotPlayer(Table& table, SeatDialogs& dialogs, Options options)
    : options_(options), rng_(options.seed), seat_(table, *this) {
    seat_.answerQuestionsIn(dialogs);
}

Observation BotPlayer::observation() const {
    // The hand as the rules hold it on this table, through this player's eyes: the opponent's
    // cards (which the table knows) and, in the dark hand, its own are unseen.
    const Table& t = seat_.table();
    return observe(t.engine().hand(), t.seat());
}

Action BotPlayer::decideTimed(const Observation& o) {
    const auto start = std::chrono::steady_clock::now();
    const Action a = decide(options_.level, o, rng_, options_.limits);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    decisionMs.add(spent.count());
    return a;
}

std::optional<SeatDriver::Step> BotPlayer::choose(const SeatDriver::Turn& turn) {
    using Step = SeatDriver::Step;
    // The deck lies face down: any card is as good as another.
    if (!turn.cuts.empty()) return Step::cut(turn.cuts[rng_() % turn.cuts.size()]);
    if (turn.playable.empty()) return std::nullopt;

    // The buttons follow the rules after every event, so they say what may be done now.
    Observation o = observation();
    o.mayCall = turn.mayCall;
    o.mayRun = turn.mayRun;
    o.mayHide = turn.mayHide;
    const Action a = decideTimed(o);
    switch (a.kind) {
        case ActionKind::Truco:
            return Step::truco();
        case ActionKind::Run:
            return Step::run();
        case ActionKind::Play:
        case ActionKind::PlayHidden:
            return Step::play(a.slot, a.kind == ActionKind::PlayHidden);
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

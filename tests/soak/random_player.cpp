#include "random_player.h"

#include <vector>

namespace quiranda::testing {

using Step = bot::SeatDriver::Step;
using Answer = bot::SeatDriver::Answer;

RandomPlayer::RandomPlayer(TestTable& table, std::uint64_t seed)
    : rng_(seed), seat_(table.table, *this, bot::SeatDriver::Pace::WhenAsked) {
    seat_.answerQuestionsIn(table.dialogs);
}

bool RandomPlayer::act(int percent) {
    if (static_cast<int>(rng_() % 100) >= percent) return false;
    return seat_.act();
}

std::optional<Step> RandomPlayer::choose(const bot::SeatDriver::Turn& turn) {
    // Every live control is as likely as another: each deck card of the cut, each own card,
    // EscondeB (until it is down), TrucoButton, CorreButton.
    std::vector<Step> live;
    for (int at : turn.cuts) live.push_back(Step::cut(at));
    for (int slot : turn.playable) live.push_back(Step::play(slot, turn.hideDown));
    if (turn.mayHide && !turn.hideDown) live.push_back(Step::hide());
    if (turn.mayCall) live.push_back(Step::truco());
    if (turn.mayRun) live.push_back(Step::run());
    if (live.empty()) return std::nullopt;
    return live[rng_() % live.size()];
}

std::optional<Answer> RandomPlayer::answer(const bot::SeatDriver::Question& q) {
    // While the question is open, the rest of the table may still be pressed.
    if (rng_() % 4 == 0) act(100);
    if (!q.open()) return std::nullopt;
    // One time in eight the question is closed by its close box.
    if (rng_() % 8 == 0) return std::nullopt;
    if (q.kind == bot::SeatDriver::Question::Kind::Eleven)
        return rng_() % 2 == 0 ? Answer::Yes : Answer::No;
    const Answer truco[] = {Answer::Yes, Answer::No, Answer::Raise};
    return truco[rng_() % 3];
}

}  // namespace quiranda::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_player.h"

#include <vector>

namespace quiranda::testing {

using rules::Action;
using rules::ActionKind;
using Answer = bot::SeatDriver::Answer;

RandomPlayer::RandomPlayer(TestTable& table, std::uint64_t seed)
    : rng_(seed), seat_(table.table, *this, bot::SeatDriver::Pace::WhenAsked) {
    seat_.answerQuestionsIn(table.dialogs);
}

bool RandomPlayer::act(int percent) {
    if (static_cast<int>(rng_() % 100) >= percent) return false;
    return seat_.act();
}

std::optional<rules::Action> RandomPlayer::choose(const bot::SeatDriver::Turn& turn) {
    // Every live control is as likely as another: each deck card of the cut, each own card,
    // EscondeB (until it is down), TrucoButton, CorreButton.
    // EscondeB alone is no step of the game, so it stands in the list as no action.
    std::vector<std::optional<Action>> live;
    for (int at : turn.cuts) live.push_back(Action{ActionKind::Cut, at});
    const ActionKind play = turn.hideDown ? ActionKind::PlayHidden : ActionKind::Play;
    for (int slot : turn.playable) live.push_back(Action{play, slot});
    if (turn.mayHide && !turn.hideDown) live.push_back(std::nullopt);
    if (turn.mayCall) live.push_back(Action{ActionKind::Truco});
    if (turn.mayRun) live.push_back(Action{ActionKind::Run});
    if (live.empty()) return std::nullopt;
    const std::optional<Action> pressed = live[rng_() % live.size()];
    if (!pressed) seat_.pressHide();
    return pressed;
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

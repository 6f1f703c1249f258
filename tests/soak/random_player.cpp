#include "random_player.h"

namespace quiranda::testing {

RandomPlayer::RandomPlayer(TestTable& table, std::uint64_t seed) : table_(table), rng_(seed) {
    for (const char* question : {"TForm7", "TForm12"})
        table_.dialogs.always[question] = [this](ui::Form& f) { answer(f); };
}

std::vector<ui::Control*> RandomPlayer::liveControls() const {
    return table_.table.view.pressablePlayControls();
}

std::string RandomPlayer::act(int percent) {
    if (static_cast<int>(rng_() % 100) >= percent) return {};
    const std::vector<ui::Control*> live = liveControls();
    if (live.empty()) return {};
    ui::Control* pick = live[rng_() % live.size()];
    ++presses;
    if (pick->kind() == ui::Kind::Card)
        static_cast<ui::CardView*>(pick)->clickCard();
    else
        pick->click();
    return pick->name();
}

void RandomPlayer::answer(ui::Form& question) {
    // While the question is open, the rest of the table may still be pressed.
    if (rng_() % 4 == 0) act(100);
    if (!question.isOpen()) return;
    const bool truco = question.name() == "TForm7";
    std::vector<std::string> buttons = truco ? std::vector<std::string>{"SIM", "NAO", "Retruco"}
                                             : std::vector<std::string>{"Sim", "Nao"};
    // One time in eight the question is closed by its close box.
    if (rng_() % 8 == 0) return;
    const std::string& pick = buttons[rng_() % buttons.size()];
    ui::Control& button = question[pick];
    if (button.enabled())
        button.click();
    else
        question[buttons.front()].click();
}

}  // namespace quiranda::testing

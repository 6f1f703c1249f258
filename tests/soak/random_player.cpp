#include "random_player.h"

namespace quiranda::testing {

namespace {

bool isCutHandler(ui::CardHandler h) {
    return h == ui::CardHandler::Seleciona || h == ui::CardHandler::cSeleciona;
}

}  // namespace

RandomPlayer::RandomPlayer(TestTable& table, std::uint64_t seed) : table_(table), rng_(seed) {
    for (const char* question : {"TForm7", "TForm12"})
        table_.dialogs.always[question] = [this](ui::Form& f) { answer(f); };
}

std::vector<ui::Control*> RandomPlayer::liveControls() const {
    ui::TableView& v = table_.table.view;
    std::vector<ui::Control*> live;
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& c = v.deck[i];
        if (c.visible() && c.enabled() && isCutHandler(c.handler())) live.push_back(&c);
    }
    for (ui::CardView* c : {&v.Sua1, &v.Sua2, &v.Sua3})
        if (c->visible() && c->enabled() && c->handler() != ui::CardHandler::None &&
            !isCutHandler(c->handler()))
            live.push_back(c);
    if (v.EscondeB.enabled() && !v.EscondeB.down()) live.push_back(&v.EscondeB);
    for (ui::Control* b : {static_cast<ui::Control*>(&v.TrucoButton), &v.CorreButton})
        if (b->enabled()) live.push_back(b);
    return live;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "four_practice.h"

#include "bot/four_seats.h"

namespace quiranda::app {

namespace {

// The computer seats, by place from the player: the opponent at the right, the partner, the
// opponent at the left.
constexpr std::array<const char*, 3> kNames = {"MAQUINA 1", "PARCEIRO", "MAQUINA 2"};

}  // namespace

FourPractice::FourPractice(Table& table, int level, std::uint64_t seed)
    : table_(table), level_(level), rng_(seed) {
    next_.setSingleShot(true);
    ui::FourSeats& four = table_.view.four;
    table_.showFour(this);
    const Bytes name = table_.players().myName.empty() ? Bytes("VOCÊ"_w) : table_.players().myName;
    four.setPlayer(ui::Place::Own, name, table_.players().myPhoto);
    int photo = table_.players().myPhoto % 4 + 1;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        four.setPlayer(ui::kAllPlaces[i + 1], kNames[i], photo);
        photo = photo % 4 + 1;
    }
    QObject::connect(&next_, &QTimer::timeout, this, [this] {
        if (table_.four() != this) return;
        if (match_.inHand())
            computerStep();
        else
            dealNext();
    });
    dealNext();
}

FourPractice::~FourPractice() {
    if (table_.four() == this) table_.showFour(nullptr);
}

void FourPractice::ask(rules::Action action) {
    if (table_.four() == this && match_.take(seat(), action)) moved();
}

void FourPractice::dealNext() {
    if (match_.winner()) match_ = rules::SeatedMatch(4, rules::nextMao(match_.mao(), 4));
    match_.deal(rules::shuffleDeck(static_cast<std::uint32_t>(rng_())).deck,
                static_cast<int>(rng_() % 40) + 1);
    moved();
}

void FourPractice::moved() {
    table_.guarded([this] { table_.refreshPlayControls(); });
    // The table went back to a game of two: this practice is over.
    if (table_.four() != this) return;
    if (!match_.inHand()) {
        next_.start(match_.winner() ? betweenMatchesMs : betweenHandsMs);
        return;
    }
    const rules::HandState& h = match_.hand();
    const rules::Side acts = rules::actor(h);
    const bool ourTeamAnswers =
        h.phase == rules::Phase::Answer && rules::teamOf(acts) == rules::teamOf(seat());
    if (acts == seat() || ourTeamAnswers) {
        // The player's card waits for a click; a question opens once this step has returned.
        if (h.phase == rules::Phase::Answer || h.phase == rules::Phase::Eleven)
            QTimer::singleShot(0, this, [this] { table_.askFourQuestion(); });
        return;
    }
    next_.start(stepMs);
}

void FourPractice::computerStep() {
    const rules::HandState& h = match_.hand();
    const rules::Side who = rules::actor(h);
    // Each computer decides from what its own seat can see, for its team.
    const rules::Action a = bot::decideAtFour(level_, bot::observe(h, who), rng_);
    if (match_.take(who, a)) moved();
}

}  // namespace quiranda::app

// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a trick once both cards are down.
#include <cstdint>
#include <optional>
#include <string>

#include "rules/trick.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

namespace {

struct TrickLabels {
    ui::Control* client;
    ui::Control* server;
};

TrickLabels labelsOf(ui::TableView& v, int t) {
    switch (t) {
        case 1:
            return {&v.Label5, &v.Label15};
        case 2:
            return {&v.Label6, &v.Label16};
        default:
            return {&v.Label7, &v.Label17};
    }
}

// What a trick's result is called on each side's result label and in the frames that tell it,
// the client side's first. A trick not judged has no words.
struct TrickWords {
    WText client;
    WText server;
};

std::optional<TrickWords> wordsFor(rules::TrickResult result) {
    switch (result) {
        case rules::ClientWon:
            return TrickWords{ui::Shown::tr("Ganhou"), ui::Shown::tr("Perdeu")};
        case rules::ServerWon:
            return TrickWords{ui::Shown::tr("Perdeu"), ui::Shown::tr("Ganhou")};
        case rules::Tie:
            return TrickWords{ui::Shown::tr("Empate"), ui::Shown::tr("Empate")};
        default:
            return std::nullopt;
    }
}

}  // namespace

rules::TrickResult Table::trickResult(int t) const {
    return engine_.hand().result[static_cast<std::size_t>(t - 1)];
}

void Table::setTrickLabels(int t) {
    if (t < 1 || t > 3) return;
    const std::optional<TrickWords> words = wordsFor(trickResult(t));
    if (!words) return;  // not judged: the labels stay as they are
    const TrickLabels l = labelsOf(view, t);
    l.client->setCaption(words->client);
    l.server->setCaption(words->server);
}

void Table::JudgeTrick() {
    const int t = trickOnTable();
    if (t < 1 || t > 3) return;

    if (cardsOnTable() == 2) {
        // The match engine judged the trick as its second card was played.
        const rules::TrickResult result = trickResult(t);
        if (result == rules::ServerWon) {
            ShowStatus(ui::Shown::tr("SUA"));
            SendFrame("ME:" + ui::fill(ui::Shown::tr("%1, levou!!!"), {players_.myName}));
        } else if (result == rules::Tie) {
            // Nothing is sent: whoever led the tied trick leads again.
            ShowStatus(ui::Shown::tr("EMPATOU"));
        } else {
            ShowStatus(ui::fill(ui::Shown::tr("%1, levou!!!"), {players_.opponentName}));
            SendFrame("ME:" + ui::Shown::tr("MINHA"));
        }
    }

    setTrickLabels(t);
    // A trick that could not be judged (its cards are not both down) is told with no words, as
    // its labels show none since the hand began.
    const std::optional<TrickWords> words = wordsFor(trickResult(t));
    const std::string digit = std::to_string(t);
    SendFrame(digit + "C:" + (words ? Bytes(words->client) : Bytes()));
    SendFrame(digit + "S:" + (words ? Bytes(words->server) : Bytes()));

    // The pause: the table is painted and no game step runs until it ends.
    flow_.handLive = false;
    services_.waits.paintNow();
    pause(options_.pauseTime);
    view.CorreButton.setEnabled(false);
    view.TrucoButton.setEnabled(false);
    view.EscondeB.setEnabled(false);

    nextTrickDue_ = true;
    AfterTrick();
}

void Table::receiveResultLabel(const Message& message) {
    ui::Control* label = nullptr;
    switch (message.route) {
        case Route::Trick1Client:
            label = &view.Label5;
            break;
        case Route::Trick2Client:
            label = &view.Label6;
            break;
        case Route::Trick3Client:
            label = &view.Label7;
            break;
        case Route::HandClient:
            label = &view.Label8;
            break;
        case Route::Trick1Server:
            label = &view.Label15;
            break;
        case Route::Trick2Server:
            label = &view.Label16;
            break;
        case Route::Trick3Server:
            label = &view.Label17;
            break;
        case Route::HandServer:
            label = &view.Label18;
            break;
        default:
            return;
    }
    label->setCaption(message.field());
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
// What the table shows of the hand beside the game's own controls, read from the match engine
// alone: the manilha with the turned-up card, what the hand is worth now, who took the last
// trick, and every trick of the hand so far. Each table knows all of it from the frames that
// crossed its connection, so nothing of it travels on the wire.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "rules/hand.h"
#include "rules/manilha.h"
#include "rules/trick.h"
#include "table/card_faces.h"
#include "table/table.h"
#include "view/shown.h"
#include "view/table_layout.h"

namespace quiranda {

namespace {

struct RankName {
    std::string_view code;  // the first two characters of a card's code
    WText name;
};

// The ranks by their first two characters of a code, as a player says them.
WText rankName(std::string_view rank) {
    using ui::Shown;
    constexpr RankName names[] = {
        {"A ", Shown::tr("Ás"_w)},   {"2 ", Shown::tr("Dois")},  {"3 ", Shown::tr("Três"_w)},
        {"4 ", Shown::tr("Quatro")}, {"5 ", Shown::tr("Cinco")}, {"6 ", Shown::tr("Seis")},
        {"7 ", Shown::tr("Sete")},   {"10", Shown::tr("Dez")},   {"11", Shown::tr("Onze")},
        {"12", Shown::tr("Doze")},
    };
    for (auto [code, name] : names)
        if (code == rank) return name;
    return WText("");
}

std::string_view trimmed(std::string_view rank) {
    return rank.ends_with(' ') ? rank.substr(0, rank.size() - 1) : rank;
}

// A hand has been dealt and not yet followed by the next one's shuffle.
bool handOnTable(rules::MatchPhase phase) {
    using rules::MatchPhase;
    return phase == MatchPhase::Announcing || phase == MatchPhase::InHand ||
           phase == MatchPhase::TrickDone || phase == MatchPhase::Settling;
}

void showPlayed(ui::CardView& card, rules::Card played) {
    if (played == rules::kNoCard || played == rules::kUnseen) {
        card.setVisible(false);
        return;
    }
    if (played == rules::kFaceDown) {
        card.setShow(ui::ShowMode::Back);
    } else {
        SetCardFromCode(card, rules::codeOf(played));
        card.setShow(ui::ShowMode::Face);
    }
    card.setVisible(true);
}

}  // namespace

Bytes Table::trickTaker(rules::TrickResult result) const {
    if (result == rules::Tie) return ui::Shown::tr("EMPATE");
    const rules::Side taker =
        result == rules::ClientWon ? rules::Side::Client : rules::Side::Server;
    if (taker == seat()) return ui::Shown::tr("VOCÊ"_w);
    return players_.opponentName.empty()
               ? Bytes(taker == rules::Side::Client ? ui::Shown::tr("CLIENTE")
                                                    : ui::Shown::tr("SERVIDOR"))
               : players_.opponentName;
}

void Table::showHandPanel(const rules::HandState& h) {
    ui::TableView& v = view;
    const bool fixed = h.rules->fixedManilhas;
    if (fixed) {
        // The fixed manilhas: the zap on the card, the other three beside it, strongest first.
        v.ManilhaCaption.setCaption(ui::Shown::tr("MANILHAS"));
        SetCardFromCode(v.ViraCard, rules::kFixedManilhas[0]);
        v.ManilhaRank.setCaption(ui::Shown::tr("ZAP"));
        v.ManilhaName.setCaption(ui::Shown::tr("7C AE 7O"));
    } else {
        v.ManilhaCaption.setCaption(ui::Shown::tr("MANILHA"));
        const std::string_view vira = rules::codeOf(h.strength.vira);
        SetCardFromCode(v.ViraCard, vira);
        const CodeText manilha = rules::manilhaRankFor(vira, *h.rules);
        v.ManilhaRank.setCaption(trimmed(manilha));
        v.ManilhaName.setCaption(rankName(manilha));
    }
    // A deciding hand that is played is worth its own value, and nobody may raise it.
    const bool eleven = h.elevenPlayed[0] || h.elevenPlayed[1];
    const int worth = rules::handValue(h.level, eleven, *h.rules).points;
    v.HandWorth.setCaption(ui::fill(ui::Shown::tr("VALE %1"), {std::to_string(worth)}));
    v.HandWorth.setFontColor(worth > h.rules->values[0] ? ui::kLampLit : ui::rgb(255, 255, 255));
}

void Table::refreshHandView() {
    ui::TableView& v = view;
    const rules::HandState& h = engine_.hand();
    // The victory lettering takes the middle of the table when a match ends.
    refreshTurnMarks();
    const bool fixed = h.rules->fixedManilhas;
    const bool shown = handOnTable(engine_.phase()) &&
                       (h.strength.vira != rules::kNoCard || fixed) && !v.Vitoria.visible();
    v.HandPanel.setVisible(shown);
    if (!shown) {
        v.TrickMark.setVisible(false);
        v.TricksPanel.setVisible(false);
        if (v.TricksButton.down()) v.TricksButton.setDown(false);
        return;
    }

    showHandPanel(h);

    // The last judged trick stays marked until a card of the next one is played.
    int judged = 0;
    while (judged < 3 && h.result[static_cast<std::size_t>(judged)] != rules::NotPlayed) ++judged;
    const auto next = static_cast<std::size_t>(judged);
    const bool nextStarted =
        judged < 3 && h.trick == judged + 1 &&
        (h.played[0][next] != rules::kNoCard || h.played[1][next] != rules::kNoCard);
    if (judged > 0 && !nextStarted) {
        const rules::TrickResult result = h.result[static_cast<std::size_t>(judged - 1)];
        const Bytes taker = trickTaker(result);
        v.TrickMark.setCaption(result == rules::Tie ? taker
                               : taker == ui::Shown::tr("VOCÊ"_w)
                                   ? Bytes(ui::Shown::tr("VOCÊ LEVOU"_w))
                                   : ui::fill(ui::Shown::tr("%1 LEVOU"), {taker}));
        ui::layout::markUnder(v, result == rules::ClientWon   ? ui::layout::TrickTaker::Client
                                 : result == rules::ServerWon ? ui::layout::TrickTaker::Server
                                                              : ui::layout::TrickTaker::Neither);
        v.TrickMark.setVisible(true);
    } else {
        v.TrickMark.setVisible(false);
    }

    v.TricksPanel.setVisible(v.TricksButton.down());
    if (!v.TricksButton.down()) return;
    for (std::size_t t = 0; t < 3; ++t) {
        showPlayed(*v.trickClientCard[t], h.played[0][t]);
        showPlayed(*v.trickServerCard[t], h.played[1][t]);
        v.trickWinner[t]->setCaption(h.result[t] == rules::NotPlayed ? Bytes()
                                                                     : trickTaker(h.result[t]));
    }
}

}  // namespace quiranda

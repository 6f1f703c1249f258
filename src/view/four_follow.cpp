// SPDX-License-Identifier: GPL-3.0-or-later
// The table for four shows a hand as one seat sees it, read from the hand engine's state alone,
// and tells the window what changed since it last looked: the deal, each card as it leaves a
// hand, each trick as it is judged, a call of truco, a hand's result, the end of the match.
#include <algorithm>
#include <string>

#include "rules/cards.h"
#include "view/four_seats.h"
#include "view/shown.h"
#include "view/table_view.h"

namespace quiranda::ui {

namespace {

using rules::Card;
using rules::kFaceDown;
using rules::kNoCard;

// The pile the deck lies in once cut and dealt from.
constexpr DesignRect kPile{39, 10, kCardWidth, kCardHeight};

bool realCard(Card c) {
    return c >= 0 && c < 40;
}

int faceOf(Card c) {
    const std::string_view code = rules::codeOf(c);
    return valueFromCode(code).value_or(1) + 13 * suitFromCode(code).value_or(0);
}

// The photo of a seat's plate, in the table's coordinates: where its words are said.
DesignRect photoOf(const SeatView& s) {
    return {s.plate->left() + s.photo->left(), s.plate->top() + s.photo->top(), s.photo->width(),
            s.photo->height()};
}

const std::array<std::string_view, 5> kCallWords = {Shown::tr("TRUCO!"), Shown::tr("SEIS!"),
                                                    Shown::tr("NOVE!"), Shown::tr("DOZE!"),
                                                    Shown::tr("DOZE!")};

}  // namespace

void FourSeats::follow(const rules::HandState& h, const std::array<int, 2>& points, rules::Side own,
                       bool inHand) {
    const int me = rules::seat(own);
    const auto team = static_cast<std::size_t>(me % 2);
    const bool dealtNow = inHand && !seen_.inHand;
    // The partners see each other's cards in their team's hand of eleven (not in the dark one).
    const bool teamAtEleven = inHand && h.points[team] == 11 && h.points[1 - team] != 11;
    std::vector<TableNews> news;
    if (dealtNow) news.push_back({News::Shuffle, {}});
    TableNews deal{News::Deal, {}};

    // The trick on the table: the one being played; a judged trick is the window's to hold.
    const auto t = static_cast<std::size_t>(std::clamp(h.trick, 1, 3) - 1);
    const bool trickOpen = inHand && h.result[t] == rules::NotPlayed;
    for (int s = 0; s < h.seats; ++s) {
        const auto k = static_cast<std::size_t>(s);
        const Place p = placeOf(s, me);
        SeatView& at = seat(p);
        // Its cards: face up for the player, and for the partner at the team's eleven.
        const bool facesShown = p == Place::Own || (p == Place::Partner && teamAtEleven);
        for (std::size_t slot = 0; slot < 3; ++slot) {
            CardView& card = *at.hand[slot];
            const Card c = h.hand[k][slot];
            const bool held = inHand && c != kNoCard;
            if (held && facesShown && realCard(c)) {
                card.setFaceIndex(faceOf(c));
                card.setShow(ShowMode::Face);
            } else if (p != Place::Own) {
                card.setShow(ShowMode::Back);
            }
            card.setVisible(held);
            if (dealtNow && held)
                deal.flights.push_back({&card, kPile, rectOf(card), false, false});
        }
        if (p == Place::Partner) partnerShown_ = teamAtEleven;

        // A card that left the hand since the last look.
        CardView& played = *at.played;
        for (std::size_t trick = 0; trick < 3 && !dealtNow && seen_.inHand; ++trick) {
            const Card c = h.played[k][trick];
            if (seen_.played[k][trick] != kNoCard || c == kNoCard) continue;
            played.setFaceIndex(realCard(c) ? faceOf(c) : played.faceIndex());
            played.setShow(c == kFaceDown ? ShowMode::Back : ShowMode::Face);
            TableNews play{News::CardPlayed, {}};
            play.own = p == Place::Own;
            std::size_t from = 0;
            for (std::size_t slot = 0; slot < 3; ++slot)
                if (seen_.held[k][slot] != kNoCard && h.hand[k][slot] == kNoCard) from = slot;
            // The trick's last card is judged at once: it appears in its place, and the whole
            // trick is held from there.
            if (trickOpen && trick == t)
                play.flights.push_back(
                    {&played, rectOf(*at.hand[from]), rectOf(played), false, false});
            news.push_back(std::move(play));
        }
        const Card now = h.played[k][t];
        if (trickOpen && now != kNoCard) {
            if (realCard(now)) played.setFaceIndex(faceOf(now));
            played.setShow(now == kFaceDown ? ShowMode::Back : ShowMode::Face);
        }
        played.setVisible(trickOpen && now != kNoCard);
    }
    if (dealtNow) news.push_back(std::move(deal));

    // A trick judged since the last look goes toward the seat that took it (who leads the next),
    // or back to the pile when the teams tied it.
    for (std::size_t trick = 0; trick < 3 && seen_.inHand && !dealtNow; ++trick) {
        if (seen_.result[trick] != rules::NotPlayed || h.result[trick] == rules::NotPlayed)
            continue;
        const DesignRect toward =
            h.result[trick] == rules::Tie
                ? kPile
                : rectOf(*seat(placeOf(rules::seat(h.trickLeader), me)).plate);
        TableNews judged{News::TrickJudged, {}};
        for (int s = 0; s < h.seats; ++s) {
            CardView& card = *seat(placeOf(s, me)).played;
            const Card c = h.played[static_cast<std::size_t>(s)][trick];
            if (c == kNoCard) continue;
            if (realCard(c)) card.setFaceIndex(faceOf(c));
            card.setShow(c == kFaceDown ? ShowMode::Back : ShowMode::Face);
            judged.flights.push_back({&card, rectOf(card), toward, false, false});
        }
        news.push_back(std::move(judged));
    }

    // A call of truco, or a raise: the caller's words at its plate, unless the player called.
    if (inHand && !dealtNow && h.level > seen_.level) news.push_back({News::Truco, {}});
    if (inHand && h.phase == rules::Phase::Answer &&
        (seen_.phase != rules::Phase::Answer || dealtNow) && rules::seat(h.caller) != me) {
        TableNews said{News::Call, {}};
        said.text = Bytes(kCallWords[static_cast<std::size_t>(std::clamp(h.level, 0, 4))]);
        said.at = photoOf(seat(placeOf(rules::seat(h.caller), me)));
        news.push_back(std::move(said));
    }

    std::optional<Place> acts;
    if (inHand && h.phase != rules::Phase::Over) acts = placeOf(rules::seat(rules::actor(h)), me);
    setTurn(acts);
    setHandLeader(inHand ? std::optional(placeOf(rules::seat(h.handLeader), me)) : std::nullopt);

    // A settled hand: the points of a team went up after a deal this view saw.
    const int us = points[team], them = points[1 - team];
    setScores(us, them);
    if (seen_.handSeen && (us > seen_.points[team] || them > seen_.points[1 - team])) {
        seen_.handSeen = false;
        const bool ours = us > seen_.points[team];
        const int made = ours ? us - seen_.points[team] : them - seen_.points[1 - team];
        TableNews result{News::HandResult, {}};
        const std::string_view pattern =
            ours ? (made == 1 ? std::string_view(Shown::tr("Nós fizemos 1 ponto — %1 x %2"_w))
                              : std::string_view(Shown::tr("Nós fizemos %3 pontos — %1 x %2"_w)))
                 : (made == 1 ? std::string_view(Shown::tr("Eles fizeram 1 ponto — %1 x %2"_w))
                              : std::string_view(Shown::tr("Eles fizeram %3 pontos — %1 x %2"_w)));
        result.text =
            fill(pattern, {std::to_string(us), std::to_string(them), std::to_string(made)});
        news.push_back(std::move(result));
    }
    if (dealtNow) seen_.handSeen = true;
    if (us >= 12 && seen_.points[team] < 12) news.push_back({News::MatchWon, {}});
    if (them >= 12 && seen_.points[1 - team] < 12) news.push_back({News::MatchLost, {}});

    seen_.inHand = inHand;
    seen_.held = h.hand;
    seen_.played = h.played;
    seen_.result = h.result;
    seen_.level = h.level;
    seen_.phase = h.phase;
    seen_.points = {points[0], points[1]};
    for (const TableNews& n : news) view_->news.tell(n);
}

}  // namespace quiranda::ui

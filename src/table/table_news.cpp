// SPDX-License-Identifier: GPL-3.0-or-later
// The table tells its window what just happened, read from the match engine as the view shows
// it: the shuffle, the cut and the deal, each card as it leaves a hand, each judged trick as it
// is taken off the table, the calls of truco and the end of the match. The window moves its cards
// and plays its sounds from it; nothing of the game waits for them.
#include <vector>

#include "settings/effects.h"
#include "table/table.h"

namespace quiranda {

namespace {

using rules::MatchPhase;

// The pile the deck lies in once cut and dealt from.
constexpr ui::DesignRect kPile{39, 10, ui::kCardWidth, ui::kCardHeight};

bool beforeTheDeal(MatchPhase p) {
    return p == MatchPhase::Shuffling || p == MatchPhase::Cutting || p == MatchPhase::Dealing;
}

bool handDealt(MatchPhase p) {
    return p == MatchPhase::Announcing || p == MatchPhase::InHand || p == MatchPhase::TrickDone ||
           p == MatchPhase::Settling;
}

}  // namespace

// The hand card of a seat's slot as this side lays it out: its own cards from the left (Sua1..3),
// the other player's in reverse (its slot 1 is Minha3).
ui::CardView& Table::handCard(rules::Side who, int slot) {
    if (who == seat()) return *view.ownHand()[slot - 1];
    return *view.opponentHand()[3 - slot];
}

// Where a seat's card of trick t lies on the table: the client's in M1; the server's in S1 on the
// client's side and in S1..S3 by trick on the server's.
ui::CardView& Table::playedCard(rules::Side who, int trick) {
    if (who == rules::Side::Client) return view.M1;
    if (!connection_.isServer) return view.S1;
    return trick == 1 ? view.S1 : trick == 2 ? view.S2 : view.S3;
}

// Where a judged trick goes: toward the hand of the player who took it, or back to the pile
// when nobody did.
ui::DesignRect Table::towardTaker(std::uint8_t taken) {
    if (taken == rules::Tie) return kPile;
    return (taken == rules::ServerWon) == connection_.isServer ? ui::rectOf(view.Sua2)
                                                               : ui::rectOf(view.Minha2);
}

void Table::tellNews() {
    using ui::News;
    NewsSeen& seen = newsSeen_;
    const rules::HandState& hand = engine_.hand();
    const MatchPhase phase = engine_.phase();
    std::vector<ui::TableNews> news;
    const bool dealtNow = handDealt(phase) && beforeTheDeal(seen.phase);

    if (!dealtNow && seen.inHand && handDealt(phase)) {
        // Each card that left a hand since the last look, to where it lies now.
        for (rules::Side who : {rules::Side::Client, rules::Side::Server}) {
            const auto s = static_cast<std::size_t>(rules::seat(who));
            for (int slot = 1; slot <= 3; ++slot) {
                const auto k = static_cast<std::size_t>(slot - 1);
                if (seen.held[s][k] == rules::kNoCard || hand.hand[s][k] != rules::kNoCard)
                    continue;
                int trick = hand.trick;
                for (std::size_t t = 0; t < 3; ++t)
                    if (seen.played[s][t] == rules::kNoCard && hand.played[s][t] != rules::kNoCard)
                        trick = static_cast<int>(t) + 1;
                ui::TableNews play{News::CardPlayed, {}};
                play.own = who == seat();
                ui::CardView& lies = playedCard(who, trick);
                if (lies.visible())
                    play.flights.push_back(
                        {&lies, ui::rectOf(handCard(who, slot)), ui::rectOf(lies), false, false});
                news.push_back(std::move(play));
            }
        }
        for (std::size_t t = 0; t < 3; ++t) {
            if (seen.result[t] != rules::NotPlayed || hand.result[t] == rules::NotPlayed) continue;
            const int trick = static_cast<int>(t) + 1;
            seen.sweepDue = {trick, hand.result[t]};
            // Both cards still lie where they were played.
            ui::TableNews judged{News::TrickJudged, {}};
            for (ui::CardView* c :
                 {&playedCard(rules::Side::Client, trick), &playedCard(rules::Side::Server, trick)})
                if (c->visible())
                    judged.flights.push_back(
                        {c, ui::rectOf(*c), towardTaker(hand.result[t]), false, false});
            news.push_back(std::move(judged));
        }
        if (hand.level > seen.level) news.push_back({News::Truco, {}});
    }

    if (seen.callSaid) {
        const ui::Control& panel = seat() == rules::Side::Server ? view.Panel2 : view.Panel4;
        const ui::Control& photo = seat() == rules::Side::Server ? view.ADVImage : view.Image25;
        ui::TableNews said{News::Call, {}};
        said.text = *seen.callSaid;
        said.at = {panel.left() + photo.left(), panel.top() + photo.top(), photo.width(),
                   photo.height()};
        news.push_back(std::move(said));
        seen.callSaid.reset();
    }

    // A judged trick goes once the view has taken its cards off the table, toward its taker.
    if (seen.sweepDue && !view.M1.visible()) {
        const auto [trick, taken] = *seen.sweepDue;
        const ui::DesignRect toward = towardTaker(taken);
        ui::TableNews sweep{News::TrickTaken, {}};
        for (ui::CardView* c :
             {&playedCard(rules::Side::Client, trick), &playedCard(rules::Side::Server, trick)})
            if (!c->visible()) sweep.flights.push_back({c, ui::rectOf(*c), toward, false, true});
        news.push_back(std::move(sweep));
        seen.sweepDue.reset();
    }

    if (phase == MatchPhase::Shuffling && seen.phase != MatchPhase::Shuffling) {
        news.push_back({News::Shuffle, {}});
        seen.sweepDue.reset();
    }

    if (dealtNow) {
        seen.sweepDue.reset();
        news.push_back({News::Cut, {}});
        // The card under the cut lifts off the pile to lie turned up beside it, and the hands
        // are dealt one card at a time, the other player first, as a dealer does.
        ui::TableNews deal{News::Deal, {}};
        for (int i = 1; i <= ui::DeckCards::size(); ++i) {
            ui::CardView& card = view.deck[i];
            if (card.visible() && card.show() == ui::ShowMode::Face)
                deal.flights.push_back({&card, kPile, ui::rectOf(card), true, false});
        }
        for (int slot = 1; slot <= 3; ++slot)
            for (rules::Side who : {rules::opponentOf(seat()), seat()})
                if (ui::CardView& card = handCard(who, slot); card.visible())
                    deal.flights.push_back({&card, kPile, ui::rectOf(card), false, false});
        news.push_back(std::move(deal));
    }

    const auto mine = static_cast<std::size_t>(rules::seat(seat()));
    const auto theirs = 1 - mine;
    const std::array<int, 2> points = {engine_.points(rules::Side::Client),
                                       engine_.points(rules::Side::Server)};
    // A settled hand: the points went up on one side after a deal this table saw (the score of
    // a new match or of a resumed one is no hand's result). The points follow the settling.
    if (dealtNow) seen.handUnsettled = true;
    for (rules::Side who : {rules::Side::Client, rules::Side::Server}) {
        const auto s = static_cast<std::size_t>(rules::seat(who));
        if (!seen.handUnsettled || points[s] <= seen.points[s]) continue;
        seen.handUnsettled = false;
        ui::TableNews result{News::HandResult, {}};
        result.text = announceHandResult(who, points[s] - seen.points[s]);
        news.push_back(std::move(result));
    }
    if (points[mine] >= 12 && seen.points[mine] < 12) news.push_back({News::MatchWon, {}});
    if (points[theirs] >= 12 && seen.points[theirs] < 12) news.push_back({News::MatchLost, {}});

    seen.phase = phase;
    seen.inHand = handDealt(phase) && (seen.inHand || dealtNow);
    seen.held = hand.hand;
    seen.played = hand.played;
    seen.result = hand.result;
    seen.level = hand.level;
    seen.points = points;
    for (const ui::TableNews& n : news) view.news.tell(n);
}

void Table::loadEffects(const Effects& stored) {
    view.Som1.setDown(stored.sound);
    view.Animacoes1.setDown(stored.motion);
}

void Table::Som1Click() {
    view.Som1.setDown(!view.Som1.down());
    if (IniFile* file = settingsFile())
        storeEffects(*file, {view.Som1.down(), view.Animacoes1.down()});
}

void Table::Animacoes1Click() {
    view.Animacoes1.setDown(!view.Animacoes1.down());
    if (IniFile* file = settingsFile())
        storeEffects(*file, {view.Som1.down(), view.Animacoes1.down()});
}

}  // namespace quiranda

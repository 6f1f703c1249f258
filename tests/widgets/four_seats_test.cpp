// SPDX-License-Identifier: GPL-3.0-or-later
// The table laid out for four: where each seat sits, its marks and the teams' points in the
// view, and the window drawing it without overlaps at every zoom, while the table for two starts
// and looks as it always did.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "rules/seated_match.h"
#include "table/card_faces.h"
#include "view/table_layout.h"
#include "view/zoom.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;
using ui::Place;

namespace {

// A hand in the middle of play: every seat has played, the opponents hold two cards each.
void midHand(ui::FourSeats& four) {
    four.show(true);
    four.play(Place::Own, 3, false);
    four.play(Place::Right, 17, false);
    four.play(Place::Partner, 30, false);
    four.play(Place::Left, 44, true);
    for (Place p : {Place::Right, Place::Left, Place::Partner}) four.setCardsInHand(p, 2);
}

void zoomTo(WindowFixture& f, std::size_t step) {
    f.window.renderer().action(*f.view().zoomItems[step])->trigger();
    QApplication::processEvents();
}

}  // namespace

TEST(FourSeats, EachSeatSitsByTheOrderOfPlayCounterClockwiseFromThePlayer) {
    struct Case {
        int seat, own;
        Place place;
    };
    const Case cases[] = {{0, 0, Place::Own},  {1, 0, Place::Right}, {2, 0, Place::Partner},
                          {3, 0, Place::Left}, {0, 3, Place::Right}, {3, 1, Place::Partner},
                          {1, 2, Place::Left}, {2, 2, Place::Own}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::placeOf(c.seat, c.own), c.place) << c.seat << " seen from " << c.own;
    EXPECT_EQ(ui::nextInPlay(Place::Left), Place::Own);
    EXPECT_TRUE(ui::sameTeam(Place::Own, Place::Partner));
    EXPECT_TRUE(ui::sameTeam(Place::Right, Place::Left));
    EXPECT_FALSE(ui::sameTeam(Place::Own, Place::Left));
}

TEST(FourSeats, TheMarksSayWhoActsAndWhoIsMaoAndPeAndThePointsAreTheTeams) {
    WindowFixture f;
    ui::FourSeats& four = f.view().four;
    four.show(true);
    // The mão at the right plays first; the pé is the seat before it in the play, the player.
    four.setHandLeader(Place::Right);
    four.setTurn(Place::Partner);
    four.setScores(7, 11);
    for (Place p : ui::kAllPlaces) {
        SCOPED_TRACE(static_cast<int>(p));
        const ui::SeatView& s = four.seat(p);
        for (const ui::Control* strip : s.ring) EXPECT_EQ(strip->visible(), p == Place::Partner);
        EXPECT_EQ(s.role->visible(), p == Place::Right || p == Place::Own);
    }
    EXPECT_EQ(four.seat(Place::Right).role->caption(), "MÃO"_w);
    EXPECT_EQ(four.seat(Place::Own).role->caption(), "PÉ"_w);
    EXPECT_EQ(four.usCaption->caption(), "Nós"_w);
    EXPECT_EQ(four.usPoints->caption(), "7");
    EXPECT_EQ(four.themCaption->caption(), "Eles");
    EXPECT_EQ(four.themPoints->caption(), "11");
    // The marks are drawn: each shown control has its shown widget.
    for (const ui::Control* c :
         {four.seat(Place::Partner).ring[0], four.seat(Place::Right).role, four.usPoints})
        EXPECT_TRUE(f.widget(c->name())->isVisible()) << c->name();
    four.setTurn(std::nullopt);
    four.setHandLeader(std::nullopt);
    for (Place p : ui::kAllPlaces) {
        EXPECT_FALSE(four.seat(p).ring[0]->visible());
        EXPECT_FALSE(four.seat(p).role->visible());
    }
}

TEST(FourSeats, ThePartnersHandIsShownFaceUpOnlyWhileTheTeamDecidesItsHandOfEleven) {
    WindowFixture f;
    ui::FourSeats& four = f.view().four;
    four.show(true);
    four.setCardsInHand(Place::Partner, 3);
    four.showPartnerHand({5, 18, 33});
    const auto& hand = four.seat(Place::Partner).hand;
    EXPECT_EQ(hand[0], &f.view().Minha1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hand[i]->show(), ui::ShowMode::Face);
        EXPECT_TRUE(hand[i]->visible());
    }
    EXPECT_EQ(hand[1]->faceIndex(), 18);
    four.showPartnerHand({});
    for (const ui::CardView* c : hand) EXPECT_EQ(c->show(), ui::ShowMode::Back);
    // The opponents' cards are never shown.
    four.setCardsInHand(Place::Left, 1);
    EXPECT_TRUE(four.seat(Place::Left).hand[0]->visible());
    EXPECT_FALSE(four.seat(Place::Left).hand[1]->visible());
    EXPECT_EQ(four.seat(Place::Left).hand[0]->show(), ui::ShowMode::Back);
}

// Nothing the table for four shows covers another part of it, at any zoom: the four plates, the
// cross of played cards, every hand, the teams' plate, and what stays of the table for two (the
// chat, the manilha's panel, the truco lamps, the toolbar, the pile, the labels at the left).
TEST(FourSeats, NoTwoPartsOfTheTableForFourOverlapAtAnyZoom) {
    WindowFixture f;
    ui::TableView& v = f.view();
    midHand(v.four);
    v.four.setCardsInHand(Place::Partner, 3);
    v.four.setCardsInHand(Place::Right, 3);
    v.four.setCardsInHand(Place::Left, 3);
    for (ui::CardView* c : v.ownHand()) c->setVisible(true);
    v.HandPanel.setVisible(true);
    // Groups whose members may lie over each other: an opponent's fanned cards, and the truco
    // lamps of each side, stacked as designed.
    std::map<const ui::Control*, std::string> group;
    for (Place p : {Place::Right, Place::Left})
        for (const ui::CardView* c : v.four.seat(p).hand)
            group[c] = "fan" + v.four.seat(p).name->name();
    for (std::size_t i = 0; i < 8; ++i) group[v.trucoLamps()[i]] = i < 4 ? "lamps1" : "lamps2";
    const std::vector<ui::Control*> four = v.four.laidOut();
    auto isFour = [&four](const ui::Control* c) {
        return std::find(four.begin(), four.end(), c) != four.end();
    };
    std::vector<const ui::Control*> parts = {&v.Wallpaper1, &v.HandPanel, &v.Panel3,   &v.Label4,
                                             &v.Label9,     &v.ArtLabel1, &v.deck[40], &v.deck[39]};
    for (const ui::Control* c : v.trucoLamps()) parts.push_back(c);
    for (const ui::Control* c : four) parts.push_back(c);
    for (const ui::Control* c : v.ownHand()) parts.push_back(c);
    // The pile, and the card turned up across it.
    ui::layout::onPile(v.deck[40]);
    ui::layout::onPile(v.deck[39]);
    ui::layout::turnedUp(v.deck[39]);
    group[&v.deck[40]] = group[&v.deck[39]] = "pile";
    for (std::size_t step = 0; step < ui::kZoomSteps.size(); ++step) {
        zoomTo(f, step);
        // The zoom is a step of the table, whose refresh hides the manilha's panel between hands.
        v.HandPanel.setVisible(true);
        SCOPED_TRACE(ui::kZoomSteps[step]);
        const QRect table = f.widget("PAPEL")->rect();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QWidget* a = f.widget(parts[i]->name());
            ASSERT_NE(a, nullptr) << parts[i]->name();
            ASSERT_TRUE(a->isVisible()) << parts[i]->name();
            if (isFour(parts[i])) {
                EXPECT_TRUE(table.contains(a->geometry())) << parts[i]->name();
            }
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                if (group.contains(parts[i]) && group[parts[i]] == group[parts[j]]) continue;
                // How the parts of the table for two lie among themselves is the design's.
                if (!isFour(parts[i]) && !isFour(parts[j])) continue;
                QWidget* b = f.widget(parts[j]->name());
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << parts[i]->name() << " and " << parts[j]->name();
            }
        }
    }
}

TEST(FourSeats, TheTableForTwoMakesNothingOfItAndLooksTheSameAfterAGameForFour) {
    WindowFixture f;
    ui::TableView& v = f.view();
    // At a start nothing of the table for four is drawn at all.
    for (const ui::Control* c : v.four.laidOut())
        if (c->madeWhenShown) {
            EXPECT_EQ(f.widget(c->name()), nullptr) << c->name();
        }
    EXPECT_EQ(f.widget("PartnerName"), nullptr);
    QApplication::processEvents();
    const QImage before = f.window.grab().toImage();
    std::map<const ui::Control*, QRect> placed;
    for (const ui::Control* c : v.controls())
        if (QWidget* w = f.window.renderer().widget(*c)) placed[c] = w->geometry();

    midHand(v.four);
    v.four.setHandLeader(Place::Left);
    v.four.setTurn(Place::Own);
    EXPECT_FALSE(v.Panel2.visible());
    EXPECT_FALSE(v.M1.visible());
    QApplication::processEvents();
    // The partner's plate lies under the deck, which is spread over it for a cut.
    QWidget* table = f.widget("PAPEL");
    const QObjectList& order = table->children();
    EXPECT_LT(order.indexOf(f.widget("PartnerSeat")), order.indexOf(f.widget("PlayingCard1")));

    v.four.show(false);
    QApplication::processEvents();
    EXPECT_TRUE(v.Panel2.visible());
    for (const auto& [c, rect] : placed)
        EXPECT_EQ(f.window.renderer().widget(*c)->geometry(), rect);
    const QImage after = f.window.grab().toImage();
    if (after != before) {
        before.save("/tmp/four-before.png");
        after.save("/tmp/four-after.png");
    }
    EXPECT_EQ(after, before);
}

// A judged trick of four stays in view with its four cards where they were played, then goes
// toward the team that took it; no last trick is left beside the table, where the seats are.
TEST(FourSeats, AJudgedTrickOfFourIsHeldWithItsFourCards) {
    WindowFixture f;
    ui::TableView& v = f.view();
    midHand(v.four);
    v.HandPanel.setVisible(true);
    widgets::TrickHold& hold = f.window.trickHold();
    hold.setHoldMs(widgets::TrickHold::kHoldMs);
    hold.holdClock(true);
    ui::TableNews judged{ui::News::TrickJudged, {}};
    const ui::DesignRect taker = ui::rectOf(*v.four.seat(Place::Right).played);
    for (Place p : ui::kAllPlaces) {
        ui::CardView& card = *v.four.seat(p).played;
        judged.flights.push_back({&card, ui::rectOf(card), taker});
    }
    v.news.tell(judged);
    ASSERT_EQ(hold.stage(), widgets::TrickHold::Stage::Holding);
    for (int i = 0; i < widgets::TrickHold::kMostCards; ++i) {
        const ui::CardView& ghost = hold.heldCard(i);
        const ui::CardView& played =
            *v.four.seat(ui::kAllPlaces[static_cast<std::size_t>(i)]).played;
        EXPECT_EQ(ghost.faceIndex(), played.faceIndex());
        QWidget* w = hold.overlay()->findChild<QWidget*>(QString::fromStdString(ghost.name()));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->geometry(),
                  QRect(played.left(), played.top(), played.width(), played.height()));
    }
    hold.release();
    hold.step();
    EXPECT_EQ(hold.stage(), widgets::TrickHold::Stage::Idle);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(hold.overlay()
                         ->findChild<QWidget*>(QString::fromStdString(hold.lastCard(i).name()))
                         ->isVisible());
}

namespace {

// A hand of four followed by the view of one seat, every step the actor's first card (or its
// first step when it has no card to play), with the news the view tells kept.
struct FollowedHand {
    ui::TableView view;
    rules::SeatedMatch match{4, rules::Side::Server};
    rules::Side own;
    std::vector<ui::TableNews> told;

    explicit FollowedHand(rules::Side seat, std::array<int, 2> from = {0, 0}) : own(seat) {
        view.four.show(true);
        view.news.listen([this](const ui::TableNews& n) { told.push_back(n); });
        match.startFrom(from);
        match.deal(rules::shuffleDeck(11).deck, 20);
        look();
    }
    void look() { view.four.follow(match.hand(), match.points(), own, match.inHand()); }
    void step() {
        const rules::HandState& h = match.hand();
        const rules::Actions acts = rules::legalActions(h);
        rules::Action chosen = acts.items[0];
        for (rules::Action a : acts)
            if (a.kind == rules::ActionKind::Play || a.kind == rules::ActionKind::PlayEleven) {
                chosen = a;
                break;
            }
        ASSERT_TRUE(match.take(rules::actor(h), chosen));
        look();
    }
    Place placeOf(rules::Side s) const { return ui::placeOf(rules::seat(s), rules::seat(own)); }
    std::vector<ui::News> kinds() const {
        std::vector<ui::News> k;
        for (const ui::TableNews& n : told) k.push_back(n.what);
        return k;
    }
};

}  // namespace

TEST(FourSeats, TheDealShowsThePlayersCardsFaceUpAndEveryOtherHandAsBacks) {
    FollowedHand f(rules::Side::Server);
    const rules::HandState& h = f.match.hand();
    ui::FourSeats& four = f.view.four;
    for (std::size_t k = 0; k < 3; ++k) {
        const ui::CardView& card = *four.seat(Place::Own).hand[k];
        EXPECT_TRUE(card.visible());
        EXPECT_EQ(card.show(), ui::ShowMode::Face);
        EXPECT_EQ(CardToCode(card), rules::codeOf(h.hand[1][k]));
    }
    for (Place p : {Place::Right, Place::Partner, Place::Left})
        for (const ui::CardView* c : four.seat(p).hand) {
            EXPECT_TRUE(c->visible());
            EXPECT_EQ(c->show(), ui::ShowMode::Back);
        }
    EXPECT_EQ(f.kinds(), (std::vector<ui::News>{ui::News::Shuffle, ui::News::Deal}));
    EXPECT_EQ(f.told[1].flights.size(), 12u);
    // The mão plays first and is to act; the seat before it is the pé.
    const Place mao = f.placeOf(h.handLeader);
    EXPECT_EQ(four.seat(mao).role->caption(), "MÃO"_w);
    EXPECT_EQ(four.turn(), mao);
    const Place pe = ui::placeOf((rules::seat(h.handLeader) + 3) % 4, rules::seat(f.own));
    EXPECT_EQ(four.seat(pe).role->caption(), "PÉ"_w);
}

TEST(FourSeats, EachCardFliesFromItsHandToItsPlaceAndAJudgedTrickGoesToItsTaker) {
    FollowedHand f(rules::Side::Client);
    ui::FourSeats& four = f.view.four;
    f.told.clear();
    for (int card = 1; card <= 3; ++card) {
        const rules::Side who = rules::actor(f.match.hand());
        f.step();
        const ui::TableNews& n = f.told.back();
        ASSERT_EQ(n.what, ui::News::CardPlayed);
        EXPECT_EQ(n.own, who == f.own);
        const ui::CardView& lies = *four.seat(f.placeOf(who)).played;
        EXPECT_TRUE(lies.visible());
        ASSERT_EQ(n.flights.size(), 1u);
        EXPECT_EQ(n.flights[0].card, &lies);
        EXPECT_EQ(n.flights[0].to, ui::rectOf(lies));
        EXPECT_NE(n.flights[0].from, n.flights[0].to);
    }
    f.step();  // the fourth card: the trick is judged at once
    ASSERT_EQ(f.told.back().what, ui::News::TrickJudged);
    const ui::TableNews& judged = f.told.back();
    EXPECT_EQ(judged.flights.size(), 4u);
    const rules::HandState& h = f.match.hand();
    const ui::DesignRect toward = h.result[0] == rules::Tie
                                      ? ui::DesignRect{39, 10, ui::kCardWidth, ui::kCardHeight}
                                      : ui::rectOf(*four.seat(f.placeOf(h.trickLeader)).plate);
    for (const ui::CardFlight& fl : judged.flights) {
        EXPECT_EQ(fl.to, toward);
        EXPECT_FALSE(fl.card->visible());  // the window holds the trick, the table moved on
    }
    EXPECT_EQ(four.turn(), f.placeOf(rules::actor(h)));
}

TEST(FourSeats, ThePartnersSeeEachOthersCardsOnlyInTheirTeamsHandOfEleven) {
    struct Case {
        std::array<int, 2> points;
        bool shown;
    };
    // The player sits at the server's seat, team 1.
    for (const Case& c :
         {Case{{5, 11}, true}, Case{{11, 5}, false}, Case{{11, 11}, false}, Case{{3, 4}, false}}) {
        FollowedHand f(rules::Side::Server, c.points);
        SCOPED_TRACE(c.points[0] * 100 + c.points[1]);
        EXPECT_EQ(f.view.four.partnerHandShown(), c.shown);
        const rules::HandState& h = f.match.hand();
        for (std::size_t k = 0; k < 3; ++k) {
            const ui::CardView& card = *f.view.four.seat(Place::Partner).hand[k];
            EXPECT_EQ(card.show() == ui::ShowMode::Face, c.shown);
            if (c.shown) {
                EXPECT_EQ(CardToCode(card), rules::codeOf(h.hand[3][k]));
            }
        }
        // The opponents' cards stay hidden whoever stands at 11.
        EXPECT_EQ(f.view.four.seat(Place::Left).hand[0]->show(), ui::ShowMode::Back);
    }
}

TEST(FourSeats, ASettledHandSaysWhichTeamMadeHowManyPointsAndClearsTheTable) {
    FollowedHand f(rules::Side::Client);
    for (int steps = 0; steps < 40 && f.match.inHand(); ++steps) f.step();
    ASSERT_FALSE(f.match.inHand());
    const ui::TableNews& result = f.told.back();
    ASSERT_EQ(result.what, ui::News::HandResult);
    const auto& pts = f.match.points();
    const bool ours = pts[0] > 0;
    const Bytes expected = (ours ? "Nós fizemos 1 ponto — "_w : "Eles fizeram 1 ponto — "_w) +
                           std::to_string(pts[0]) + " x " + std::to_string(pts[1]);
    EXPECT_EQ(result.text, expected);
    EXPECT_EQ(f.view.four.usPoints->caption(), std::to_string(pts[0]));
    for (Place p : ui::kAllPlaces) {
        EXPECT_FALSE(f.view.four.seat(p).played->visible());
        EXPECT_FALSE(f.view.four.seat(p).hand[0]->visible());
        EXPECT_FALSE(f.view.four.seat(p).role->visible());
    }
    EXPECT_EQ(f.view.four.turn(), std::nullopt);
}

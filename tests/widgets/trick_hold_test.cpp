// SPDX-License-Identifier: GPL-3.0-or-later
// A trick a player can follow in the real window: the judged trick stays in view until its time
// is up, a click on the table or the player's next card, and what came meanwhile is shown after
// it; the trick's result appears once its last card has arrived; a hand's result and the other
// player's words are shown where the eye is. The two tables play at once; only the window waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "rules/trick.h"
#include "support/test_table.h"
#include "table/test_access.h"
#include "ui/widgets/table_window.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Two tables over loopback, the server's in a real window whose motions and waits the test
// steps itself. The client player cuts; `serverLeads` says who plays the first card.
struct WindowHand {
    TablePair pair;
    Table& server = pair.server.table;
    Table& client = pair.client.table;
    widgets::TableWindow window{server};

    explicit WindowHand(int holdMs, bool serverLeads = true, std::uint32_t shuffle = 0) {
        if (shuffle) pair.server.random.next = shuffle;
        window.trickHold().setHoldMs(holdMs);
        window.show();
        QApplication::processEvents();
        window.motion().holdClock(true);
        window.trickHold().holdClock(true);
        server.view.Placar.setEnabled(true);
        TableTestAccess::deal(server).clientCuts = false;
        TableTestAccess::deal(server).serverLeads = serverLeads;
        server.StartHand();
        EXPECT_TRUE(
            pumpUntil([&] { return client.view.deck[7].armed() == rules::ActionKind::Cut; }));
        client.view.deck[7].clickCard();
        EXPECT_TRUE(pumpUntil(
            [&] { return (serverLeads ? server.view.Sua1 : client.view.Sua1).enabled(); }));
    }
    widgets::TrickHold& hold() { return window.trickHold(); }
    QWidget* w(const ui::Control& c) { return window.renderer().widget(c); }
    QWidget* ghost(const ui::CardView& c) {
        return hold().overlay()->findChild<QWidget*>(QString::fromStdString(c.name()));
    }
    bool judged(int trick) {
        return server.engine().hand().result[static_cast<std::size_t>(trick - 1)] !=
               rules::NotPlayed;
    }
    // The first trick: the leader's first card, then the other player's.
    void playFirstTrick(bool serverLeads) {
        Table& first = serverLeads ? server : client;
        Table& second = serverLeads ? client : server;
        first.view.Sua1.clickCard();
        ASSERT_TRUE(pumpUntil([&] { return second.view.Sua1.enabled(); }));
        second.view.Sua1.clickCard();
        ASSERT_TRUE(pumpUntil([&] { return judged(1) && !server.view.M1.visible(); }));
    }
};

}  // namespace

// While the trick's last card still slides from the hand, nothing says yet who took it: the
// mark and the result labels show once it has arrived.
TEST(TrickHold, TheResultOfATrickShowsOnceItsLastCardHasArrived) {
    for (const int holdMs : {0, widgets::TrickHold::kHoldMs}) {
        SCOPED_TRACE(holdMs);
        // The client plays last, into the server's window: the card comes as frames do.
        WindowHand h(holdMs, /*serverLeads=*/true);
        ui::TableView& v = h.server.view;
        h.server.view.Sua1.clickCard();
        ASSERT_TRUE(pumpUntil([&] { return h.client.view.Sua1.enabled(); }));
        h.window.motion().finish();
        // In the pause after the judged trick the table says who took it; the card is on its way.
        int looks = 0;
        h.pair.server.waits.duringPause = [&](int) {
            if (!h.judged(1) || v.Label5.caption().empty() || looks++) return;
            ASSERT_TRUE(v.TrickMark.visible());
            const bool onItsWay = holdMs ? h.hold().stage() == widgets::TrickHold::Stage::Arriving
                                         : h.window.motion().running();
            ASSERT_TRUE(onItsWay);
            EXPECT_FALSE(h.w(v.TrickMark)->isVisible());
            EXPECT_FALSE(h.w(v.Label5)->isVisible());
            EXPECT_FALSE(h.w(v.Label15)->isVisible());
            // Arrived: both say it.
            if (holdMs)
                h.hold().step();
            else
                h.window.motion().seek(10000);
            EXPECT_TRUE(h.w(v.TrickMark)->isVisible());
            EXPECT_TRUE(h.w(v.Label5)->isVisible());
            EXPECT_TRUE(h.w(v.Label15)->isVisible());
        };
        h.client.view.Sua1.clickCard();
        ASSERT_TRUE(pumpUntil([&] { return looks > 0; }));
        h.pair.server.waits.duringPause = nullptr;
    }
}

// The tables have moved on at once; the window keeps the trick where it was played until a
// click on the table, then takes it toward its taker and leaves it smaller beside the table.
TEST(TrickHold, TheJudgedTrickStaysInViewUntilAClickOnTheTable) {
    WindowHand h(widgets::TrickHold::kHoldMs);
    ui::TableView& v = h.server.view;
    h.playFirstTrick(true);
    ASSERT_NE(h.hold().stage(), widgets::TrickHold::Stage::Idle);
    h.hold().step();  // the last card has arrived
    ASSERT_EQ(h.hold().stage(), widgets::TrickHold::Stage::Holding);
    // The table has cleared its cards; the window shows the two as they were played.
    EXPECT_FALSE(v.M1.visible());
    const ui::CardView& client = h.hold().heldCard(0);
    const ui::CardView& server = h.hold().heldCard(1);
    EXPECT_EQ(client.faceIndex(), v.M1.faceIndex());
    EXPECT_EQ(server.faceIndex(), v.S1.faceIndex());
    QWidget* shownClient = h.ghost(client);
    ASSERT_NE(shownClient, nullptr);
    EXPECT_TRUE(shownClient->isVisible());
    EXPECT_EQ(shownClient->geometry().topLeft(), QPoint(v.M1.left(), v.M1.top()));
    EXPECT_TRUE(h.ghost(server)->isVisible());
    EXPECT_FALSE(h.w(v.M1)->isVisible());

    // Time passes without a timer here: only the click ends the wait.
    pumpFor(50);
    EXPECT_EQ(h.hold().stage(), widgets::TrickHold::Stage::Holding);
    QTest::mouseClick(h.w(v.PAPEL), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(h.hold().stage(), widgets::TrickHold::Stage::Sweeping);
    h.hold().step();
    EXPECT_EQ(h.hold().stage(), widgets::TrickHold::Stage::Idle);
    EXPECT_FALSE(shownClient->isVisible());
    // The last trick, at half size, until the next trick is judged.
    for (int i : {0, 1}) {
        QWidget* last = h.ghost(h.hold().lastCard(i));
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->isVisible());
        EXPECT_LT(last->width(), v.M1.width());
    }
    EXPECT_EQ(h.hold().lastCard(0).faceIndex(), client.faceIndex());
}

// The other player's next card waits for the trick to be seen, and then comes from its hand;
// the player's own next card ends the wait at once.
TEST(TrickHold, WhatComesDuringTheWaitIsShownAfterItAndTheOwnCardEndsIt) {
    // Whoever takes the first trick leads the next one: a few fixed shuffles, in both orders of
    // the first trick, give each leader (the shuffle's seeds are fixed, so each plays the same
    // at every run).
    int ownLeads = 0, otherLeads = 0;
    for (const std::uint32_t shuffle : {1u, 2u, 3u, 4u})
        for (const bool serverLeads : {true, false}) {
            SCOPED_TRACE(shuffle);
            SCOPED_TRACE(serverLeads ? "server leads" : "client leads");
            WindowHand h(widgets::TrickHold::kHoldMs, serverLeads, shuffle);
            ui::TableView& v = h.server.view;
            h.playFirstTrick(serverLeads);
            h.hold().step();
            ASSERT_TRUE(h.hold().waiting());
            if (v.Sua2.enabled() || v.Sua3.enabled()) {
                // This side leads the next trick: its card ends the wait and goes on its way.
                ++ownLeads;
                ui::CardView& next = v.Sua2.enabled() ? v.Sua2 : v.Sua3;
                QTest::mouseClick(h.w(next), Qt::LeftButton, {}, QPoint(20, 40));
                EXPECT_FALSE(h.hold().waiting());
                EXPECT_TRUE(h.window.motion().running());
                continue;
            }
            // The other player leads: its card is on the table, not yet in the window.
            ++otherLeads;
            ASSERT_TRUE(pumpUntil([&] { return h.client.view.Sua2.enabled(); }));
            h.client.view.Sua2.clickCard();
            ASSERT_TRUE(pumpUntil([&] { return v.M1.visible(); }));
            EXPECT_TRUE(h.hold().waiting());
            EXPECT_FALSE(h.w(v.M1)->isVisible());
            EXPECT_FALSE(h.window.motion().running());
            h.hold().step();  // the time is up
            EXPECT_FALSE(h.hold().waiting());
            EXPECT_TRUE(h.w(v.M1)->isVisible());
            EXPECT_TRUE(h.window.motion().running()) << "the card comes from the other hand";
            h.window.motion().seek(10000);
            EXPECT_EQ(h.w(v.M1)->geometry().topLeft(), QPoint(v.M1.left(), v.M1.top()));
        }
    EXPECT_GT(ownLeads, 0);
    EXPECT_GT(otherLeads, 0);
}

// The other player's first card of a hand waits for the deal to be seen, then comes from its
// hand; the tables have played it at once.
TEST(TrickHold, TheOtherPlayersFirstCardWaitsForTheDeal) {
    WindowHand h(widgets::TrickHold::kHoldMs, /*serverLeads=*/false);
    ui::TableView& v = h.server.view;
    ASSERT_TRUE(h.window.motion().running());
    ASSERT_EQ(h.window.motion().what(), ui::News::Deal);
    h.client.view.Sua1.clickCard();
    ASSERT_TRUE(pumpUntil([&] { return v.M1.visible(); }));
    EXPECT_FALSE(h.w(v.M1)->isVisible());
    // The deal goes on meanwhile, without the card the other player took from its hand.
    EXPECT_TRUE(h.window.motion().running());
    EXPECT_EQ(h.window.motion().what(), ui::News::Deal);
    h.window.motion().seek(10000);
    h.hold().step();
    EXPECT_TRUE(h.w(v.M1)->isVisible());
    ASSERT_TRUE(h.window.motion().running());
    EXPECT_EQ(h.window.motion().what(), ui::News::CardPlayed);
}

// A hand's result is said over the middle of the table with the score, and the other player's
// words at its portrait until the next step.
TEST(TrickHold, AHandsResultAndTheOtherPlayersWordsAreShownWhereTheEyeIs) {
    WindowHand h(0);
    ui::TableView& v = h.server.view;
    h.pair.client.dialogs.scripts["TForm7"].push_back([](ui::Form& f) { f["NAO"].click(); });
    v.TrucoButton.click();
    ASSERT_TRUE(pumpUntil([&] { return h.window.announcements().result()->isVisible(); }));
    const QString said = h.window.announcements().result()->text();
    EXPECT_EQ(said, QString::fromUtf8("Você fez 1 ponto — 1 x 0")) << said.toStdString();
    QLabel* words = h.window.announcements().words();
    EXPECT_TRUE(words->isVisible());
    EXPECT_EQ(words->text(), QString::fromUtf8("Não quero"));
    // At the other player's portrait: the client side's, on the left.
    EXPECT_TRUE(
        h.w(v.ADVImage)->geometry().translated(h.w(v.Panel2)->pos()).intersects(words->geometry()));
    // The result covers neither the cards of a trick, nor the log, nor the turned-up card by the
    // pile, and is read whole.
    QLabel* result = h.window.announcements().result();
    for (const ui::Control* c : std::vector<const ui::Control*>{&v.M1, &v.S1, &v.Wallpaper1})
        EXPECT_FALSE(h.w(*c)->geometry().intersects(result->geometry())) << c->name();
    EXPECT_GE(result->geometry().left(), 146);
    EXPECT_LE(QFontMetrics(result->font()).horizontalAdvance(result->text()), result->width());
}

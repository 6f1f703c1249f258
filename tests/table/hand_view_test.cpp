// SPDX-License-Identifier: GPL-3.0-or-later
// What the table shows of the hand beside the game's controls: the manilha and the hand's worth,
// the mark of who took the last trick, and the tricks of the hand so far; on real tables over
// loopback, from what each table's match engine knows.
#include <gtest/gtest.h>

#include "rules/trick.h"
#include "support/test_table.h"
#include "table/card_faces.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Tricks are counted from 1 here but stored from 0, so trick 1 reads result[0]. Any outcome, a tie
// included, counts as judged.
bool judged(const Table& t, int trick) {
    return t.engine().hand().result[static_cast<std::size_t>(trick - 1)] != rules::NotPlayed;
}

struct Rect {
    int left, top, right, bottom;
};

// A control's left and top are relative to its parent, so the offsets of all its ancestors are
// added up. Controls nested at different depths can then be compared in one coordinate system.
Rect inTable(const ui::Control& c) {
    int left = c.left(), top = c.top();
    for (const ui::Control* p = c.parent(); p; p = p->parent()) {
        left += p->left();
        top += p->top();
    }
    return {left, top, left + c.width(), top + c.height()};
}

// Edges that only touch do not overlap: spans 0 to 10 and 10 to 20 fail the strict 10 < 10 test.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TEST(HandView, NamesTheManilhaOfTheTurnedUpCardAndTheHandsWorth) {
    TestTable t;
    // Before a hand is dealt there is nothing to show.
    t.table.refreshPlayControls();
    EXPECT_FALSE(t.table.view.HandPanel.visible());
    // One turned-up card with the stake to show: level counts the raises from 0, and eleven marks
    // a hand played at eleven points.
    struct Case {
        const char* vira;
        int level;
        bool eleven;
        const char* rank;
        Bytes name;
        const char* worth;
    };
    // The manilha is the rank after the turned-up one, in the order 4 5 6 7 10 11 12 A 2 3, so a 7
    // gives 10 and a 3 wraps round to 4. Levels 0 to 4 are worth 1, 3, 6, 9 and 12. The last case
    // stays at level 0 yet shows 3, because of the eleven.
    const Case cases[] = {
        {"7 C", 0, false, "10", "Dez", "VALE 1"},    {"3 P", 1, false, "4", "Quatro", "VALE 3"},
        {"12E", 2, false, "A", "Ás"_w, "VALE 6"},    {"A M", 3, false, "2", "Dois", "VALE 9"},
        {"2 P", 4, false, "3", "Três"_w, "VALE 12"}, {"10C", 0, true, "11", "Onze", "VALE 3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.vira);
        rules::HandState h = rules::dealHand({0, 4, 8}, {1, 5, 9}, rules::cardOf(k.vira),
                                             {k.eleven ? 11 : 0, 0}, rules::Side::Server);
        // Phase, level and the eleven flag are set directly on the dealt state, so no raise has to
        // be played out to reach each stake.
        h.phase = rules::Phase::Play;
        h.level = k.level;
        h.elevenPlayed[0] = k.eleven;
        // The same table serves every case: the engine takes over the new hand first, and the
        // refresh then redraws the panel from it.
        t.table.engine().resumeHand(h, h.points);
        t.table.refreshPlayControls();
        const ui::TableView& v = t.table.view;
        ASSERT_TRUE(v.HandPanel.visible());
        EXPECT_EQ(CardToCode(v.ViraCard), k.vira);
        EXPECT_EQ(v.ViraCard.show(), ui::ShowMode::Face);
        EXPECT_EQ(v.ManilhaRank.caption(), k.rank);
        EXPECT_EQ(v.ManilhaName.caption(), k.name);
        EXPECT_EQ(v.HandWorth.caption(), k.worth);
    }
}

// At the design's size the new controls lie where the design has nothing of the table.
TEST(HandView, ThePanelAndTheTrickMarkCoverNoControlOfTheDesign) {
    TestTable t;
    ui::TableView& v = t.table.view;
    std::vector<ui::Control*> design;
    for (ui::Control* c : v.controls()) {
        // This relies on HandPanel preceding the other new controls in the list; a design control
        // added after it would go unchecked.
        if (c == &v.HandPanel) break;  // the new controls come last
        const bool victoryOnly = c == &v.Vitoria || c == &v.Image38 || c == &v.Image39 ||
                                 c == &v.Image40 || c == &v.Image41 || c == &v.Image42;
        // Zero width has to be filtered out here, since overlap() still reports an empty rectangle
        // that lies strictly inside another.
        if (c->kind() == ui::Kind::MenuItem || c->kind() == ui::Kind::Timer || c == &v.PAPEL ||
            c->parent() == nullptr || victoryOnly || c->width() == 0)
            continue;
        if (c->kind() == ui::Kind::Image && c->name().starts_with("IM")) continue;  // never shown
        if (c->name() == "Im4") continue;
        design.push_back(c);
    }
    // Guards against an empty pass: had the loop stopped early or filtered too much, the
    // comparisons below would succeed without checking anything.
    ASSERT_GT(design.size(), 60u);
    std::vector<Rect> added = {inTable(v.HandPanel)};
    // The mark is a single control that moves, so its rectangle is tested at all three places it
    // can take: client's trick, tie and server's trick.
    for (int left : {215, 267, 319})
        added.push_back({left, v.TrickMark.top(), left + v.TrickMark.width(),
                         v.TrickMark.top() + v.TrickMark.height()});
    for (const Rect& a : added)
        for (const ui::Control* c : design)
            EXPECT_FALSE(overlap(a, inTable(*c))) << c->name() << " under " << a.left;
}

TEST(HandView, TheTakerOfATrickStaysMarkedThroughThePauseUntilTheNextCard) {
    DealtHand hand;
    Table& s = hand.server.table;
    Table& c = hand.client.table;
    for (Table* t : {&s, &c}) {
        EXPECT_TRUE(t->view.HandPanel.visible());
        EXPECT_EQ(t->view.HandWorth.caption(), "VALE 1");
        EXPECT_FALSE(t->view.TrickMark.visible());
    }
    EXPECT_EQ(CardToCode(s.view.ViraCard), CardToCode(c.view.ViraCard));

    // During the pause after the judged trick both tables mark its taker.
    std::vector<Bytes> serverMarks, clientMarks;
    // Runs inside the server's pause, and the check on serverMarks makes it record only once. The
    // loop is pumped here because the client judges the trick only after the server's frames reach
    // it. A table whose mark is hidden adds nothing, which fails the comparisons further down.
    hand.server.waits.duringPause = [&](int) {
        if (!judged(s, 1) || !serverMarks.empty()) return;
        ASSERT_TRUE(pumpUntil([&] { return judged(c, 1); }));
        for (auto [t, marks] : {std::pair{&s, &serverMarks}, std::pair{&c, &clientMarks}})
            if (t->view.TrickMark.visible()) marks->push_back(t->view.TrickMark.caption());
    };
    s.view.Sua1.clickCard();
    ASSERT_TRUE(pumpUntil([&] { return c.view.Sua1.enabled(); }));
    c.view.Sua1.clickCard();
    // Waiting for the judgement alone would not do, as the result may be set before the pause hook
    // has recorded the marks.
    ASSERT_TRUE(pumpUntil([&] { return judged(s, 1) && !serverMarks.empty(); }));

    const auto result = s.engine().hand().result[0];
    // A tie also falls to Server here, so the expected texts below test for Tie first.
    const rules::Side taker =
        result == rules::ClientWon ? rules::Side::Client : rules::Side::Server;
    // Each table speaks to its own player: if the client won, the server reads "CLIENTE LEVOU" and
    // the client "VOCÊ LEVOU".
    const Bytes serverSees = result == rules::Tie           ? Bytes("EMPATE")
                             : taker == rules::Side::Server ? Bytes("VOCÊ LEVOU"_w)
                                                            : "CLIENTE LEVOU";
    const Bytes clientSees = result == rules::Tie           ? Bytes("EMPATE")
                             : taker == rules::Side::Client ? Bytes("VOCÊ LEVOU"_w)
                                                            : "SERVIDOR LEVOU";
    EXPECT_EQ(serverMarks, std::vector<Bytes>{serverSees});
    EXPECT_EQ(clientMarks, std::vector<Bytes>{clientSees});

    // The table is cleared and the next trick opened: the mark stays, under the taker's card.
    ui::Control& next =
        result == rules::Tie || taker == rules::Side::Server ? s.view.Sua2 : c.view.Sua2;
    // The taker leads the next trick; after a tie it is the server, which led the first.
    Table& leader = &next == &s.view.Sua2 ? s : c;
    ASSERT_TRUE(pumpUntil([&] { return next.enabled() && !s.view.M1.visible(); }));
    // The place depends on the side that won, not on who is looking, so both tables expect the
    // same value.
    const int expectedLeft = result == rules::ClientWon   ? 215
                             : result == rules::ServerWon ? 319
                                                          : 267;
    for (Table* t : {&s, &c}) {
        EXPECT_TRUE(t->view.TrickMark.visible());
        EXPECT_EQ(t->view.TrickMark.left(), expectedLeft);
    }

    // The tricks so far, opened and closed by their button.
    c.view.TricksButton.click();
    ASSERT_TRUE(c.view.TricksPanel.visible());
    EXPECT_EQ(CardToCode(*c.view.trickClientCard[0]),
              rules::codeOf(c.engine().hand().played[0][0]));
    EXPECT_EQ(CardToCode(*c.view.trickServerCard[0]),
              rules::codeOf(c.engine().hand().played[1][0]));
    EXPECT_EQ(c.view.trickWinner[0]->caption(), c.trickTaker(result));
    // The second trick has no card yet, so its row must stay blank.
    EXPECT_FALSE(c.view.trickClientCard[1]->visible());
    EXPECT_EQ(c.view.trickWinner[1]->caption(), "");
    c.view.TricksButton.click();
    EXPECT_FALSE(c.view.TricksPanel.visible());

    // The next card takes the mark away.
    leader.view.Sua2.clickCard();
    Table& other = &leader == &s ? c : s;
    // The leader's card reaches the other table over the socket, so that table is the one to wait
    // for.
    ASSERT_TRUE(pumpUntil([&] { return !other.view.TrickMark.visible(); }));
    EXPECT_FALSE(leader.view.TrickMark.visible());
}

// Both tables mark the same player on the same panel: the ring round the panel of whoever acts
// (the cutter, then the player to play), the mão and the pé of the hand, and who cuts next.
TEST(HandView, ThePanelsMarkWhoActsWhoIsMaoAndPeAndWhoCutsNext) {
    TablePair pair;
    Table& s = pair.server.table;
    Table& c = pair.client.table;
    const auto ringOn = [](const Table& t, rules::Side who) {
        for (const ui::Control* strip : t.view.turnRing[rules::seat(who)])
            if (!strip->visible()) return false;
        return true;
    };
    const auto ringOff = [](const Table& t, rules::Side who) {
        for (const ui::Control* strip : t.view.turnRing[rules::seat(who)])
            if (strip->visible()) return false;
        return true;
    };
    s.view.Placar.setEnabled(true);
    TableTestAccess::deal(s).clientCuts = false;
    s.StartHand();
    ASSERT_TRUE(pumpUntil([&] { return c.view.deck[7].armed() == rules::ActionKind::Cut; }));
    for (Table* t : {&s, &c}) {
        SCOPED_TRACE(t == &s ? "server" : "client");
        EXPECT_TRUE(ringOn(*t, rules::Side::Client));  // the client player cuts
        EXPECT_TRUE(ringOff(*t, rules::Side::Server));
        EXPECT_FALSE(t->view.handRole[0]->visible());
    }
    c.view.deck[7].clickCard();
    ASSERT_TRUE(pumpUntil([&] { return s.view.Sua1.enabled(); }));
    ASSERT_TRUE(pumpUntil([&] { return c.engine().phase() == rules::MatchPhase::InHand; }));
    for (Table* t : {&s, &c}) {
        SCOPED_TRACE(t == &s ? "server" : "client");
        // The server player leads this hand and cuts the next.
        EXPECT_TRUE(ringOn(*t, rules::Side::Server));
        EXPECT_TRUE(ringOff(*t, rules::Side::Client));
        EXPECT_EQ(t->view.handRole[rules::seat(rules::Side::Server)]->caption(), "MÃO"_w);
        EXPECT_EQ(t->view.handRole[rules::seat(rules::Side::Client)]->caption(), "PÉ"_w);
        for (const ui::Control* role : t->view.handRole) EXPECT_TRUE(role->visible());
        EXPECT_TRUE(t->view.cutsNext[rules::seat(rules::Side::Server)]->visible());
        EXPECT_FALSE(t->view.cutsNext[rules::seat(rules::Side::Client)]->visible());
    }
    s.view.Sua1.clickCard();
    ASSERT_TRUE(pumpUntil([&] { return c.view.Sua1.enabled(); }));
    for (Table* t : {&s, &c}) {
        SCOPED_TRACE(t == &s ? "server" : "client");
        EXPECT_TRUE(ringOn(*t, rules::Side::Client));
        EXPECT_TRUE(ringOff(*t, rules::Side::Server));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the table, on two real tables over loopback: each player hears
// the own hand, the cards played and the score from the own seat, and every control that can be
// pressed has a name.
#include <gtest/gtest.h>

#include "support/test_table.h"
#include "table/card_faces.h"
#include "view/accessible_names.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Reads roles and names through ui::tableAccessInfo, which takes the view and one control; nameOf
// keeps just the name. A state is set up in one of three ways: by writing straight to the view of
// a lone table, by resuming a prepared hand in its engine, or by dealing a hand between two
// connected tables. In the last case a move made on one side reaches the other as an event, so the
// other side's names may be read only after pumpUntil has seen its effect.
Bytes nameOf(Table& t, const ui::Control& c) {
    return ui::tableAccessInfo(t.view, c).name;
}

}  // namespace

TEST(AccessibleNames, CardsReadByTheirPortugueseNames) {
    struct Case {
        const char* code;
        Bytes name;
    };
    // A code is two characters of rank, padded with a blank, then the suit letter, so "7 C" and
    // "10C" are equally long. The rows cover the four suits, the ace, and ranks of one and two
    // digits.
    const Case cases[] = {
        {"7 C", "sete de copas"},  {"A E", "ás de espadas"_w}, {"3 M", "três de ouros"_w},
        {"4 P", "quatro de paus"}, {"10C", "dez de copas"},    {"12M", "doze de ouros"},
    };
    TestTable t;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        SetCardFromCode(t.table.view.Sua2, k.code);
        // The expected name tells rank and suit, so the card is set face up before it is read.
        t.table.view.Sua2.setShow(ui::ShowMode::Face);
        EXPECT_EQ(nameOf(t.table, t.table.view.Sua2), "Sua carta 2: " + k.name);
    }
    // spokenRank takes a rank without its suit, padded as in a code ("6 ") or bare ("A", "11").
    EXPECT_EQ(ui::spokenRank("6 "), "seis");
    EXPECT_EQ(ui::spokenRank("A"), "ás"_w);
    EXPECT_EQ(ui::spokenRank("11"), "onze");
}

TEST(AccessibleNames, EachSeatHearsItsHandThePlayedCardsAndTheScoreFromItsOwnSide) {
    DealtHand hand;
    Table& s = hand.server.table;
    Table& c = hand.client.table;
    for (Table* t : {&s, &c}) {
        for (int i = 0; i < 3; ++i) {
            ui::CardView& card = *t->view.ownHand()[static_cast<std::size_t>(i)];
            const Bytes name = nameOf(*t, card);
            // "Sua carta 1:" is 12 characters long. The rank and suit behind it depend on the
            // deal, so they are left out of the comparison.
            EXPECT_EQ(name.substr(0, 12), "Sua carta " + std::to_string(i + 1) + ":");
            if (t == &s) {
                EXPECT_EQ(ui::tableAccessInfo(s.view, card).role, ui::AccessRole::Button);
            }
        }
        // The other player's cards are only their backs.
        EXPECT_EQ(nameOf(*t, t->view.Minha1).find(':'), Bytes::npos);
        // The turned-up card and the manilha it makes.
        const Bytes manilha = nameOf(*t, t->view.ManilhaRank);
        // The label "Manilha: " takes nine characters. The rest is compared with the spoken form
        // of the caption on the same table, so the check holds whatever card was turned up.
        EXPECT_EQ(manilha.substr(0, 9), "Manilha: ");
        EXPECT_EQ(manilha.substr(9), ui::spokenRank(t->view.ManilhaRank.caption()));
        EXPECT_EQ(nameOf(*t, t->view.HandWorth), "Vale 1");
    }

    // The server leads its second card: it is the server's on both tables.
    const Bytes led = nameOf(s, s.view.Sua2).substr(13);
    // The lead goes through the keyboard: '2' plays the second card, whose name without the 13
    // characters of "Sua carta 2: " is kept in led. CorreButton becoming enabled at the client
    // shows that the card has arrived there.
    ASSERT_TRUE(s.view.keyPressed(ui::kKeyEscape));
    ASSERT_TRUE(s.view.keyPressed('2'));
    ASSERT_TRUE(pumpUntil([&] { return c.view.CorreButton.enabled(); }));
    EXPECT_EQ(nameOf(s, s.view.S1), "Carta jogada por você: "_w + led);
    EXPECT_EQ(nameOf(c, c.view.S1), "Carta jogada por SERVIDOR: " + led);

    // The client runs: one point to the server, read from each side.
    c.view.CorreButton.click();
    ASSERT_TRUE(
        pumpUntil([&] { return c.score().serverPoints == 1 && s.score().serverPoints == 1; }));
    // The score values can be right before the PMT label has been redrawn, so the spoken text gets
    // a wait of its own. If it times out, both names are printed.
    ASSERT_TRUE(pumpUntil([&] {
        return nameOf(s, s.view.PMT) == "Placar: você 1, CLIENTE 0"_w &&
               nameOf(c, c.view.PMT) == "Placar: você 0, SERVIDOR 1"_w;
    })) << nameOf(s, s.view.PMT)
        << " / " << nameOf(c, c.view.PMT);
}

// Two rules are checked over the controls of both tables: a role that takes input must come with a
// name, and a control that can be clicked now must have such a role. One side is to play and the
// other waits, so armed and unarmed hands both occur.
TEST(AccessibleNames, EveryControlThatTakesAClickOrTheKeysHasANameAndDecorationsNone) {
    DealtHand hand;
    for (Table* t : {&hand.server.table, &hand.client.table}) {
        for (const ui::Control* c : t->view.controls()) {
            const ui::AccessInfo info = ui::tableAccessInfo(t->view, *c);
            SCOPED_TRACE(c->name());
            const bool takesInput = info.role == ui::AccessRole::Button ||
                                    info.role == ui::AccessRole::Toggle ||
                                    info.role == ui::AccessRole::Edit;
            if (takesInput) {
                EXPECT_FALSE(info.name.empty());
            }
            // Judged from the control's own state and not from its role, or the check would prove
            // itself. The cast to CardView relies on the kind having been tested first in the same
            // condition.
            const bool clickable = (c->kind() == ui::Kind::ToolButton && c->visible()) ||
                                   (c->kind() == ui::Kind::Card && c->visible() &&
                                    static_cast<const ui::CardView*>(c)->armed());
            if (clickable) {
                EXPECT_TRUE(takesInput);
            }
            if (c->kind() == ui::Kind::Image) {
                EXPECT_EQ(info.role, ui::AccessRole::Hidden);
            }
        }
        // The pile under the turned-up card is only its back; the tally lamps say the score.
        int faces = 0;
        // Deck positions count from 1 up to and including size(). Counting the faces keeps the
        // loop from passing with no turned-up card at all.
        for (int i = 1; i <= ui::DeckCards::size(); ++i) {
            const ui::AccessInfo info = ui::tableAccessInfo(t->view, t->view.deck[i]);
            if (t->view.deck[i].show() == ui::ShowMode::Face && t->view.deck[i].visible()) {
                ++faces;
                EXPECT_EQ(info.name.substr(0, 6), "Vira: ");
            } else {
                EXPECT_EQ(info.role, ui::AccessRole::Hidden);
            }
        }
        EXPECT_EQ(faces, 1);
        EXPECT_EQ(ui::tableAccessInfo(t->view, *t->view.serverTally[1]).role,
                  ui::AccessRole::Hidden);
    }
}

// Without fixed manilhas the name is the rank that follows the turned-up card: 5 gives "seis" and
// 7 gives "dez". The worth follows the level and the rule set: level 0 is worth 1 and level 1 is
// worth 3 in the first two rows, while level 0 is already worth 2 in the fixed one.
TEST(AccessibleNames, TheManilhaReadsByTheTurnedUpCardOrAsTheFixedFour) {
    struct Case {
        bool fixed;
        const char* vira;
        int level;
        Bytes manilha;
        const char* worth;
    };
    const Case cases[] = {
        {false, "5 P", 0, "Manilha: seis", "Vale 1"},
        {false, "7 C", 1, "Manilha: dez", "Vale 3"},
        {true, "5 P", 0, "Manilhas: quatro de paus, sete de copas, ás de espadas, sete de ouros"_w,
         "Vale 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.manilha);
        const rules::RuleSet* set = &rules::paulista();
        // The set is found by its flag, not by name. If several have fixed manilhas the last one
        // wins; if none has, paulista stays and the third row fails.
        for (const rules::RuleSet& r : rules::kRuleSets)
            if (k.fixed && r.fixedManilhas) set = &r;
        TestTable t;
        rules::HandState h = rules::dealHand({0, 4, 8}, {1, 5, 9}, rules::cardOf(k.vira), {0, 0},
                                             rules::Side::Server, *set);
        // Phase and level are written by hand before the engine takes the hand over, so a lone
        // table can show a raised hand with no opponent or calls. refreshPlayControls then brings
        // it to the panel that is read below.
        h.phase = rules::Phase::Play;
        h.level = k.level;
        t.table.engine().resumeHand(h, h.points);
        t.table.refreshPlayControls();
        ASSERT_TRUE(t.table.view.HandPanel.visible());
        EXPECT_EQ(nameOf(t.table, t.table.view.ManilhaRank), k.manilha);
        EXPECT_EQ(nameOf(t.table, t.table.view.HandWorth), k.worth);
        // With fixed manilhas no card is turned up: the panel's card is the zap, said above.
        EXPECT_EQ(
            ui::tableAccessInfo(t.table.view, t.table.view.ViraCard).role == ui::AccessRole::Hidden,
            k.fixed);
    }
}

TEST(AccessibleNames, AtFourEachSeatIsReadByWhoSitsThere) {
    using ui::Place;
    TestTable t;
    ui::TableView& v = t.table.view;
    ui::FourSeats& four = v.four;
    four.show(true);
    four.setPlayer(Place::Right, "ANA", 2);
    four.setPlayer(Place::Partner, "BETO", 3);
    four.setPlayer(Place::Left, "CAIO", 4);
    // A card number is the rank plus 13 times the suit: 3 is 3 + 13 * 0, "três de paus", and 17 is
    // 4 + 13 * 1, "quatro de ouros". The last argument lays the card face down, so 44 must be read
    // as "virada" without giving its face away.
    four.play(Place::Own, 3, false);
    four.play(Place::Right, 17, false);
    four.play(Place::Left, 44, true);
    for (Place p : {Place::Right, Place::Left, Place::Partner}) four.setCardsInHand(p, 2);
    four.setTurn(Place::Partner);
    four.setScores(3, 5);

    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Own).played),
              "Carta jogada por você: três de paus"_w);
    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Right).played),
              "Carta jogada por ANA: quatro de ouros");
    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Left).played), "Carta jogada por CAIO: virada");
    // The turn was given to Partner, so that plate adds "na vez" while ANA's stays a bare name.
    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Partner).plate), "BETO, na vez");
    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Right).plate), "ANA");
    // The hand array counts from 0 but the spoken number from 1: hand[0] is "Carta 1".
    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Right).hand[0]), "Carta 1 de ANA");
    EXPECT_EQ(nameOf(t.table, *four.seat(Place::Partner).hand[1]), "Carta 2 de BETO");
    EXPECT_EQ(nameOf(t.table, *four.scores), "Placar: Nós 3, Eles 5"_w);
    // Each seat's name is its plate's: the label itself is left out, as the photo is.
    EXPECT_EQ(ui::tableAccessInfo(v, *four.seat(Place::Left).name).role, ui::AccessRole::Hidden);
    // The points are already spoken by the scores control, so their own label would only repeat
    // them.
    EXPECT_EQ(ui::tableAccessInfo(v, *four.usPoints).role, ui::AccessRole::Hidden);
}

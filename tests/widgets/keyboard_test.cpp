// SPDX-License-Identifier: GPL-3.0-or-later
// The table window by keyboard and for screen readers, under the offscreen platform: a practice
// hand against the real computer played with key events alone, the ring round what has the keys,
// the accessibility tree the window gives, and the news spoken through its notification.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "driver/practice.h"
#include "ui/lettering/qt_text.h"
#include "ui/widgets/widget_dialogs.h"
#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// A key as the window gets it: at the widget that has the focus.
void press(WindowFixture& f, Qt::Key key, int* count = nullptr) {
    QWidget* at = QApplication::focusWidget();
    QTest::keyClick(at ? at : &f.window, key);
    if (count) ++*count;
}

int points(const ui::LcdView& lcd) {
    int p = 0;
    for (char ch : lcd.text())
        if (ch >= '0' && ch <= '9') p = p * 10 + (ch - '0');
    return p;
}

// Walks the tree the window gives a screen reader, as AT-SPI reads it: down by child(), checking
// that every child names its parent back.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) {
            ADD_FAILURE() << "no child " << i;
            continue;
        }
        EXPECT_EQ(child->parent()->object(), node->object())
            << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(node->indexOfChild(child), i);
        walk(child, visit);
    }
}

}  // namespace

TEST(Keyboard, APracticeHandIsPlayedByKeysAlone) {
    WindowFixture f;
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    ui::TableView& v = f.view();
    bot::PracticeOpponent opponent(QUIRANDA_BOT_PROGRAM, 0);
    ASSERT_TRUE(bot::startPractice(f.t.table, opponent, ""));
    ASSERT_TRUE(pumpUntil([&] { return v.deck[20].armed() == rules::ActionKind::Cut; }, 10000));

    // The chat line has the keys: Escape hands them to the table, the arrows choose where to cut.
    int keys = 0;
    ASSERT_EQ(QApplication::focusWidget(), f.widget("Edit1"));
    press(f, Qt::Key_Escape, &keys);
    for (int i = 0; i < 5; ++i) press(f, Qt::Key_Right, &keys);
    EXPECT_EQ(QApplication::focusWidget(), f.widget("PlayingCard5"));
    press(f, Qt::Key_Return, &keys);
    ASSERT_TRUE(pumpUntil([&] { return v.Sua1.visible() && v.Sua2.visible(); }, 10000));

    // Each time a card of the hand may be played (the turn has come: it takes a click), the
    // first that may goes by its number.
    const auto playable = [](const ui::CardView& c) {
        return c.visible() && c.enabled() && c.armed().has_value();
    };
    const auto handOver = [&] { return points(v.PMT) + points(v.PST) > 0; };
    while (!handOver()) {
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (handOver()) return true;
                for (ui::CardView* c : v.ownHand())
                    if (playable(*c)) return true;
                return false;
            },
            10000));
        const auto hand = v.ownHand();
        for (int i = 0; i < 3 && !handOver(); ++i) {
            ui::CardView& c = *hand[static_cast<std::size_t>(i)];
            if (!playable(c)) continue;
            press(f, static_cast<Qt::Key>(Qt::Key_1 + i), &keys);
            break;
        }
        ASSERT_LT(keys, 40);
    }
    EXPECT_TRUE(handOver());
    // Nothing went into the chat line on the way.
    EXPECT_EQ(v.Edit1.text(), "");
    f.t.table.DesconectarClick();
    EXPECT_TRUE(opponent.process().waitForFinished(5000));
}

TEST(Keyboard, WhatHasTheKeysIsRingedAndAClickOnTheTableTakesThemFromTheChatLine) {
    WindowFixture f;
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    ui::TableView& v = f.view();
    v.Sua1.setVisible(true);
    v.Sua1.setShow(ui::ShowMode::Face);
    v.Sua1.setEnabled(true);
    QWidget* card = f.widget("Sua1");
    const QColor before = card->grab().toImage().pixelColor(2, card->height() / 2);

    press(f, Qt::Key_Escape);
    press(f, Qt::Key_Right);
    ASSERT_EQ(v.activeControl(), &v.Sua1);
    const QImage ringed = card->grab().toImage();
    EXPECT_NE(ringed.pixelColor(2, card->height() / 2), before);
    EXPECT_EQ(ringed.pixelColor(2, card->height() / 2), QColor(255, 220, 0));

    // Back to the chat line by typing; a click on the felt hands the keys to the table again.
    press(f, Qt::Key_O);
    press(f, Qt::Key_I);
    EXPECT_EQ(v.Edit1.text(), "oi");
    EXPECT_EQ(v.activeControl(), &v.Edit1);
    QTest::mouseClick(f.widget("PAPEL"), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(v.activeControl(), &v.PAPEL);
    EXPECT_EQ(QApplication::focusWidget(), f.widget("PAPEL"));
    f.t.table.PlacarTimer();
    EXPECT_EQ(v.activeControl(), &v.PAPEL);
}

namespace {

// The names the window's tree gives, failing on any control that acts without a name and on any
// decoration in the tree.
std::set<QString> namesInTheTree(WindowFixture& f) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&f.window);
    EXPECT_NE(root, nullptr);
    std::set<QString> names;
    if (!root) return names;
    const std::set<QAccessible::Role> acting = {
        QAccessible::Button,   QAccessible::CheckBox,    QAccessible::EditableText,
        QAccessible::MenuItem, QAccessible::ScrollBar,   QAccessible::SpinBox,
        QAccessible::ComboBox, QAccessible::RadioButton, QAccessible::PageTab};
    walk(root, [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        const QString object = node->object()->objectName();
        names.insert(name);
        if (acting.count(node->role()) && name.isEmpty() && !node->state().invisible)
            ADD_FAILURE() << "unnamed " << object.toStdString();
        if (object.startsWith("Image") || object == "ADVImage" || object.endsWith("Photo"))
            ADD_FAILURE() << "decoration in the tree: " << object.toStdString();
    });
    return names;
}

void expectNames(const std::set<QString>& names, std::initializer_list<const char*> expected) {
    for (const char* e : expected)
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) {
            return n.startsWith(QString::fromUtf8(e));
        })) << e;
}

}  // namespace

TEST(Keyboard, TheTreeNamesEveryControlThatActsAndLeavesTheDecorationsOut) {
    WindowFixture f;
    ui::TableView& v = f.view();
    for (ui::CardView* c : v.ownHand()) {
        c->setVisible(true);
        c->setShow(ui::ShowMode::Face);
        c->setArmed(rules::ActionKind::Play);
    }
    v.S1.setVisible(true);
    v.S1.setShow(ui::ShowMode::Face);
    v.Label3.setCaption("MAQUINA");
    expectNames(
        namesInTheTree(f),
        {"Sua carta 1: ", "Carta jogada por MAQUINA: ", "Placar: você 0, MAQUINA 0", "Pedir truco",
         "Correr", "Conversa: escreva e tecle Enter", "Registro da partida e da conversa"});

    // The table laid out for four: the seats by who sits there, the teams' points.
    using ui::Place;
    v.four.show(true);
    v.four.setPlayer(Place::Right, "ANA", 2);
    v.four.play(Place::Right, 17, false);
    v.four.setCardsInHand(Place::Right, 2);
    v.four.setScores(3, 5);
    QApplication::processEvents();
    expectNames(namesInTheTree(f), {"Carta jogada por ANA: quatro de ouros", "ANA",
                                    "Carta 1 de ANA", "Placar: Nós 3, Eles 5", "Sua carta 1: "});
}

TEST(Keyboard, TheNewsAreSpokenThroughANotificationShownAnew) {
    WindowFixture f;
    ui::TableView& v = f.view();
    v.Label3.setCaption("MAQUINA");
    QWidget* announcer = f.window.access().announcer();
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);

    // Each news that speaks shows the notification anew, which the AT-SPI bridge tells as its
    // showing state (the screen reader script under Xvfb hears it).
    struct ShowCount : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            shown += e->type() == QEvent::Show;
            return false;
        }
    } count;
    announcer->installEventFilter(&count);
    v.news.tell({ui::News::Call, {}, false, "TRUCO!", {}});
    EXPECT_EQ(f.window.access().lastSaid(), "MAQUINA diz: TRUCO!");
    v.news.tell({ui::News::HandResult, {}, false, "MAQUINA fez 1 ponto", {}});
    v.news.tell({ui::News::CardPlayed, {}, true, {}, {}});
    EXPECT_EQ(f.window.access().lastSaid(), "MAQUINA fez 1 ponto");
    EXPECT_EQ(count.shown, 2);
    // The status line speaks when it asks the player to act, not while the idle lights run.
    v.Display.setCaption("SUA VEZ...");
    EXPECT_EQ(f.window.access().lastSaid(), "SUA VEZ...");
    v.Display.setCaption("QUIRANDA!!! QUIRANDA!!! QUIRANDA!!!");
    v.Display.setCaption("Esperando MAQUINA, Jogar...");
    EXPECT_EQ(f.window.access().lastSaid(), "SUA VEZ...");
    EXPECT_EQ(count.shown, 3);
    EXPECT_EQ(said->text(QAccessible::Name), "SUA VEZ...");
    EXPECT_TRUE(announcer->isVisible());
}

TEST(Keyboard, TheQuestionsOfTheHandAreAnsweredByKeys) {
    WindowFixture f;
    widgets::WidgetDialogs dialogs(&f.window);
    // The hand of eleven: its buttons take the focus, Tab moves it and Space presses.
    ui::ElevenDialog eleven;
    onNextModal([](QWidget* w) {
        w->activateWindow();
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->objectName(), "Sim");
        QTest::keyClick(first, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "Nao");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    eleven.Accepted = true;
    dialogs.showModal(eleven);
    EXPECT_FALSE(eleven.Accepted);
    EXPECT_FALSE(eleven.isOpen());
    onNextModal([](QWidget* w) {
        w->activateWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    dialogs.showModal(eleven);
    EXPECT_TRUE(eleven.Accepted);

    // The answer to truco by the access letters of its buttons.
    ui::AnswerDialog truco(0, f.view().TrucoButton);
    onNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_S, Qt::AltModifier); });
    dialogs.showModal(truco);
    EXPECT_EQ(truco.answer, "SIM");
}

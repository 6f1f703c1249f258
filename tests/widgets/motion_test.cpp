// SPDX-License-Identifier: GPL-3.0-or-later
// The moving cards and the sounds of the real table window under the offscreen platform: a
// motion ends where the step left the table, a new step ends the one running, nothing runs at
// rest, and the toggles of both are kept in the settings file. A computer without a sound
// output plays nothing and says nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <cstdlib>

#include "settings/temp_folder.h"
#include "support/test_table.h"
#include "table/test_access.h"
#include "ui/widgets/table_window.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Where the window puts a control at rest: its place in the model at the window's zoom.
int zoomPercent = 100;
QRect modelRect(const ui::Control& c) {
    const auto at = [](int v) { return (v * zoomPercent + 50) / 100; };
    return QRect(at(c.left()), at(c.top()), at(c.left() + c.width()) - at(c.left()),
                 at(c.top() + c.height()) - at(c.top()));
}

// Two tables in a match, the server's in a real window whose motions the test steps itself.
struct WatchedHand {
    TablePair pair;
    Table& server = pair.server.table;
    Table& client = pair.client.table;
    widgets::TableWindow window{server};
    std::vector<ui::News> told;
    QObjectList stacking;  // the widgets over the table, bottom first, before anything moved

    explicit WatchedHand(int zoom = 100) {
        zoomPercent = zoom;
        server.setZoom(zoom, false);
        window.show();
        QApplication::processEvents();
        window.motion().holdClock(true);
        server.view.news.listen([this](const ui::TableNews& n) { told.push_back(n.what); });
        stacking = table()->children();
    }
    widgets::CardMotion& motion() { return window.motion(); }
    QWidget* table() { return window.renderer().widget(server.view.PAPEL); }
    QWidget* w(const ui::Control& c) { return window.renderer().widget(c); }
    bool toldOf(ui::News what) { return std::find(told.begin(), told.end(), what) != told.end(); }

    // The client player cuts; the server player leads.
    void deal() {
        server.view.Placar.setEnabled(true);
        TableTestAccess::deal(server).clientCuts = false;
        server.StartHand();
        ASSERT_TRUE(
            pumpUntil([&] { return client.view.deck[7].armed() == rules::ActionKind::Cut; }));
        client.view.deck[7].clickCard();
        ASSERT_TRUE(pumpUntil([&] { return server.view.Sua1.enabled(); }));
    }

    // Every card's widget lies where the model has it, shown as the model shows it, in the
    // stacking order of the design.
    void expectAtRest() {
        ui::TableView& v = server.view;
        std::vector<ui::CardView*> cards = {&v.Sua1,   &v.Sua2, &v.Sua3, &v.Minha1, &v.Minha2,
                                            &v.Minha3, &v.M1,   &v.M2,   &v.M3,     &v.S1,
                                            &v.S2,     &v.S3,   &v.Cart};
        for (int i = 1; i <= ui::DeckCards::size(); ++i) cards.push_back(&v.deck[i]);
        for (ui::CardView* c : cards) {
            EXPECT_EQ(w(*c)->geometry(), modelRect(*c)) << c->name();
            EXPECT_EQ(!w(*c)->isHidden(), c->visible()) << c->name();
        }
        EXPECT_EQ(table()->children(), stacking);
        EXPECT_FALSE(motion().running());
        EXPECT_FALSE(motion().timerActive());
    }
};

}  // namespace

TEST(Motion, EachMotionEndsWhereItsStepLeftTheTableAndANewStepEndsTheOneRunning) {
    WatchedHand h;
    ui::TableView& v = h.server.view;
    h.deal();
    ASSERT_TRUE(h.toldOf(ui::News::Deal));
    ASSERT_TRUE(h.motion().running());
    // On the way: the first card dealt has left the pile, the last has not yet, and the card
    // under the cut is lifted off the pile.
    h.motion().seek(60);
    EXPECT_NE(h.w(v.Minha3)->geometry(), modelRect(v.Minha3));
    EXPECT_NE(h.w(v.Minha3)->geometry().topLeft(), QPoint(39, 10));
    EXPECT_EQ(h.w(v.Sua3)->geometry().topLeft(), QPoint(39, 10));
    int vira = 1;
    while (vira < ui::DeckCards::size() && v.deck[vira].show() != ui::ShowMode::Face) ++vira;
    EXPECT_GT(h.w(v.deck[vira])->width(), ui::kCardWidth);
    // The lifted card is drawn larger, not its usual size in a corner of a larger widget.
    QWidget* lifted = h.w(v.deck[vira]);
    QImage drawn(lifted->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::magenta);
    lifted->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_NE(drawn.pixelColor(lifted->width() - 3, lifted->height() / 2), QColor(Qt::magenta));

    // A card played in the middle of the deal: every dealt card is in its place at once, and
    // the card played starts from the hand it left.
    v.Sua1.clickCard();
    ASSERT_TRUE(h.motion().running());
    for (const ui::CardView* c : {&v.Sua2, &v.Sua3, &v.Minha1, &v.Minha2, &v.Minha3, &v.deck[vira]})
        EXPECT_EQ(h.w(*c)->geometry(), modelRect(*c)) << c->name();
    EXPECT_EQ(h.w(v.S1)->geometry(), modelRect(v.Sua1));
    // The other player's card comes while this one still slides: it ends in its slot.
    h.told.clear();
    ASSERT_TRUE(pumpUntil([&] { return h.client.view.Sua2.enabled(); }));
    h.client.view.Sua2.clickCard();
    ASSERT_TRUE(pumpUntil([&] { return h.toldOf(ui::News::TrickTaken); }));
    EXPECT_TRUE(h.toldOf(ui::News::CardPlayed));
    EXPECT_EQ(h.w(v.S1)->geometry().topLeft(), QPoint(336, 131)) << "left behind";

    // The trick is taken off the table: the model hides its cards, the window shows them going
    // toward their taker, and hides them once there.
    ASSERT_FALSE(v.M1.visible());
    ASSERT_TRUE(h.motion().running());
    h.motion().seek(125);
    EXPECT_FALSE(h.w(v.M1)->isHidden());
    EXPECT_NE(h.w(v.M1)->geometry(), modelRect(v.M1));
    h.motion().seek(10000);
    h.expectAtRest();
}

TEST(Motion, AtAZoomTheCardsMoveOnTheZoomedTableAndComeToRestOnTheirZoomedPlaces) {
    WatchedHand h(200);
    ui::TableView& v = h.server.view;
    h.deal();
    ASSERT_TRUE(h.motion().running());
    // The card not yet dealt waits on the pile, at twice the pile's place.
    h.motion().seek(60);
    EXPECT_EQ(h.w(v.Sua3)->geometry().topLeft(), QPoint(78, 20));
    int vira = 1;
    while (vira < ui::DeckCards::size() && v.deck[vira].show() != ui::ShowMode::Face) ++vira;
    EXPECT_GT(h.w(v.deck[vira])->width(), 2 * ui::kCardWidth);
    h.motion().seek(10000);
    h.expectAtRest();
    zoomPercent = 100;
}

TEST(Motion, ANewStepEndsTheRunningMotionThoughItMovesOtherCards) {
    WatchedHand h;
    ui::TableView& v = h.server.view;
    v.S1.setVisible(true);
    v.M1.setVisible(true);
    const auto played = [&](ui::CardView& c, const ui::CardView& from) {
        v.news.tell({ui::News::CardPlayed, {{&c, ui::rectOf(from), ui::rectOf(c), false, false}}});
    };
    played(v.S1, v.Sua2);
    EXPECT_EQ(h.w(v.S1)->geometry(), modelRect(v.Sua2));
    played(v.M1, v.Minha2);
    EXPECT_EQ(h.w(v.S1)->geometry(), modelRect(v.S1));
    EXPECT_EQ(h.w(v.M1)->geometry(), modelRect(v.Minha2));
    // A call moves nothing, but it is a step too.
    v.news.tell({ui::News::Truco, {}});
    h.expectAtRest();
}

TEST(Motion, NothingRunsAtRestAndTheToggleStopsTheCards) {
    WatchedHand h;
    h.motion().holdClock(false);
    h.deal();
    ASSERT_TRUE(pumpUntil([&] { return !h.motion().running(); }));
    h.expectAtRest();
    const long frames = h.motion().framesDrawn();
    EXPECT_GT(frames, 0);
    pumpFor(100);
    EXPECT_EQ(h.motion().framesDrawn(), frames);

    // Turned off in the menu: a card played goes straight to its slot.
    h.window.renderer().action(h.server.view.Animacoes1)->trigger();
    EXPECT_FALSE(h.server.view.Animacoes1.down());
    h.server.view.Sua1.clickCard();
    EXPECT_TRUE(h.toldOf(ui::News::CardPlayed));
    h.expectAtRest();
}

TEST(Sound, TheTogglesAreKeptInTheirOwnSectionAndTheMenuShowsThem) {
    TempFolder folder;
    const std::string path = folder.file("quiranda.INI");
    const std::string original = "[Option]\r\nCarta=3\r\nTempo=250\r\n";
    writeBytes(path, original);
    {
        TestTable t{"ANA"};
        t.table.useSettingsFile(path);
        t.table.FormCreate();
        widgets::TableWindow window(t.table);
        QAction* sound = window.renderer().action(t.table.view.Som1);
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->isCheckable());
        EXPECT_TRUE(sound->isChecked());
        // Between "Novo" and the line above "Sair", with "Animações" and "Idioma".
        const QList<QAction*> items =
            window.renderer().action(t.table.view.Jogo1)->menu()->actions();
        EXPECT_EQ(items.indexOf(sound), 1);
        EXPECT_EQ(items.indexOf(window.renderer().action(t.table.view.N2)), 4);

        t.table.view.news.tell({ui::News::Shuffle, {}});
        EXPECT_EQ(window.sounds().asked(), 1);
        sound->trigger();
        EXPECT_FALSE(t.table.view.Som1.down());
        EXPECT_FALSE(sound->isChecked());
        t.table.view.news.tell({ui::News::Shuffle, {}});
        EXPECT_EQ(window.sounds().asked(), 1) << "played while off";
    }
    const std::string stored = readBytes(path);
    EXPECT_EQ(stored.substr(0, original.size()), original);
    EXPECT_NE(stored.find("[Efeitos]"), std::string::npos);
    EXPECT_NE(stored.find("Som=0"), std::string::npos);

    TestTable again{"ANA"};
    again.table.useSettingsFile(path);
    again.table.FormCreate();
    EXPECT_FALSE(again.table.view.Som1.down());
    EXPECT_TRUE(again.table.view.Animacoes1.down());
    widgets::TableWindow window(again.table);
    EXPECT_FALSE(window.renderer().action(again.table.view.Som1)->isChecked());
}

namespace {

std::vector<QString> messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    messages.push_back(text);
}

// Sets an environment variable for the scope, and puts the old value back after.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    const char* name;
    std::optional<std::string> before;
};

}  // namespace

TEST(Sound, WithoutASoundOutputNothingPlaysAndNothingIsSaid) {
    TempFolder runtime;
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", runtime.path().c_str());
    // No sound server at all, and one named that is not there.
    for (const char* server : {static_cast<const char*>(nullptr), "unix:/nonexistent/pulse"}) {
        SCOPED_TRACE(server ? server : "none");
        ScopedEnv pulse("PULSE_SERVER", server);
        ui::NewsFeed feed;
        widgets::SoundPlayer player(feed, [] { return true; }, {QUIRANDA_SOUND_MODULE});
        messages.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepMessage);
        for (ui::News n : {ui::News::Shuffle, ui::News::CardPlayed, ui::News::Deal})
            feed.tell({n, {}});
        qInstallMessageHandler(before);
        EXPECT_EQ(player.asked(), 2);  // the deal makes no sound of its own
        EXPECT_FALSE(player.hasOutput());
        // Looked for only where a sound server is named.
        EXPECT_EQ(player.moduleLoaded(), server != nullptr);
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    }
}

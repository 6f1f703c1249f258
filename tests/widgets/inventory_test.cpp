// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the table window under its design name, at its design place and in its
// design state, in the model and on screen alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <string>

#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

// Each control of the model that the window draws has its widget, at the model's place (inside
// its parent, at 100 %), shown and enabled as the model says. The places themselves are the
// model's to keep; walking its controls catches a control the window forgot or put elsewhere.
TEST(Inventory, EveryDrawnControlOfTheModelHasItsWidgetInItsPlaceAndState) {
    WindowFixture f;
    int drawn = 0;
    // A part of the table made only when shown, and what lies on it, waits for that.
    auto waitsToBeShown = [](const ui::Control* c) {
        for (; c; c = c->parent())
            if (c->madeWhenShown && !c->visible()) return true;
        return false;
    };
    for (const ui::Control* c : f.view().controls()) {
        if (c->kind() == ui::Kind::Timer || c->kind() == ui::Kind::MenuItem) continue;
        SCOPED_TRACE(c->name());
        if (waitsToBeShown(c)) {
            EXPECT_EQ(f.widget(c->name()), nullptr);
            continue;
        }
        QWidget* w = f.widget(c->name());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(c->left(), c->top(), c->width(), c->height()));
        EXPECT_EQ(w->isHidden(), !c->visible());
        EXPECT_EQ(w->isEnabled(), c->enabled());
        ++drawn;
    }
    // The design's table: the background, the 40 deck cards, the hands, the panels, the lamps.
    EXPECT_GT(drawn, 100);
    // At the start the player's cards and play buttons are off until the rules offer one.
    for (const char* off :
         {"Sua1", "Sua2", "Sua3", "Novob", "TrucoButton", "EscondeB", "CorreButton"})
        EXPECT_FALSE(f.view().find(off)->enabled()) << off;
}

TEST(Inventory, TheWindowHasItsCaptionAndTheDesignClientAreaAtItsSmallest) {
    WindowFixture f;
    EXPECT_EQ(f.window.windowTitle(), "QUIRANDA 4.2");
    QWidget* client = f.window.centralWidget();
    // The height is the table plus the strip below it: 387 for PAPEL and 27 for Panel6 make 414.
    EXPECT_EQ(client->size(), QSize(638, 414));
    EXPECT_EQ(client->minimumSize(), QSize(638, 414));
    EXPECT_TRUE(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(Inventory, CardsShowTheirDesignSidesAndTheChosenBack) {
    WindowFixture f;
    // The deck is indexed from 1. The widget is looked up by the card's own name, which spares
    // this loop the change of prefix after card 29.
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(f.view().deck[i].show(), ui::ShowMode::Back);
        EXPECT_EQ(f.view().deck[i].backIndex(), 1);
        EXPECT_EQ(f.widget(f.view().deck[i].name())->cursor().shape(), Qt::PointingHandCursor);
    }
    for (auto* c : {&f.view().Sua1, &f.view().Sua2, &f.view().Sua3})
        EXPECT_EQ(c->show(), ui::ShowMode::Face);
    EXPECT_EQ(f.view().Cart.show(), ui::ShowMode::Back);
    // The design order: the background, then the 40 deck cards, then the hands.
    const auto& order = f.view().controls();
    // With the background at index 0, deck card i sits at index i, so Card40 is at 40 and the
    // first hand card at 41. That one is Sua2, not Sua1.
    EXPECT_EQ(order[0]->name(), "PAPEL");
    EXPECT_EQ(order[1]->name(), "PlayingCard1");
    EXPECT_EQ(order[40]->name(), "Card40");
    EXPECT_EQ(order[41]->name(), "Sua2");
}

TEST(Inventory, TextsFontsAndColoursOfTheDesign) {
    WindowFixture f;
    auto& v = f.view();
    EXPECT_EQ(v.Display.caption(), "--------------- Bem Vindo ---------------");
    EXPECT_EQ(v.Display.color, ui::rgb(0, 0, 111));
    EXPECT_EQ(v.Display.font.pixelSize, 21);
    EXPECT_EQ(v.Label4.caption(), "IP: 127.0.0.1");
    EXPECT_EQ(v.Label4.fontColor(), ui::rgb(255, 255, 0));
    EXPECT_EQ(v.Label9.caption(), "Local");
    EXPECT_EQ(v.ArtLabel1.caption(), "QUIRANDA");
    EXPECT_EQ(v.Vitoria.caption(), "Vitoria");
    EXPECT_EQ(v.TrucoButton.caption(), "&Truco");
    EXPECT_EQ(v.TrucoButton.fontColor(), ui::rgb(255, 255, 0));
    EXPECT_EQ(v.ToolbarButton974.caption(), "Mensagens");
    for (ui::Control* lamp : v.trucoLamps()) {
        EXPECT_EQ(lamp->fontColor(), ui::rgb(150, 150, 75));
        EXPECT_EQ(lamp->font.pixelSize, 13);
        EXPECT_TRUE(lamp->font.bold);
    }
    // The text has four characters for five cells, so the cell count is checked apart from it.
    for (ui::LcdView* lcd : {&v.PMT, &v.PST}) {
        EXPECT_EQ(lcd->text(), " 0 0");
        EXPECT_EQ(lcd->cells, 5);
        EXPECT_EQ(lcd->color, ui::rgb(64, 0, 64));
        EXPECT_EQ(lcd->litColor(), ui::rgb(0, 128, 255));
        EXPECT_EQ(lcd->unlitColor, ui::rgb(0, 0, 160));
    }
    const char* rows[] = {"Label10", "1", "Label11", "2", "Label12", "3", "Label13", "=",
                          "Label25", "1", "Label26", "2", "Label27", "3", "Label28", "="};
    // The array alternates label name and caption, hence the step of 2: i = 6 reads Label13 and
    // expects "=".
    for (int i = 0; i < 16; i += 2) EXPECT_EQ(v[rows[i]].caption(), rows[i + 1]);
    EXPECT_TRUE(v.Luzes.enabled());
    // The joined condition is false only when all three are off; a single enabled one fails the
    // check.
    EXPECT_FALSE(v.Placar.enabled() || v.PiscaLuz.enabled() || v.Em.enabled());
    EXPECT_EQ(v.activeControl(), &v.Edit1);
}

TEST(Inventory, ToolbarTooltipsKeepTheirLines) {
    WindowFixture f;
    // The space before each line break is part of the expected text, and the comparison is exact.
    EXPECT_EQ(f.widget("Novob")->toolTip(),
              "Novo Jogo, estabelece um Novo Jogo, sem \nque você precise desconectar ");
    EXPECT_EQ(f.widget("ToolbarButton974")->toolTip(),
              "Altera as mensagens que serão exibidas a \nvocê quando o adversário trucar e "
              "altera \ntambém as mensagens padrões que aparecem \ndo chat.");
    EXPECT_EQ(f.widget("Label2")->toolTip(),
              "Se você estiver conectado e esse é seu \njogador então de dois cliques se você "
              "deseja \ntrocar a FOTO ou o NOME.");
    EXPECT_EQ(f.widget("ToolbarButton971")->toolTip(), "Sair do QUIRANDA");
}

TEST(Inventory, MainMenuCaptionsShortcutsAndStates) {
    WindowFixture f;
    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
        bool enabled;
    };
    const Item items[] = {
        {"Jogo1", "&Jogo", "", true},
        {"Novo1", "Novo", "F2", false},
        {"Sair1", "Sair", "Alt+F4", true},
        {"Conexo1", "&Conexão", "", true},
        {"Servidor", "&Servidor", "", true},
        {"Cliente", "&Cliente", "", true},
        {"Desconectar", "&Desconectar", "", false},
        {"Praticar1", "&Praticar", "", true},
        {"Nivel0", "Fácil", "", true},
        {"Nivel1", "Médio", "", true},
        {"Nivel2", "Difícil", "", true},
        {"Opes1", "&Opções", "", true},
        {"Zoom1", "&Zoom", "", true},
        {"ZoomIn", "Ampliar", "Ctrl++", true},
        {"ZoomOut", "Reduzir", "Ctrl+-", true},
        {"ZoomNormal", "Tamanho normal", "Ctrl+0", true},
        {"Zoom100", "100%", "", true},
        {"Zoom300", "300%", "", true},
        {"Ajuda1", "&Ajuda", "", true},
        {"ComoseJoga1", "Info e Como se Joga...", "", true},
        {"Sobre1", "Sobre...", "", true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = f.window.renderer().action(f.view()[item.name]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(item.text));
        EXPECT_EQ(a->shortcut().toString(), item.shortcut);
        EXPECT_EQ(a->isEnabled(), item.enabled);
    }
    EXPECT_TRUE(f.window.renderer().action(f.view().N1)->isSeparator());
    EXPECT_TRUE(f.window.renderer().action(f.view().N2)->isSeparator());
    EXPECT_TRUE(f.window.renderer().action(f.view().N3)->isSeparator());
    // Six entries on the bar, Praticar before Opções, which is a command of its own; the
    // strongest level is ticked until another is chosen.
    const QList<QAction*> bar = f.window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    EXPECT_EQ(bar[2]->objectName(), "Praticar1");
    EXPECT_EQ(bar[3]->objectName(), "Opes1");
    EXPECT_TRUE(f.window.renderer().action(f.view()["Nivel2"])->isChecked());
    EXPECT_FALSE(f.window.renderer().action(f.view()["Nivel0"])->isChecked());
    EXPECT_EQ(f.window.renderer().action(f.view().Opes1)->menu(), nullptr);
}

TEST(Fonts, DesignFamiliesMapToMetricCompatibleFaces) {
    const QFont arial = widgets::qtFont({"Arial", 11, true, false});
    // Qt returns -1 here for a font sized in points, so this also proves that the size was set in
    // pixels.
    EXPECT_EQ(arial.pixelSize(), 11);
    EXPECT_TRUE(arial.bold());
    // With Debian's fonts installed the stand-ins are the Liberation and URW faces; without them
    // a face of the same kind keeps the layout.
    for (const char* family : {"Arial", "Times New Roman", "Bookman Old Style"})
        EXPECT_FALSE(QFont::substitutes(family).isEmpty()) << family;
}

TEST(Inventory, TooltipsShowInTheHintWindow) {
    WindowFixture f;
    QWidget* button = f.widget("Listen");
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    // sendEvent() delivers before it returns, so the hint has to be up by the time the search
    // below runs, with no event loop in between.
    QApplication::sendEvent(button, &help);
    QWidget* hint = nullptr;
    // The hint is a window of its own, not a child of the button, so it is found among the
    // top-level widgets by object name. The visibility test passes over one that exists but is
    // hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "KrHint1" && w->isVisible()) hint = w;
    ASSERT_NE(hint, nullptr);
    // Two lines of text and the 9-pixel shadow; the window is the hint and its shadow, without
    // the see-through corners a desktop without compositing would show black.
    EXPECT_GT(hint->height(), 2 * QFontMetrics(hint->font()).height() + 9);
    // The mask must hold the top left and bottom right corners and leave out the other two, the
    // outline of a rectangle with its shadow shifted down and to the right. The last pixel is at
    // width - 1 and height - 1.
    EXPECT_TRUE(hint->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(hint->mask().contains(QPoint(hint->width() - 1, hint->height() - 1)));
    EXPECT_FALSE(hint->mask().contains(QPoint(hint->width() - 1, 0)));
    EXPECT_FALSE(hint->mask().contains(QPoint(0, hint->height() - 1)));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // The pointer is read again after the press, so the press must hide the hint at once without
    // destroying it on the spot.
    EXPECT_FALSE(hint->isVisible());
}

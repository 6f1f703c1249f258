// Every control of the table window under its design name, at its design place and in its
// design state, in the model and on screen alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <optional>
#include <string>

#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

struct Placed {
    std::string name;
    std::optional<int> left, top;
    int width, height;
    bool visible = true;
    bool enabled = true;
};

std::vector<Placed> designInventory() {
    std::vector<Placed> v = {
        {"PAPEL", 0, 0, 638, 387},
        {"Panel6", 0, 387, 638, 27},
        {"Display", 0, 0, 638, 27},
        // The player's cards are off until the rules offer one.
        {"Sua1", 199, 258, 71, 96, false, false},
        {"Sua2", 283, 258, 71, 96, false, false},
        {"Sua3", 370, 258, 71, 96, false, false},
        {"Minha1", 194, 7, 71, 96, false},
        {"Minha2", 279, 7, 71, 96, false},
        {"Minha3", 366, 7, 71, 96, false},
        {"M1", 232, 131, 71, 96, false},
        {"M2", 232, 131, 71, 96, false},
        {"M3", 232, 131, 71, 96, false},
        {"S1", 336, 131, 71, 96, false},
        {"S2", 336, 131, 71, 96, false},
        {"S3", 336, 131, 71, 96, false},
        {"Cart", 68, 10, 71, 96, false},
        {"Panel2", 0, 186, 107, 201},
        {"Panel4", 533, 186, 107, 201},
        {"ADVImage", {}, {}, 80, 85},
        {"Image25", {}, {}, 80, 84},
        {"PMT", {}, {}, 74, 32},
        {"PST", {}, {}, 74, 32},
        {"TRUCOL", 112, 336, 48, 16},
        {"SEISL", 112, 320, 40, 16},
        {"NOVEL", 112, 303, 44, 16},
        {"DOZEL", 112, 287, 44, 16},
        {"trucol2", 483, 336, 48, 16},
        {"seisl2", 498, 320, 40, 16},
        {"novel2", 494, 304, 44, 16},
        {"dozel2", 495, 288, 44, 16},
        {"Panel3", 107, 357, 426, 30},
        {"Novob", 2, {}, 28, 26, true, false},
        {"TrucoButton", 32, {}, 71, 26, true, false},
        {"EscondeB", 105, {}, 57, 26, true, false},
        {"CorreButton", 164, {}, 56, 26, true, false},
        {"Listen", 226, {}, 40, 26},
        {"Connect", 266, {}, 40, 26},
        {"CloseB", 306, {}, 40, 26, true, false},
        {"ToolbarButton972", 350, {}, 37, 26},
        {"ToolbarButton971", 387, {}, 37, 26},
        {"Wallpaper1", 448, 0, 191, 169},
        {"Edit1", {}, {}, 189, 22},
        {"ToolbarButton974", {}, {}, 64, 18},
        {"Label4", 2, 167, 150, 14},
        {"Label9", 2, 143, 73, 25},
        {"ArtLabel1", 537, 165, 100, 20},
        {"Shape1", 113, 362, 71, 96},
        {"Vitoria", 176, 224, 289, 113, false},
        {"Image38", 287, 161, 65, 65, false},
        {"Image39", 352, 192, 33, 33, false},
        {"Image40", 256, 192, 33, 33, false},
        {"Image41", 384, 192, 33, 33, false},
        {"Image42", 224, 192, 33, 33, false},
    };
    for (int i = 1; i <= 40; ++i)
        v.push_back({i <= 29 ? "PlayingCard" + std::to_string(i) : "Card" + std::to_string(i),
                     41 + 8 * (i - 1), 10, 71, 96});
    for (int n = 1; n <= 5; ++n)
        v.push_back({"mb" + std::to_string(n), {}, {}, 20, 18, true, false});
    for (int n = 1; n <= 12; ++n) {
        v.push_back({"Image" + std::to_string(n), {}, 178 - 16 * (n - 1), 17, 17});
        v.push_back({"Image" + std::to_string(12 + n), {}, 178 - 16 * (n - 1), 17, 17});
    }
    const char* lamps[] = {"IM0", "IM1", "IM2", "IM3", "Im4", "IM5"};
    for (int i = 0; i < 6; ++i) v.push_back({lamps[i], 64 + 24 * i, 40, 25, 25, false});
    return v;
}

}  // namespace

TEST(Inventory, EveryControlIsAtItsDesignPlaceInTheModelAndOnScreen) {
    WindowFixture f;
    for (const Placed& p : designInventory()) {
        SCOPED_TRACE(p.name);
        const ui::Control* c = f.view().find(p.name);
        ASSERT_NE(c, nullptr);
        QWidget* w = f.widget(p.name);
        ASSERT_NE(w, nullptr);
        if (p.left) {
            EXPECT_EQ(c->left(), *p.left);
        }
        if (p.top) {
            EXPECT_EQ(c->top(), *p.top);
        }
        EXPECT_EQ(c->width(), p.width);
        EXPECT_EQ(c->height(), p.height);
        EXPECT_EQ(c->visible(), p.visible);
        EXPECT_EQ(c->enabled(), p.enabled);
        EXPECT_EQ(w->geometry(), QRect(c->left(), c->top(), c->width(), c->height()));
        EXPECT_EQ(w->isHidden(), !p.visible);
        EXPECT_EQ(w->isEnabled(), p.enabled);
    }
}

TEST(Inventory, TheWindowHasItsCaptionAndTheDesignClientAreaAtItsSmallest) {
    WindowFixture f;
    EXPECT_EQ(f.window.windowTitle(), "QUIRANDA 4.2");
    QWidget* client = f.window.centralWidget();
    EXPECT_EQ(client->size(), QSize(638, 414));
    EXPECT_EQ(client->minimumSize(), QSize(638, 414));
    EXPECT_TRUE(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(Inventory, CardsShowTheirDesignSidesAndTheChosenBack) {
    WindowFixture f;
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
    for (ui::LcdView* lcd : {&v.PMT, &v.PST}) {
        EXPECT_EQ(lcd->text(), " 0 0");
        EXPECT_EQ(lcd->cells, 5);
        EXPECT_EQ(lcd->color, ui::rgb(64, 0, 64));
        EXPECT_EQ(lcd->litColor(), ui::rgb(0, 128, 255));
        EXPECT_EQ(lcd->unlitColor, ui::rgb(0, 0, 160));
    }
    const char* rows[] = {"Label10", "1", "Label11", "2", "Label12", "3", "Label13", "=",
                          "Label25", "1", "Label26", "2", "Label27", "3", "Label28", "="};
    for (int i = 0; i < 16; i += 2) EXPECT_EQ(v[rows[i]].caption(), rows[i + 1]);
    EXPECT_TRUE(v.Luzes.enabled());
    EXPECT_FALSE(v.Placar.enabled() || v.PiscaLuz.enabled() || v.Em.enabled());
    EXPECT_EQ(v.activeControl(), &v.Edit1);
}

TEST(Inventory, ToolbarTooltipsKeepTheirLines) {
    WindowFixture f;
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
    QApplication::sendEvent(button, &help);
    QWidget* hint = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "KrHint1" && w->isVisible()) hint = w;
    ASSERT_NE(hint, nullptr);
    // Two lines of text and the 9-pixel shadow; the window is the hint and its shadow, without
    // the see-through corners a desktop without compositing would show black.
    EXPECT_GT(hint->height(), 2 * QFontMetrics(hint->font()).height() + 9);
    EXPECT_TRUE(hint->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(hint->mask().contains(QPoint(hint->width() - 1, hint->height() - 1)));
    EXPECT_FALSE(hint->mask().contains(QPoint(hint->width() - 1, 0)));
    EXPECT_FALSE(hint->mask().contains(QPoint(0, hint->height() - 1)));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    EXPECT_FALSE(hint->isVisible());
}

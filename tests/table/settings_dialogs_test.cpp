// SPDX-License-Identifier: GPL-3.0-or-later
// The settings at the table: what a start reads from the file, and the three dialogs that change
// them, driven through scripted dialogs on real tables with a real file in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "rules/errors.h"
#include "settings/settings.h"
#include "settings/temp_folder.h"
#include "support/test_table.h"
#include "table/dialogs/background_dialog.h"
#include "table/dialogs/messages_dialog.h"
#include "table/dialogs/options_dialog.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

using Script = std::function<void(ui::Form&)>;

// The kit's tables start without a settings file; this restarts one the way the program starts
// with its file: FormCreate, FormShow, then the options dialog that lives from then on.
void startWith(TestTable& t, const std::string& path) {
    t.table.useSettingsFile(path);
    t.table.FormCreate();
    t.table.FormShow();
    t.table.createOptionsDialog();
}

void onOptions(TestTable& t, std::function<void(ui::TForm2&)> user) {
    t.dialogs.scripts["TForm2"].push_back(
        [user](ui::Form& f) { user(dynamic_cast<ui::TForm2&>(f)); });
}

void onChooser(TestTable& t, std::function<void(ui::TForm5&)> user) {
    t.dialogs.scripts["TForm5"].push_back(
        [user](ui::Form& f) { user(dynamic_cast<ui::TForm5&>(f)); });
}

void onEditor(TestTable& t, std::function<void(ui::TForm11&)> user) {
    t.dialogs.scripts["TForm11"].push_back(
        [user](ui::Form& f) { user(dynamic_cast<ui::TForm11&>(f)); });
}

int pauseFrames(const TestTable& t) {
    return static_cast<int>(std::count_if(
        t.sent.begin(), t.sent.end(), [](const std::string& f) { return f.rfind("T:", 0) == 0; }));
}

std::vector<ui::CardView*> everyCard(Table& t) {
    ui::TableView& v = t.view;
    std::vector<ui::CardView*> cards = {&v.Sua1, &v.Sua2, &v.Sua3, &v.Minha1, &v.Minha2, &v.Minha3,
                                        &v.M1,   &v.M2,   &v.M3,   &v.S1,     &v.S2,     &v.S3};
    for (int i = 1; i <= ui::DeckCards::size(); ++i) cards.push_back(&v.deck[i]);
    return cards;
}

ui::Picture background(int n) {
    return {ui::Picture::Kind::Background, n};
}

Settings readBack(const std::string& path) {
    return loadSettings(IniFile(path).values());
}

class SettingsDialogs : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string path = folder.file("quiranda.INI");
};

}  // namespace

TEST_F(SettingsDialogs, FirstStartWithoutAFileShowsTheDefaultsAndTheFirstOkCreatesIt) {
    TestTable t;
    startWith(t, path);
    Table& table = t.table;
    EXPECT_EQ(table.options().messageTexts[1], "TRUCO!!!");
    EXPECT_EQ(table.options().messageTexts[4], "DOZE!!!");
    EXPECT_EQ(table.options().messageTexts[5], "VITORIA!!!");
    for (int k = 6; k <= 10; ++k) EXPECT_EQ(table.options().messageTexts[k], "");
    EXPECT_EQ(table.options().backIndex, 1);
    EXPECT_EQ(table.options().backgroundIndex, 1);
    EXPECT_EQ(table.options().pauseTime, 100);
    for (ui::CardView* c : everyCard(table)) EXPECT_EQ(c->backIndex(), 1) << c->name();
    EXPECT_EQ(table.view.PAPEL.picture(), background(1));
    EXPECT_TRUE(t.dialogs.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(path));

    onOptions(t, [](ui::TForm2& d) {
        EXPECT_EQ(d.Scroll.position(), 1);
        EXPECT_EQ(d.SpinEdit2.position(), 100);
        // The pause says its unit and what it holds back, on the label and on the field.
        for (const ui::Control* c : {static_cast<const ui::Control*>(&d.Label2),
                                     static_cast<const ui::Control*>(&d.SpinEdit2)}) {
            ASSERT_FALSE(c->hint.empty()) << c->name();
            EXPECT_NE(c->hint.front().find("milissegundos"), std::string::npos) << c->name();
        }
        EXPECT_EQ(d.WFundo.picture(), background(1));
        d.ToolbarButton971.click();
        EXPECT_FALSE(d.isOpen());
    });
    table.view.Opes1.click();
    EXPECT_EQ(readBytes(path), "[Option]\nCarta=1\nTempo=100\n");
}

TEST_F(SettingsDialogs, HandWrittenWindowsFileIsShownAndKeptByteForByte) {
    // Windows-1252 with CRLF endings and names in any case, as a player edits it on Windows.
    const std::string file =
        "[OPTIONS]\r\n"
        "t=Truca, se \xe9s homem!\r\n"
        "M1=N\xe3o corre!\r\n"
        "[option]\r\n"
        "CARTA=7\r\n"
        "fundo=3\r\n"
        "Tempo=0x64\r\n";
    writeBytes(path, file);
    TestTable t;
    startWith(t, path);
    Table& table = t.table;
    EXPECT_EQ(table.options().messageTexts[1], "Truca, se \xe9s homem!");
    EXPECT_EQ(table.options().messageTexts[6], "N\xe3o corre!");
    EXPECT_EQ(cp1252::toUtf8(table.options().messageTexts[6]), "Não corre!");
    EXPECT_EQ(table.options().pauseTime, 100);
    EXPECT_EQ(table.options().backgroundIndex, 3);
    EXPECT_EQ(table.view.PAPEL.picture(), background(3));
    for (ui::CardView* c : everyCard(table)) EXPECT_EQ(c->backIndex(), 7) << c->name();

    // Every field of the editor opens with the stored text, so "Ok" changes nothing at all.
    onEditor(t, [](ui::TForm11& e) {
        EXPECT_EQ(e.Edit1.text(), "Truca, se \xe9s homem!");
        EXPECT_EQ(cp1252::toUtf8(e.Edit6.text()), "Não corre!");
        EXPECT_EQ(e.Edit2.text(), "SEIS!!!");
        e.ToolbarButton971.click();
    });
    table.view.ToolbarButton974.click();
    const std::string after = readBytes(path);
    EXPECT_NE(after.find("t=Truca, se \xe9s homem!\r\n"), std::string::npos);
    EXPECT_NE(after.find("M1=N\xe3o corre!\r\n"), std::string::npos);
    EXPECT_NE(after.find("CARTA=7\r\n"), std::string::npos);
    EXPECT_EQ(readBack(path).messageTexts[5], "N\xe3o corre!");

    onOptions(t, [](ui::TForm2& d) {
        EXPECT_EQ(d.Scroll.position(), 7);
        EXPECT_EQ(d.Card.backIndex(), 7);
        EXPECT_EQ(d.Card1.backIndex(), 7);
        EXPECT_EQ(d.SpinEdit2.position(), 100);
    });
    table.Opes1Click();
}

TEST_F(SettingsDialogs, AStartTakesEverythingFromOneReadOfTheFile) {
    writeBytes(path,
               "[options]\nT=Truca!\n[Option]\nCarta=4\nFundo=5\nTempo=300\n"
               "[Efeitos]\nSom=0\n[Janela]\nZoom=150\n");
    TestTable t;
    t.table.useSettingsFile(path);
    // Changed on disk while the window starts: the start goes on with what it read.
    writeBytes(path, "[options]\nT=Outro\n[Option]\nCarta=9\nFundo=2\nTempo=0\n");
    t.table.FormCreate();
    t.table.FormShow();
    t.table.createOptionsDialog();

    Table& table = t.table;
    EXPECT_EQ(table.startingSettings().windowZoom, 150);
    EXPECT_EQ(table.options().messageTexts[1], "Truca!");
    EXPECT_EQ(table.options().backIndex, 4);
    EXPECT_EQ(table.view.PAPEL.picture(), background(5));
    EXPECT_EQ(table.options().pauseTime, 300);
    EXPECT_FALSE(table.view.Som1.down());
    EXPECT_TRUE(table.view.Animacoes1.down());
    ASSERT_NE(table.optionsDialog(), nullptr);
    EXPECT_EQ(table.optionsDialog()->Scroll.position(), 4);
}

TEST_F(SettingsDialogs, EditorCutsLongTextsAndOnlyOkStores) {
    TestTable t;
    startWith(t, path);
    Table& table = t.table;
    const std::string typed(75, 'q');

    // "Padrão" puts back the five call texts only; "Fechar" keeps nothing.
    onEditor(t, [&](ui::TForm11& e) {
        e.Edit1.setText("Pede seis!");
        e.Edit6.setText("alguma coisa");
        e.ToolbarButton973.click();
        EXPECT_EQ(e.Edit1.text(), "TRUCO!!!");
        EXPECT_EQ(e.Edit6.text(), "alguma coisa");
        e.ToolbarButton974.click();
        EXPECT_FALSE(e.isOpen());
    });
    table.ToolbarButton974Click();
    EXPECT_EQ(table.options().messageTexts[6], "");
    EXPECT_FALSE(std::filesystem::exists(path));

    onEditor(t, [&](ui::TForm11& e) {
        e.Edit4.setText("Doze, valendo!");
        e.Edit8.setText(typed);
        e.ToolbarButton971.click();
        EXPECT_FALSE(e.isOpen());
        EXPECT_EQ(e.EditedTexts[8], typed.substr(0, 60));
    });
    table.ToolbarButton974Click();
    EXPECT_EQ(table.options().messageTexts[4], "Doze, valendo!");
    EXPECT_EQ(table.options().messageTexts[8], typed.substr(0, 60));

    // The next start reads what was stored.
    TestTable restarted;
    startWith(restarted, path);
    EXPECT_EQ(restarted.table.options().messageTexts[4], "Doze, valendo!");
    EXPECT_EQ(restarted.table.options().messageTexts[8], typed.substr(0, 60));
    EXPECT_EQ(restarted.table.options().messageTexts[1], "TRUCO!!!");
}

TEST_F(SettingsDialogs, ChooserWritesItsValueAndLeavesTheRestOfTheFile) {
    const std::string file =
        "; escrito a mao\n"
        "[Jogadores]\n"
        "Nome=ZECA\n"
        "\n"
        "[Option]\n"
        "Carta=2 ; o azul\n"
        "Fundo=5\n";
    writeBytes(path, file);
    TestTable t;
    startWith(t, path);
    onChooser(t, [](ui::TForm5& c) {
        EXPECT_EQ(c.Choice, 5);
        c.Image6.click();
        EXPECT_FALSE(c.isOpen());
    });
    t.table.view.PAPEL.dblClick();
    EXPECT_EQ(t.table.options().backgroundIndex, 6);
    EXPECT_EQ(t.table.view.PAPEL.picture(), background(6));
    EXPECT_EQ(t.table.view.Wallpaper1.picture(), background(6));
    std::string expected = file;
    expected.replace(expected.find("Fundo=5"), 7, "Fundo=6");
    EXPECT_EQ(readBytes(path), expected);

    // Closed with its close box, the chooser stores and re-applies the background in use.
    writeBytes(path, "[Option]\n");
    t.table.view.Wallpaper1.setPicture({});
    t.table.view.PAPEL.dblClick();
    EXPECT_EQ(readBytes(path), "[Option]\nFundo=6\n");
    EXPECT_EQ(t.table.view.Wallpaper1.picture(), background(6));
}

TEST_F(SettingsDialogs, ChooserFromTheOptionsUpdatesTheirPreview) {
    TestTable t;
    startWith(t, path);
    ui::TForm2& options = *t.table.optionsDialog();
    onChooser(t, [&](ui::TForm5& c) {
        EXPECT_TRUE(options.WFundo.down());
        c.image5.click();
    });
    onOptions(t, [](ui::TForm2& d) {
        d.WFundo.click();
        EXPECT_FALSE(d.WFundo.down());
        EXPECT_EQ(d.WFundo.picture(), background(5));
        EXPECT_TRUE(d.isOpen());
    });
    t.table.view.ToolbarButton972.click();
    EXPECT_EQ(t.table.view.PAPEL.picture(), background(5));
    EXPECT_EQ(readBack(path).backgroundIndex, 5);
}

TEST_F(SettingsDialogs, OptionsKeepTheScrollBarButResetThePauseAndOkAppliesToEveryCard) {
    TestTable t;
    startWith(t, path);
    Table& table = t.table;
    // Left with the close box: nothing stored or applied, but the dialog remembers the design.
    onOptions(t, [](ui::TForm2& d) {
        d.Scroll.setPosition(5);
        EXPECT_EQ(d.Card.backIndex(), 5);
        EXPECT_EQ(d.Card1.backIndex(), 5);
        d.SpinEdit2.setPosition(700);
    });
    table.Opes1Click();
    EXPECT_EQ(table.options().backIndex, 1);
    EXPECT_EQ(table.options().pauseTime, 100);
    EXPECT_FALSE(std::filesystem::exists(path));

    onOptions(t, [](ui::TForm2& d) {
        EXPECT_EQ(d.Scroll.position(), 5);
        EXPECT_EQ(d.SpinEdit2.position(), 100);
        // The field itself may hold more than the arrows reach; "Ok" keeps the pause in range.
        d.SpinEdit2.setPosition(1500);
        d.ToolbarButton971.click();
    });
    table.Opes1Click();
    EXPECT_EQ(table.options().backIndex, 5);
    EXPECT_EQ(table.options().pauseTime, 999);
    for (ui::CardView* c : everyCard(table)) EXPECT_EQ(c->backIndex(), 5) << c->name();
    EXPECT_EQ(table.view.Cart.backIndex(), 5);
    EXPECT_EQ(readBack(path).backIndex, 5);
    EXPECT_EQ(readBack(path).pauseTime, 999);
    EXPECT_EQ(pauseFrames(t), 0);  // not connected: the pause stays here
}

TEST_F(SettingsDialogs, UnwritableFileShowsTheErrorAndTheTableGoesOn) {
    // Run as root, permissions stop no write, so there the file's folder is a plain file;
    // otherwise the file itself is read-only.
    std::string unwritable = path;
    if (geteuid() == 0) {
        writeBytes(folder.file("blocker"), "");
        unwritable = folder.file("blocker/quiranda.INI");
    } else {
        writeBytes(path, "[Option]\nCarta=2\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    }
    const std::string error =
        std::string("Não foi possível gravar o arquivo de configurações "_w) + unwritable + ".";

    TestTable t;
    startWith(t, unwritable);
    Table& table = t.table;
    EXPECT_TRUE(t.dialogs.boxes.empty());
    const int backAtStart = table.options().backIndex;

    // A failed "Ok" applies nothing and leaves the options open; the close box still closes.
    onOptions(t, [&](ui::TForm2& d) {
        d.Scroll.setPosition(4);
        d.SpinEdit2.setPosition(300);
        d.ToolbarButton971.click();
        EXPECT_TRUE(d.isOpen());
    });
    table.view.Opes1.click();
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].caption, "QUIRANDA 4.1");
    EXPECT_EQ(t.dialogs.boxes[0].text, error);
    EXPECT_EQ(t.dialogs.boxes[0].icon, BoxIcon::Error);
    EXPECT_FALSE(table.optionsDialog()->isOpen());
    EXPECT_EQ(table.options().backIndex, backAtStart);
    EXPECT_EQ(table.options().pauseTime, 100);
    EXPECT_EQ(table.view.Sua1.backIndex(), backAtStart);

    // A failed editor "Ok" keeps the texts in use for this run and the editor open.
    onEditor(t, [](ui::TForm11& e) {
        e.Edit6.setText("Oi!");
        e.ToolbarButton971.click();
        EXPECT_TRUE(e.isOpen());
        e.ToolbarButton974.click();
        EXPECT_FALSE(e.isOpen());
    });
    table.view.ToolbarButton974.click();
    ASSERT_EQ(t.dialogs.boxes.size(), 2u);
    EXPECT_EQ(t.dialogs.boxes[1].text, error);
    EXPECT_EQ(table.options().messageTexts[6], "Oi!");

    // A failed chooser write still puts the chosen background on the table for this run.
    onChooser(t, [](ui::TForm5& c) { c.Image4.click(); });
    table.view.PAPEL.dblClick();
    ASSERT_EQ(t.dialogs.boxes.size(), 3u);
    EXPECT_EQ(t.dialogs.boxes[2].text, error);
    EXPECT_EQ(table.options().backgroundIndex, 4);
    EXPECT_EQ(table.view.PAPEL.picture(), background(4));
    EXPECT_EQ(table.view.Wallpaper1.picture(), background(4));

    // The table goes on: a player can still join it.
    TestTable peer("ZECA");
    peer.connectTo(t.openServer());
    EXPECT_TRUE(pumpUntil(
        [&] { return table.connection().connected && table.players().opponentName == "ZECA"; }));
    if (geteuid() != 0) {
        EXPECT_EQ(readBytes(path), "[Option]\nCarta=2\n");
    }
}

TEST_F(SettingsDialogs, OkWhileConnectedSendsThePauseOnceAndThePeerShowsIt) {
    TablePair pair;
    TempFolder other;
    const std::string serverFile = other.file("quiranda.INI");
    pair.server.table.useSettingsFile(serverFile);
    pair.client.table.useSettingsFile(path);
    pair.server.table.createOptionsDialog();
    pair.client.table.createOptionsDialog();

    // Unchanged, "Ok" still sends the pause: exactly one frame.
    onOptions(pair.server, [](ui::TForm2& d) { d.ToolbarButton971.click(); });
    pair.server.table.Opes1Click();
    EXPECT_EQ(pauseFrames(pair.server), 1);
    EXPECT_EQ(pair.server.sent.back(), "T:100");

    // Only the server pauses, so the client's choice must reach it.
    onOptions(pair.client, [](ui::TForm2& d) {
        d.SpinEdit2.setPosition(500);
        d.ToolbarButton971.click();
    });
    pair.client.table.Opes1Click();
    EXPECT_EQ(pauseFrames(pair.client), 1);
    EXPECT_EQ(pair.client.sent.back(), "T:500");
    ASSERT_TRUE(pumpUntil([&] { return pair.server.table.options().pauseTime == 500; }));
    EXPECT_EQ(readBack(serverFile).pauseTime, 100);  // taken, not stored

    onOptions(pair.server, [](ui::TForm2& d) {
        EXPECT_EQ(d.SpinEdit2.position(), 500);
        d.ToolbarButton971.click();
    });
    pair.server.table.Opes1Click();
    EXPECT_EQ(readBack(serverFile).pauseTime, 500);
    EXPECT_EQ(pauseFrames(pair.server), 2);
}

TEST_F(SettingsDialogs, QuickButtonsFollowTheEditorWhileConnected) {
    TestTable alone;
    startWith(alone, path);
    // Not connected, the buttons are left to the connection.
    onEditor(alone, [](ui::TForm11& e) {
        e.Edit8.setText("Bora!");
        e.ToolbarButton971.click();
    });
    alone.table.ToolbarButton974Click();
    EXPECT_FALSE(alone.table.view.mb3.enabled());

    TablePair pair;
    Table& client = pair.client.table;
    ASSERT_FALSE(client.view.mb3.enabled());
    onEditor(pair.client, [](ui::TForm11& e) {
        e.Edit8.setText("Bora!");
        e.ToolbarButton971.click();
    });
    client.view.ToolbarButton974.click();
    EXPECT_TRUE(client.view.mb3.enabled());
    EXPECT_FALSE(client.view.mb2.enabled());

    // The editor opened from the options dialog follows the same rule.
    onEditor(pair.client, [](ui::TForm11& e) {
        e.Edit8.setText("");
        e.ToolbarButton971.click();
    });
    onOptions(pair.client, [](ui::TForm2& d) { d.ToolbarButton972.click(); });
    client.Opes1Click();
    EXPECT_FALSE(client.view.mb3.enabled());
    EXPECT_EQ(client.options().messageTexts[8], "");
}

// The connection dialogs open as they were last confirmed, from a section of their own: the
// other sections keep their bytes, and a dialog confirmed unchanged writes nothing.
TEST_F(SettingsDialogs, TheConnectionDialogsOpenWithTheLastNamePhotoAddressAndPort) {
    const std::string original = "[Option]\r\nCarta=3\r\n\r\n; mine\r\n[options]\r\nT=PEDE!\r\n";
    const std::string clientPath = folder.file("client.INI");
    writeBytes(path, original);
    writeBytes(clientPath, original);
    quint16 port = 0;
    {
        TestTable server{"SERVIDOR"};
        TestTable client{"CLIENTE"};
        startWith(server, path);
        startWith(client, clientPath);
        TableTestAccess::players(server.table).myPhoto = 4;
        TableTestAccess::players(client.table).myPhoto = 3;
        port = server.openServer();
        client.connectTo(port);
        ASSERT_TRUE(pumpUntil([&] {
            return server.table.connection().connected && client.table.connection().connected;
        }));
    }
    for (const std::string& p : {path, clientPath}) {
        const std::string now = readBytes(p);
        EXPECT_EQ(now.substr(0, original.size()), original) << p;
        EXPECT_EQ(readBack(p).backIndex, 3);
    }

    // The next start opens both dialogs with what was taken; Cancelar stores nothing.
    TestTable again;
    startWith(again, clientPath);
    std::string name, address, shownPort;
    int photo = 0;
    again.dialogs.scripts["TForm8"].push_back([&](ui::Form& f) {
        name = f.get<ui::EditView>("Edit1").text();
        address = f.get<ui::EditView>("Ipaddr").text();
        shownPort = f.get<ui::EditView>("Port").text();
        photo = f["Image1"].picture().index;
        EXPECT_TRUE(f["Ok"].enabled());
        f["BitBtn2"].click();
    });
    const std::string before = readBytes(clientPath);
    again.table.ConnectClick();
    EXPECT_EQ(name, "CLIENTE");
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_EQ(shownPort, std::to_string(port));
    EXPECT_EQ(photo, 3);
    EXPECT_EQ(readBytes(clientPath), before);

    TestTable host;
    startWith(host, path);
    host.dialogs.scripts["TForm9"].push_back([&](ui::Form& f) {
        name = f.get<ui::EditView>("Edit1").text();
        shownPort = f.get<ui::EditView>("Edit2").text();
        photo = f["Image1"].picture().index;
        f["BitBtn2"].click();
    });
    host.table.ListenClick();
    EXPECT_EQ(name, "SERVIDOR");
    EXPECT_EQ(shownPort, "0");
    EXPECT_EQ(photo, 4);

    // Confirmed as it opened, the dialog leaves the file as it was.
    const std::string hostFile = readBytes(path);
    host.dialogs.scripts["TForm9"].push_back([](ui::Form& f) { f["Ok"].click(); });
    host.table.ListenClick();
    EXPECT_TRUE(host.table.connection().listening);
    EXPECT_EQ(readBytes(path), hostFile);
}

TEST_F(SettingsDialogs, TheComputersLevelIsChosenByNameKeptApartAndStartsPracticeOnAFreeTable) {
    const std::string original = "[Option]\r\nCarta=4\r\n";
    writeBytes(path, original + "[Computador]\r\nNivel=0\r\n");
    TestTable t;
    startWith(t, path);
    Table& table = t.table;
    EXPECT_EQ(table.computerLevel(), 0);
    EXPECT_TRUE(table.view.levelItems[0]->down());
    EXPECT_FALSE(table.view.levelItems[2]->down());

    std::vector<int> started;
    t.hooks.practiceAgainstComputer = [&](int level) { started.push_back(level); };
    table.view.levelItems[1]->click();
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_EQ(table.computerLevel(), 1);
    EXPECT_FALSE(table.view.levelItems[0]->down());
    EXPECT_TRUE(table.view.levelItems[1]->down());
    // The other sections keep their bytes; only the level's own line changed.
    EXPECT_EQ(readBytes(path), original + "[Computador]\r\nNivel=1\r\n");

    // A table that listens keeps its game: the level is only kept for the next one.
    t.openServer();
    table.view.levelItems[2]->click();
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_EQ(table.computerLevel(), 2);
    EXPECT_EQ(loadComputerLevel(IniFile(path).values()), 2);
}

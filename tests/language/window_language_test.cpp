// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the language chosen in its menu: what it shows is translated, what the game keeps
// is not.
#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <utility>

#include "rules/rule_set.h"
#include "ui/language/language.h"
#include "ui/widgets/form_renderer.h"
#include "view/dialogs/help_window.h"
#include "view/shown.h"
#include "view/status_texts.h"
#include "window_fixture.h"

namespace quiranda::testing {
namespace {

// Each test leaves the window speaking Portuguese, as the other tests of the program expect.
struct Speaking : ::testing::Test {
    ~Speaking() override { language::useLanguage(ui::kSourceLanguage); }
};

using LanguageMenu = Speaking;
using Patterns = Speaking;
using QtTranslations = Speaking;

TEST_F(LanguageMenu, TheWindowSpeaksTheLanguageTickedAndTheModelKeepsItsPortuguese) {
    WindowFixture f;
    ui::TableView& v = f.view();
    v.Memo1.addLine("Sair");
    v.Memo1.addTypedLine("Sair");  // a chat line that happens to read like a menu item
    const auto shown = [&] {
        QCoreApplication::processEvents();  // the log follows once per pass of the loop
        auto* log = dynamic_cast<QPlainTextEdit*>(f.widget("Memo1"));
        const QStringList lines = log->toPlainText().split('\n');
        return QStringList{f.window.renderer().action(v.Jogo1)->text(),
                           f.window.renderer().action(v.Sair1)->text(),
                           f.widget("Novob")->toolTip(), lines[lines.size() - 2], lines.back()};
    };
    const QStringList portuguese = shown();
    EXPECT_EQ(portuguese, (QStringList{"&Jogo", "Sair",
                                       "Novo Jogo, estabelece um Novo Jogo, sem \n"
                                       "que você precise desconectar ",
                                       "Sair", "Sair"}));

    v.languageItems[1]->click();
    EXPECT_EQ(language::currentLanguage(), "en");
    EXPECT_EQ(shown(),
              (QStringList{"&Game", "Quit",
                           "New Game: starts a new game without \nyour having to disconnect",
                           "Quit", "Sair"}));
    v.languageItems[2]->click();
    EXPECT_EQ(shown()[0], "&Juego");
    EXPECT_TRUE(v.languageItems[2]->down() && !v.languageItems[1]->down());
    // The game's own texts are as they were.
    EXPECT_EQ(v.Jogo1.caption(), "&Jogo");
    EXPECT_EQ(v.Memo1.lines().back().text, "Sair");

    v.languageItems[0]->click();
    EXPECT_EQ(shown(), portuguese);
}

TEST_F(LanguageMenu, TheWindowsTitleNamesItsRuleSetInTheLanguageAndTheCaptionStaysPortuguese) {
    WindowFixture f;
    f.t.table.chooseRuleSet(rules::ruleSet(rules::RuleSetId::Velha));
    ASSERT_EQ(f.view().caption(), "QUIRANDA 4.2 - Manilha velha");
    for (const auto& [item, title] :
         {std::pair{1, "QUIRANDA 4.2 - Old manilha"}, std::pair{2, "QUIRANDA 4.2 - Manilla vieja"},
          std::pair{0, "QUIRANDA 4.2 - Manilha velha"}}) {
        f.view().languageItems[item]->click();
        QCoreApplication::processEvents();  // Qt posts the language's change
        EXPECT_EQ(f.window.windowTitle(), title) << item;
    }
    EXPECT_EQ(f.view().caption(), "QUIRANDA 4.2 - Manilha velha");
}

TEST_F(LanguageMenu, TheHelpsRulesAreTranslatedWholeAndKeepTheirLinesInPortuguese) {
    ui::HelpWindow help;
    QWidget host;
    widgets::FormRenderer renderer(help, &host, nullptr,
                                   [](const std::function<void()>& handler) { handler(); });
    auto* rules = dynamic_cast<QPlainTextEdit*>(renderer.widget("Rules"));
    ASSERT_NE(rules, nullptr);
    const QStringList portuguese = rules->toPlainText().split('\n');
    ASSERT_EQ(portuguese.size(), help.Rules.lineCount());
    EXPECT_EQ(portuguese.front(), "    O jogo de truco tem 3 ");

    language::useLanguage("en");
    renderer.languageChanged();
    EXPECT_TRUE(
        rules->toPlainText().startsWith("    A hand of truco has 3 rounds, or tricks, and "
                                        "whoever reaches 12 points wins."));
    EXPECT_EQ(help.Rules.lineCount(), portuguese.size());
}

TEST_F(Patterns, AFilledTextIsTranslatedWithItsPartsAndAnUnknownTextIsShownAsItIs) {
    language::useLanguage("en");
    struct Case {
        Bytes text;
        QString english;
        QStringList untranslated;
    };
    const Case cases[] = {
        {"&Jogo", "&Game", {}},
        {ui::fill(ui::Shown::tr("%1ª JOGADA"_w), {"2"}), "TRICK 2", {"2"}},
        {Bytes(ui::kCreditLine),
         "QUIRANDA " QUIRANDA_VERSION "  -  Truco paulista for two, over the network",
         {QUIRANDA_VERSION}},
        // A part the catalogue knows is translated too; a name is not.
        {ui::fill(ui::Shown::tr("%1 pediu %2"), {"ANA", "SEIS"}), "ANA called SIX", {"ANA"}},
        // A sentence said of the player himself is a text of its own, found before the pattern.
        {"Você aceitou"_w, "You accepted", {}},
        // A pattern with quotes and a semicolon, as the translation file writes them escaped.
        {ui::fill(ui::Shown::tr("A mesa de %1 joga com regras que esta versão não conhece "
                                "(\"%2\"): a partida não começa."_w),
                  {"ANA", "sueco"}),
         "ANA's table plays by rules this version does not know (\"sueco\"): the match does not "
         "start.",
         {"ANA", "sueco"}},
        // A caption read without its access key, as a screen reader is told it.
        {"SIM", "YES", {}},
        {"ANA", "ANA", {"ANA"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(language::shown(c.text), c.english) << c.text;
        EXPECT_EQ(language::untranslatedPieces(c.text), c.untranslated) << c.text;
    }
}

TEST_F(QtTranslations, NameTheStandardButtonsInEachLanguage) {
    const std::pair<std::string_view, QString> yes[] = {
        {"pt_BR", "&Sim"}, {"es", "&Sí"}, {"en", "&Yes"}};
    for (const auto& [code, word] : yes) {
        language::useLanguage(code);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), word) << code;
    }
    language::useLanguage("es");
    EXPECT_TRUE(language::qtTranslationsLoaded());
}

}  // namespace
}  // namespace quiranda::testing

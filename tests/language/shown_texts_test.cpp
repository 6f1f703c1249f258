// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window shows in a played match, in its menus, its hints and its dialogs has a
// translation in English and in Spanish: a text the code shows without marking it, or builds
// from parts the translations do not know, is found here by the words left in Portuguese.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>

#include "driver/bot_session.h"
#include "support/test_table.h"
#include "ui/language/language.h"
#include "view/accessible_names.h"
#include "view/dialogs/about_box.h"
#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"
#include "view/dialogs/help_window.h"
#include "view/dialogs/splash_window.h"

namespace quiranda::testing {
namespace {

// Every text a form shows now: the captions of its controls and of the form, the hints, the
// log's lines but those a player typed, and what a screen reader is told of each control.
void collect(const ui::Form& form, std::set<Bytes>& texts) {
    texts.insert(form.caption());
    for (const ui::Control* c : form.controls()) {
        if (!c->visible() && c->kind() != ui::Kind::MenuItem) continue;
        texts.insert(c->caption());
        texts.insert(ui::accessInfo(form, *c).name);
        Bytes hint;
        for (const Bytes& line : c->hint) hint += (hint.empty() ? "" : "\n") + line;
        texts.insert(hint);
        if (const auto* log = dynamic_cast<const ui::LogView*>(c)) {
            Bytes whole;
            for (const ui::LogLine& line : log->lines()) {
                if (!line.asTyped && !log->wholeText) texts.insert(line.text);
                whole += (whole.empty() ? "" : "\n") + line.text;
            }
            if (log->wholeText) texts.insert(whole);
        }
    }
}

// What is no word of any language: numbers, scores, addresses, the rank of the manilha ("A"),
// the players' names.
bool needsNoTranslation(const QString& piece, const std::set<QString>& names) {
    static const QRegularExpression figures(R"(^[\d\s.:,x%/()#=+\-—|]*$)");
    return figures.match(piece).hasMatch() || piece == QString("A") ||
           names.count(piece.trimmed()) || piece == QString("QUIRANDA") ||
           piece.startsWith("QUIRANDA ");
}

TEST(ShownTexts, AMatchItsMenusAndItsDialogsReadWhollyInEnglishAndInSpanish) {
    std::set<Bytes> texts;
    std::set<QString> names;

    // Two computer players play two matches over loopback; whatever either table shows as they
    // go is taken as it is shown.
    bot::SessionOptions server;
    server.port = 0;
    server.fast = true;
    server.seed = 5;
    server.level = 1;
    server.name = "ANA";
    bot::SessionOptions client = server;
    client.server = false;
    client.seed = 6;
    client.level = 0;
    client.matches = 2;
    client.name = "BIA";
    bot::BotSession s(server);
    ASSERT_TRUE(s.start());
    client.port = s.listeningPort();
    bot::BotSession c(client);
    for (Table* t : {&s.table(), &c.table()}) {
        t->view.addListener([t, &texts](ui::Control& ctl, ui::Prop p) {
            if (p == ui::Prop::Caption) texts.insert(ctl.caption());
            if (p == ui::Prop::Lines) collect(t->view, texts);
        });
        t->view.news.listen([t, &texts](const ui::TableNews& n) {
            texts.insert(n.text);
            texts.insert(ui::spokenNews(t->view, n));
        });
    }
    bool done = false;
    c.onFinished = [&](int, const std::string&) { done = true; };
    c.start();
    ASSERT_TRUE(pumpUntil([&] { return done; }, 60000));
    for (Table* t : {&s.table(), &c.table()}) {
        collect(t->view, texts);
        for (const ui::Control* item : t->view.controls())
            if (item->kind() == ui::Kind::MenuItem) texts.insert(item->caption());
    }
    names = {"ANA", "BIA", "MAQUINA"};

    ui::TableView& view = s.table().view;
    for (std::uint8_t level = 0; level < 4; ++level) {
        ui::AnswerDialog question(level, view.TrucoButton);
        question.onShow();
        collect(question, texts);
    }
    collect(ui::ElevenDialog(), texts);
    collect(ui::HelpWindow(), texts);
    collect(ui::AboutBox(), texts);
    collect(ui::SplashWindow(), texts);

    for (std::string_view code : {"en", "es"}) {
        language::useLanguage(code);
        QStringList left;
        for (const Bytes& text : texts)
            for (const QString& piece : language::untranslatedPieces(text))
                if (!needsNoTranslation(piece, names)) left << piece;
        left.removeDuplicates();
        EXPECT_TRUE(left.isEmpty())
            << code << " has no translation for: \"" << left.join("\", \"").toStdString() << "\"";
    }
    language::useLanguage(ui::kSourceLanguage);
    // The matches were played: their hands' results were said.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const Bytes& t) { return t.find(" fez ") != Bytes::npos; }));
}

}  // namespace
}  // namespace quiranda::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The window was laid out for its Portuguese texts: in English and in Spanish every label and
// button of the table and of the dialogs still holds its text, drawn smaller where a label must
// (lettering.cpp), so that no translation is cut off.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <memory>

#include "support/test_table.h"
#include "table/dialogs/background_dialog.h"
#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/messages_dialog.h"
#include "table/dialogs/name_dialog.h"
#include "table/dialogs/open_server_dialog.h"
#include "table/dialogs/options_dialog.h"
#include "table/dialogs/room_dialog.h"
#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/lettering.h"
#include "view/dialogs/about_box.h"
#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"
#include "view/dialogs/help_window.h"
#include "view/dialogs/splash_window.h"

namespace quiranda::testing {
namespace {

// The texts of a form that do not fit their controls in the language spoken now.
void findCut(const ui::Form& form, QStringList& cut) {
    for (const ui::Control* c : form.controls()) {
        if (c->caption().empty() || !c->captionShown) continue;
        if (c->kind() == ui::Kind::Label) {
            const widgets::Lettering l = widgets::letteringOf(*c);
            const QFontMetricsF m(l.font);
            const bool fits =
                l.wrap ? m.boundingRect(QRectF(0, 0, c->width(), 1e6), Qt::TextWordWrap, l.text)
                                 .height() <= c->height() + 1
                       : m.horizontalAdvance(l.text) <= c->width() + 1;
            if (!fits) cut << QString::fromStdString(form.name() + "." + c->name()) + ": " + l.text;
        } else if (c->kind() == ui::Kind::Button || c->kind() == ui::Kind::ToolButton) {
            // A button's face keeps a few pixels of frame on each side; a tool button with a
            // picture gives it 27 of them.
            const bool picture = c->picture().kind != ui::Picture::Kind::None;
            const QString text = language::shown(c->caption()).remove('&');
            const double room = c->width() - (picture ? 27 : 6);
            if (QFontMetricsF(widgets::qtFont(c->font)).horizontalAdvance(text) > room)
                cut << QString::fromStdString(form.name() + "." + c->name()) + ": " + text;
        }
    }
}

TEST(Fitting, EveryLabelAndButtonHoldsItsTextInEachLanguage) {
    TablePair pair;
    Table& t = pair.server.table;
    ui::TForm8 photos(t);
    std::vector<std::unique_ptr<ui::Form>> forms;
    forms.push_back(std::make_unique<ui::AboutBox>());
    forms.push_back(std::make_unique<ui::ElevenDialog>());
    forms.push_back(std::make_unique<ui::HelpWindow>());
    forms.push_back(std::make_unique<ui::SplashWindow>());
    for (std::uint8_t level = 0; level < 3; ++level) {
        auto question = std::make_unique<ui::AnswerDialog>(level, t.view.TrucoButton);
        question->onShow();
        forms.push_back(std::move(question));
    }
    forms.push_back(std::make_unique<ui::TForm5>(t));
    forms.push_back(std::make_unique<ui::TForm8>(t));
    forms.push_back(std::make_unique<ui::TForm9>(t, photos));
    forms.push_back(std::make_unique<ui::TForm10>(t, photos));
    forms.push_back(std::make_unique<ui::TForm11>(t));
    forms.push_back(std::make_unique<ui::TForm2>(t, Settings{}));
    forms.push_back(std::make_unique<ui::TFormSala>(t, "ABCDEF"));
    const auto cutNow = [&] {
        QStringList cut;
        findCut(t.view, cut);
        for (const auto& f : forms) findCut(*f, cut);
        return cut;
    };
    // A control the design gave too little room for its Portuguese text is no translation's
    // fault (the score panels' "CORTA A PRÓXIMA").
    language::useLanguage(ui::kSourceLanguage);
    QStringList tight;
    for (const QString& c : cutNow()) tight << c.section(':', 0, 0);
    for (std::string_view code : {"en", "es"}) {
        language::useLanguage(code);
        QStringList cut;
        for (const QString& c : cutNow())
            if (!tight.contains(c.section(':', 0, 0))) cut << c;
        EXPECT_TRUE(cut.isEmpty()) << code << ":\n" << cut.join('\n').toStdString();
    }
    language::useLanguage(ui::kSourceLanguage);
}

}  // namespace
}  // namespace quiranda::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The error box, the question, and forms shown as modal dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "rules/errors.h"
#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/room_dialog.h"
#include "ui/lettering/lettering.h"
#include "ui/widgets/form_renderer.h"
#include "ui/widgets/widget_dialogs.h"
#include "view/dialogs/about_box.h"
#include "view/dialogs/answer_dialog.h"
#include "view/dialogs/eleven_dialog.h"
#include "view/dialogs/help_window.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Whether a label's whole caption lies inside the label as it is drawn.
bool captionFits(const ui::Control& label) {
    const widgets::Lettering l = widgets::letteringOf(label);
    const QFontMetricsF fm(l.font);
    const QRectF box(0, 0, label.width(), label.height());
    // The measuring rectangle is as wide as the label but 10000 high, so wrapped text can run on
    // downwards and its true height is compared with the label's. Without wrapping, a long line
    // grows sideways and fails on width instead.
    const QRectF needs =
        fm.boundingRect(QRectF(0, 0, label.width(), 10000), l.wrap ? Qt::TextWordWrap : 0, l.text);
    return needs.width() <= box.width() && needs.height() <= box.height();
}

}  // namespace

TEST(ErrorBox, CaptionIsTheApplicationTitleAndAFullStopFollowsALetterOrDigit) {
    TestTable t;
    struct Case {
        std::string text, shown;
    };
    // The expected texts follow one rule, a comparison of the last character with '.' (46): 'o'
    // (111), '3' (51) and ';' (59) lie above it and gain a full stop, '!' (33) and ')' (41) lie
    // below and gain none, and '.' itself is not doubled. An empty text has no last character and
    // stays empty.
    const Case cases[] = {
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Falhou 3", "Falhou 3."},
        {"Pronto.", "Pronto."},
        {"Ops!", "Ops!"},
        {"(nada)", "(nada)"},
        {"Ok;", "Ok;."},  // ';' sorts after '.'
        {"", ""},
        {"Não", "Não."},
    };
    for (const Case& c : cases) t.table.AppException(c.text);
    // One box for each error, the empty text included. The loop below indexes the boxes by case,
    // so a shortfall has to stop the test here.
    ASSERT_EQ(t.dialogs.boxes.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(t.dialogs.boxes[i].caption, "QUIRANDA 4.1");
        EXPECT_EQ(t.dialogs.boxes[i].text, cases[i].shown);
        EXPECT_EQ(t.dialogs.boxes[i].icon, BoxIcon::Error);
    }
    EXPECT_EQ(t.table.view.caption(), "QUIRANDA 4.2");
}

TEST(ErrorBox, AHandlerErrorReachesTheBoxOnScreenAsPlainText) {
    TestTable t;
    widgets::WidgetDialogs dialogs;
    QString title, text;
    // These start at values the checks below reject, so a callback that never ran cannot pass for
    // a correct box.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    // The callback has to be registered before the box opens, because messageBox does not return
    // until the box is closed. What the checks need is copied out while the box still exists.
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        box->accept();
    });
    dialogs.messageBox("QUIRANDA 4.1", "'<b>x</b>' is not a valid integer value.", BoxIcon::Error);
    EXPECT_EQ(title, "QUIRANDA 4.1");
    EXPECT_EQ(text, "'<b>x</b>' is not a valid integer value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    // The text reads back with its tags in either format, so this is the check that shows they are
    // not rendered: under AutoText, Qt may take <b> for markup.
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(Dialogs, TheQuestionHasAQuestionIconAndAnswersYesOrNo) {
    widgets::WidgetDialogs dialogs;
    for (bool yes : {true, false}) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            // Pressing the real button ends the modal loop, and the answer has to follow from
            // which one was pressed, so both are tried.
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(dialogs.confirm("Deseja desconectar?"), yes);
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST(Dialogs, TheAboutWindowClosesByItsOkButton) {
    widgets::WidgetDialogs dialogs;
    ui::AboutBox about;
    int closes = 0;
    about.onClose = [&] { ++closes; };
    QString title;
    QSize size;
    onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        size = w->size();
        auto* ok = w->findChild<QPushButton*>("OKButton");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        ok->click();
    });
    dialogs.showModal(about);
    EXPECT_EQ(title, "Sobre...");
    EXPECT_EQ(size, QSize(298, 213));
    EXPECT_FALSE(about.isOpen());
    // Exactly one: the button closes the form and the dialog ends with it, and the two together
    // must not run the close steps twice.
    EXPECT_EQ(closes, 1);
}

TEST(Dialogs, ClosingByTheCloseBoxStillRunsTheFormsCloseSteps) {
    widgets::WidgetDialogs dialogs;
    ui::HelpWindow help;
    int closes = 0;
    help.onClose = [&] { ++closes; };
    // No button of the form is involved here; the widget itself is closed, so the form learns of
    // it only through the dialog code.
    onNextModal([](QWidget* w) { w->close(); });
    dialogs.showModal(help);
    EXPECT_FALSE(help.isOpen());
    EXPECT_EQ(closes, 1);
}

TEST(Dialogs, TimersOfTheTableRunWhileADialogIsOpen) {
    TestTable t;
    widgets::WidgetDialogs dialogs;
    int ticks = 0;
    t.table.view.Luzes.onTimer = [&] { ++ticks; };
    ui::AboutBox about;
    // The dialog stays open for 300 ms while its own event loop runs. With w as the timer's
    // context, the closing call is dropped if the dialog is destroyed first.
    onNextModal([&](QWidget* w) { QTimer::singleShot(300, w, [w] { w->close(); }); });
    dialogs.showModal(about);
    // Two ticks within the 300 ms are enough to show a repeating timer; an exact count would
    // depend on the machine's load.
    EXPECT_GE(ticks, 2);
}

TEST(HelpWindow, HoldsTheRulesAndTheCardsInTheirOrder) {
    ui::HelpWindow help;
    EXPECT_EQ(help.caption(), "Como Jogar o TRUCO");
    EXPECT_EQ(help.clientWidth(), 600);
    EXPECT_EQ(help.clientHeight(), 277);
    EXPECT_EQ(help.Title.caption(), "SEQUENCIAS, JOGADAS, COMO SE JOGA ?");
    EXPECT_EQ(help.SequenceHeading.caption(), "Sequencia Normal:");
    EXPECT_EQ(help.ManilhaHeading.caption(), "Manilha:");
    EXPECT_EQ(help.RulesHeading.caption(), "COMO SE JOGA:");
    // The rules of old, then those of the other rule sets before the last words.
    ASSERT_EQ(help.Rules.lineCount(), 74);
    EXPECT_EQ(help.Rules.lines()[0].text, "    O jogo de truco tem 3 ");
    EXPECT_EQ(help.Rules.lines()[35].text, "   Mão de Onze e Escuro"_w);
    EXPECT_EQ(help.Rules.lines()[50].text, "   Outras regras");
    EXPECT_EQ(help.Rules.lines()[73].text, "adorar...");
    EXPECT_EQ(help.Resolution.caption(),
              "Tela Cheia 640 x 480           Janela 800 x 600 (Melhor Resolução)"_w);
    // Strongest to weakest in a normal hand, with the ace as 1: the 3 beats everything and the 4
    // loses to everything.
    const int order[] = {3, 2, 1, 12, 11, 10, 7, 6, 5, 4};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(help.sequence[static_cast<std::size_t>(i)]->value(), order[i]);
        EXPECT_EQ(help.sequence[static_cast<std::size_t>(i)]->suit(), 0);
        if (i > 0) {
            // Each card starts 16 to the right of the one before, so the tenth lies 144 from the
            // first.
            EXPECT_EQ(help.sequence[static_cast<std::size_t>(i)]->left() -
                          help.sequence[static_cast<std::size_t>(i - 1)]->left(),
                      16);
        }
    }
    // The manilha is the rank that follows the card turned up. After the 3, the top of the normal
    // order, the count wraps round to the 4.
    EXPECT_EQ(help.TurnedUp.value(), 3);
    EXPECT_EQ(help.Manilha.value(), 4);
    EXPECT_EQ(help.TurnedBack.show(), ui::ShowMode::Back);
}

TEST(Dialogs, EveryControlOfADialogHasItsWidgetAtItsPlace) {
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (auto make :
         {+[]() -> std::unique_ptr<ui::Form> { return std::make_unique<ui::HelpWindow>(); },
          +[]() -> std::unique_ptr<ui::Form> { return std::make_unique<ui::AboutBox>(); }}) {
        auto form = make();
        SCOPED_TRACE(form->name());
        QWidget host;
        widgets::FormRenderer renderer(*form, &host, nullptr, nullptr);
        EXPECT_EQ(host.size(), QSize(form->clientWidth(), form->clientHeight()));
        for (ui::Control* c : form->controls()) {
            QWidget* w = renderer.widget(*c);
            ASSERT_NE(w, nullptr) << c->name();
            // Both sides are measured from the parent, so a nested control needs no offset added.
            EXPECT_EQ(w->geometry(), QRect(c->left(), c->top(), c->width(), c->height()));
            EXPECT_EQ(w->parentWidget(), c->parent() ? renderer.widget(*c->parent()) : &host);
        }
    }
}

TEST(Dialogs, AnUpperCaseEditShowsWhatTheModelKeeps) {
    ui::Form form("TForm10", "Nome", 200, 40);
    ui::EditView name(form, "Edit1", nullptr, 4, 4, 150, 22);
    name.upperCase = true;
    QWidget host;
    widgets::FormRenderer renderer(form, &host, nullptr, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(renderer.widget(name));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "ze");
    EXPECT_EQ(name.text(), "ZE");
    EXPECT_EQ(edit->text(), "ZE");
    // The cursor must stay behind the typed letters when the upper-case text is written back. Were
    // it sent to the start after "Z", the next key would give "EZ".
    EXPECT_EQ(edit->cursorPosition(), 2);
}

// Enter in any entry of the connect dialog presses "Conectar", the default button; the table
// then joins the server it names.
TEST(Dialogs, EnterInTheConnectDialogPressesConectar) {
    TestTable server{"SERVIDOR"};
    const quint16 port = server.openServer();
    TestTable client{"CLIENTE"};
    widgets::WidgetDialogs dialogs;
    ui::TForm8 form(client.table);
    bool isDefault = false;
    onNextModal([&](QWidget* w) {
        auto* ok = w->findChild<QPushButton*>("Ok");
        auto* name = w->findChild<QLineEdit*>("Edit1");
        auto* portEdit = w->findChild<QLineEdit*>("Port");
        ASSERT_TRUE(ok && name && portEdit);
        isDefault = ok->isDefault();
        portEdit->setFocus();
        // Selecting everything first makes the typed digits replace whatever the entry already
        // holds instead of joining it.
        portEdit->selectAll();
        QTest::keyClicks(portEdit, QString::number(port));
        name->setFocus();
        QTest::keyClicks(name, "ze");
        QTest::keyClick(name, Qt::Key_Return);
        // Runs once the key press has been dealt with. If Enter did not close the dialog, this
        // records the failure and closes it, since showModal would otherwise never return.
        QTimer::singleShot(0, w, [w] {
            if (!w->isVisible()) return;
            ADD_FAILURE() << "Enter left the dialog open";
            w->close();
        });
    });
    dialogs.showModal(form);
    EXPECT_TRUE(isDefault);
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(client.table.players().myName, "ZE");
    // The connection is made through the event loop after the dialog has closed, so both ends are
    // waited for.
    EXPECT_TRUE(pumpUntil([&] {
        return client.table.connection().connected && server.table.connection().connected;
    }));
}

// The room's box: what it says is read whole, before and after the code is copied.
TEST(Dialogs, TheRoomBoxShowsEachTextWhole) {
    TestTable t{"ANA"};
    ui::TFormSala box(t.table, "6XYXMJ");
    for (const ui::Control* c : {&box.Label1, &box.Codigo, &box.Label2})
        EXPECT_TRUE(captionFits(*c)) << c->name() << ": " << c->caption();
    // The click goes to the model's button directly, with no dialog on screen; the fit is computed
    // from the control alone.
    box.Copiar.click();
    EXPECT_TRUE(captionFits(box.Label2)) << box.Label2.caption();
}

// The questions about the hand open over the other player's hand: the manilha's panel, the
// trick and the player's own cards stay in view, at any zoom.
TEST(Dialogs, TheQuestionsAboutTheHandCoverNeitherTheManilhaNorTheTrick) {
    for (const int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        WindowFixture f;
        f.t.table.setZoom(zoom, false);
        // Lets the window settle at the new zoom before positions are read from its widgets.
        QApplication::processEvents();
        widgets::WidgetDialogs dialogs(&f.window);
        ui::TableView& v = f.view();
        // Dialogs are windows of their own, so the table's parts are converted to screen
        // coordinates to be comparable with them.
        const auto onScreen = [&](const ui::Control& c) {
            QWidget* w = f.window.renderer().widget(c);
            return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        };
        std::vector<QRect> inView;
        const std::vector<const ui::Control*> needed = {&v.HandPanel, &v.M1,   &v.S1,
                                                        &v.TrickMark, &v.Sua1, &v.Sua3};
        for (const ui::Control* c : needed) inView.push_back(onScreen(*c));
        ui::AnswerDialog truco(0, v.TrucoButton);
        ui::ElevenDialog eleven;
        // The vector's type is spelled out because the two addresses have different types, and a
        // bare braced list could not be deduced.
        for (ui::Form* form : std::vector<ui::Form*>{&truco, &eleven}) {
            SCOPED_TRACE(form->name());
            QRect placed;
            onNextModal([&](QWidget* w) {
                // The frame counts too: a title bar over the trick would hide it as much as the
                // dialog's contents.
                placed = w->frameGeometry();
                static_cast<QDialog*>(w)->reject();
            });
            dialogs.showModal(*form);
            // An empty rectangle intersects nothing, so if the callback had not run the loop below
            // would pass without testing anything.
            ASSERT_FALSE(placed.isEmpty());
            for (const QRect& r : inView)
                EXPECT_FALSE(placed.intersects(r)) << placed.y() << " " << r.y();
        }
    }
}

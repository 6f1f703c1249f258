// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets hand clicks, double clicks and keys to the model, and follow the model's changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "rules/errors.h"
#include "table/test_access.h"
#include "ui/lettering/qt_text.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// The rules give this table's player the turn in the first or second trick of a hand, so that
// its play controls are live (the table itself is not connected).
void giveTurn(WindowFixture& f, int trick) {
    Table& t = f.t.table;
    // The table's own seat goes in as the leader, so with no card played the turn is already here.
    // A trick value other than 2 leaves the hand in this state.
    rules::HandState h = rules::dealHand({0, 4, 8}, {1, 5, 9}, 39, {0, 0}, t.seat());
    if (trick == 2) {
        // Two threes: a tie, and the leader leads again.
        rules::apply(h, {rules::ActionKind::Play, 1});
        rules::apply(h, {rules::ActionKind::Play, 1});
    }
    // The engine must hold the prepared hand before the play controls are refreshed, or they would
    // be set from the hand it held earlier.
    t.engine().resumeHand(h, {0, 0});
    t.refreshPlayControls();
}

}  // namespace

TEST(Clicks, AnArmedCardReachesItsHandlerADisarmedOneDoesNothing) {
    WindowFixture f;
    auto& card = f.view().Sua1;
    card.setVisible(true);
    giveTurn(f, 1);
    int clicks = 0;
    // This counter stands in for any handler on the card, so the clicks below play nothing and the
    // hand stays as giveTurn left it.
    card.onCardClick = [&](ui::CardView& c) {
        EXPECT_EQ(&c, &card);
        ++clicks;
    };
    QWidget* w = f.widget("Sua1");
    // A hidden card would make the zero count below prove nothing about arming.
    ASSERT_TRUE(w->isVisible());

    // Having the turn is not enough: giveTurn does not arm the card, so this first click must be
    // ignored.
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    card.setArmed(rules::ActionKind::Play);
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // An empty optional is the disarmed state. The count must stay at 1, which shows that arming
    // can be taken back after a click has worked.
    card.setArmed(std::nullopt);
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A right click is no click.
    card.setArmed(rules::ActionKind::Play);
    QTest::mouseClick(w, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Clicks, ADisabledToolButtonIgnoresClicksAndTheHideToggleStaysDown) {
    WindowFixture f;
    int news = 0;
    f.view().Novob.onClick = [&] { ++news; };
    QTest::mouseClick(f.widget("Novob"), Qt::LeftButton);
    EXPECT_EQ(news, 0);
    // The change is made on the model alone, and the widget must follow at once, since no event
    // loop runs before the check.
    f.view().Novob.setEnabled(true);
    EXPECT_TRUE(f.widget("Novob")->isEnabled());
    QTest::mouseClick(f.widget("Novob"), Qt::LeftButton);
    EXPECT_EQ(news, 1);

    // The hide toggle is tested in the second trick, which giveTurn reaches through a tied first
    // one. The first click must leave it down and the second must raise it.
    giveTurn(f, 2);
    ASSERT_TRUE(f.view().EscondeB.enabled());
    QTest::mouseClick(f.widget("EscondeB"), Qt::LeftButton);
    EXPECT_TRUE(f.view().EscondeB.down());
    QTest::mouseClick(f.widget("EscondeB"), Qt::LeftButton);
    EXPECT_FALSE(f.view().EscondeB.down());
}

TEST(Clicks, ADoubleClickOnTheNameRunsClickThenDoubleClick) {
    WindowFixture f;
    std::vector<std::string> got;
    f.view().Label2.onClick = [&] { got.push_back("click"); };
    f.view().Label2.onDblClick = [&] { got.push_back("double"); };
    QWidget* w = f.widget("Label2");
    // Press, release, double press, release: the second press is a double click, no click.
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    // The release is sent by hand to finish the double click, and it must not add a second "click"
    // to the list.
    QTest::mouseRelease(w, Qt::LeftButton);
    EXPECT_EQ(got, (std::vector<std::string>{"click", "double"}));
}

TEST(Clicks, TypedTextReachesTheModelInWindows1252AndKeysAsVirtualCodes) {
    WindowFixture f;
    std::vector<int> keys;
    f.view().Edit1.onKeyDown = [&](int k) { keys.push_back(k); };
    auto* edit = qobject_cast<QLineEdit*>(f.widget("Edit1"));
    ASSERT_NE(edit, nullptr);
    // Typed characters, as a keyboard layout would deliver them.
    for (QChar ch : QString::fromUtf8("Ação € ł")) {
        // The key code is 0 and only the text is filled in, so the character has to be taken from
        // the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
    // The euro sign exists in Windows-1252, as byte 0x80, but "ł" does not and becomes a question
    // mark.
    EXPECT_EQ(f.view().Edit1.text(), "Ação € ?"_w);
    // The characters typed above may have left codes of their own, so the list is emptied before
    // the three named keys are checked.
    keys.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    // These are the Windows virtual codes for Return, Up and Down. Qt numbers the same keys
    // differently, so the widget has to translate them.
    EXPECT_EQ(keys, (std::vector<int>{13, 38, 40}));

    // The model's text shows in the edit, bytes 0x80..0x9F included.
    f.view().Edit1.setText("\x80\x93ok\x94");
    // Read as Latin-1, bytes 0x80, 0x93 and 0x94 would turn into control characters instead of the
    // euro sign and the curly quotes.
    EXPECT_EQ(edit->text(), QString::fromUtf8("€“ok”"));
}

TEST(Clicks, TheLogShowsPlainTextLinesInTheirColours) {
    WindowFixture f;
    auto& memo = f.view().Memo1;
    memo.setCurrentColor(ui::kLogRed);
    // The tags and the entity would vanish or change if the log box took its lines as rich text.
    memo.addLine("<b>ZECA</b> &amp; cia");
    memo.setCurrentColor(ui::kLogBlue);
    memo.addLine("segunda");
    // The box follows the log on the next pass of the event loop.
    QApplication::processEvents();
    auto* log = qobject_cast<QPlainTextEdit*>(f.widget("Memo1"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isReadOnly());
    // Block 0 is a line the log already held, so the two added here are blocks 1 and 2. Deleting
    // the first line later leaves two blocks, with this one on top.
    const QTextBlock peer = log->document()->findBlockByNumber(1);
    EXPECT_EQ(peer.text(), "<b>ZECA</b> &amp; cia");
    EXPECT_EQ(peer.begin().fragment().charFormat().foreground().color(), QColor(200, 0, 0));
    const QTextBlock second = log->document()->findBlockByNumber(2);
    EXPECT_EQ(second.text(), "segunda");
    EXPECT_EQ(second.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    memo.deleteFirstLine();
    QApplication::processEvents();
    EXPECT_EQ(log->document()->blockCount(), 2);
    EXPECT_EQ(log->document()->firstBlock().text(), "<b>ZECA</b> &amp; cia");

    // Many lines come and go between two passes (a flood of chat): the box shows the log as it
    // is, in the lines' own colours.
    for (int i = 1; i <= 25; ++i) {
        if (memo.lineCount() > 9) memo.deleteFirstLine();
        memo.setCurrentColor(i % 2 ? ui::kLogRed : ui::kLogBlue);
        memo.addLine(i % 3 ? "" : "linha " + std::to_string(i));
    }
    QApplication::processEvents();
    // The walk below steps through blocks and lines together, so it stops here if the counts
    // differ.
    ASSERT_EQ(log->document()->blockCount(), memo.lineCount());
    QTextBlock block = log->document()->firstBlock();
    for (const ui::LogLine& line : memo.lines()) {
        EXPECT_EQ(block.text().toStdString(), line.text);
        // An empty block has no text fragment, so there is no colour to read from it.
        if (!line.text.empty()) {
            EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(),
                      line.color == ui::kLogRed ? QColor(200, 0, 0) : QColor(0, 0, 255));
        }
        block = block.next();
    }
}

TEST(Clicks, ScreenStateFollowsTheModel) {
    WindowFixture f;
    auto& v = f.view();
    v.Sua2.setVisible(true);
    v.Novob.setEnabled(true);
    v.Cart.setLeft(100);
    v.Desconectar.setEnabled(true);
    v.Image38.setVisible(true);
    EXPECT_TRUE(f.widget("Sua2")->isVisible());
    EXPECT_TRUE(f.widget("Novob")->isEnabled());
    EXPECT_EQ(f.widget("Cart")->x(), 100);
    // This control is a menu action, so it is reached through the renderer and not as a named
    // widget.
    EXPECT_TRUE(f.window.renderer().action(v.Desconectar)->isEnabled());
    EXPECT_TRUE(f.widget("Image38")->isVisible());
    v.Sua2.setVisible(false);
    EXPECT_FALSE(f.widget("Sua2")->isVisible());
}

namespace {

class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets the event go on to the widget, so counting does not stop the
        // painting.
        return false;
    }
};

}  // namespace

TEST(Clicks, APlainWaitPaintsTheWindowFirst) {
    WindowFixture f;
    PaintCounter counter;
    // The counter is destroyed before the fixture, which is fine because Qt forgets a filter
    // object once it is gone.
    f.widget("Display")->installEventFilter(&counter);
    f.t.waits.paint = [&] { f.window.paintNow(); };
    TableTestAccess::flow(f.t.table).handLive = true;
    // No event loop runs between the change and the wait: only the paint hook can show it.
    f.t.table.ShowStatus("Sua vez");
    EXPECT_GE(counter.paints, 1);
}

TEST(Clicks, AnyFailureOfAHandlerReachesTheErrorBoxAndTheProgramGoesOn) {
    WindowFixture f;
    f.view().Listen.onClick = [] { throw std::out_of_range("slot 4"); };
    QTest::mouseClick(f.widget("Listen"), Qt::LeftButton);
    f.view().Connect.onClick = [] { throw QuirandaError("'x' is not a valid integer value"); };
    QTest::mouseClick(f.widget("Connect"), Qt::LeftButton);
    // Neither exception may escape into Qt's event delivery. Both types end in a box, in click
    // order, with a full stop added to the message: "slot 4" becomes "slot 4."
    ASSERT_EQ(f.t.dialogs.boxes.size(), 2u);
    EXPECT_EQ(f.t.dialogs.boxes[0].text, "slot 4.");
    EXPECT_EQ(f.t.dialogs.boxes[1].caption, "QUIRANDA 4.1");
    EXPECT_EQ(f.t.dialogs.boxes[1].text, "'x' is not a valid integer value.");
}

TEST(Clicks, TheTrucoButtonAnswersToTheAccessLetterOfItsCaption) {
    WindowFixture f;
    int trucos = 0;
    f.view().TrucoButton.onClick = [&] { ++trucos; };
    giveTurn(f, 1);
    ASSERT_TRUE(f.view().TrucoButton.enabled());
    // Qt matches shortcuts only in the active window.
    f.window.activateWindow();
    QTest::keyClick(&f.window, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(trucos, 1);
    // The letter after the ampersand is the access key, so the new caption must bring Alt+N to
    // life and retire Alt+T, leaving the count at 2.
    f.view().TrucoButton.setCaption("&Nove");
    QTest::keyClick(&f.window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(trucos, 2);
    QTest::keyClick(&f.window, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(trucos, 2);
}

TEST(Clicks, EscapeInTheChatLineHandsTheKeysToTheTableAndTypingHandsThemBack) {
    WindowFixture f;
    auto& card = f.view().Sua1;
    card.setVisible(true);
    card.setArmed(rules::ActionKind::Play);
    giveTurn(f, 1);
    int plays = 0;
    card.onCardClick = [&](ui::CardView&) { ++plays; };
    f.window.activateWindow();
    auto* edit = qobject_cast<QLineEdit*>(f.widget("Edit1"));
    ASSERT_NE(edit, nullptr);

    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_EQ(f.view().Edit1.text(), "1");
    EXPECT_EQ(plays, 0);
    // The digit is cleared so that the later check for an empty line can show that the key pressed
    // on the table was not typed as well.
    f.view().Edit1.setText("");

    QTest::keyClick(edit, Qt::Key_Escape);
    // The model's active control and Qt's focus must move together, so both are checked after each
    // change of hands.
    EXPECT_EQ(f.view().activeControl(), &f.view().PAPEL);
    QWidget* table = f.widget("PAPEL");
    EXPECT_EQ(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_1);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(f.view().Edit1.text(), "");
    // Another letter starts a chat line and is not lost.
    QTest::keyClick(table, Qt::Key_O);
    EXPECT_EQ(f.view().activeControl(), &f.view().Edit1);
    EXPECT_EQ(f.view().Edit1.text(), "o");
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(plays, 1);
}

TEST(Clicks, TheExitCommandsCloseTheWindowOnlyWhenTheTableAgrees) {
    WindowFixture f;
    // The flag is set without a socket, which is enough to make closing ask first.
    TableTestAccess::connection(f.t.table).connected = true;
    f.t.dialogs.confirmAnswers = {false};
    QTest::mouseClick(f.widget("ToolbarButton971"), Qt::LeftButton);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.t.dialogs.questions, (std::vector<std::string>{"Deseja desconectar?"}));
    f.t.dialogs.confirmAnswers = {true};
    // The refusal left the table connected, so the menu command asks again, and this time the yes
    // closes the window.
    f.window.renderer().action(f.view().Sair1)->trigger();
    EXPECT_FALSE(f.window.isVisible());
}

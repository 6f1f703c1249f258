// SPDX-License-Identifier: GPL-3.0-or-later
// The chat line, its recall, the quick messages and the log, between two real tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_table.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Lines are entered as at the keyboard, by filling Edit1 and sending a key code, then followed
// through the sender's log and recorded frames to the other table's log. The sender's side changes
// within the call and is checked at once; the receiver's has to be awaited with pumpUntil.
// TablePair connects in its constructor, so tests that need options or typed text before the
// connection build their two tables themselves.
constexpr int kEnter = 13;
constexpr int kUp = 38;
constexpr int kDown = 40;

// Replaces whatever the line held, then presses Enter, so the text takes the same path as a
// player's.
void type(TestTable& side, std::string_view line) {
    side.table.view.Edit1.setText(line);
    side.table.view.Edit1.keyDown(kEnter);
}

// Compares whole lines, sender prefix included, at any position, because other lines may have been
// logged after the one awaited.
bool logHas(const TestTable& side, std::string_view line) {
    const auto log = side.logTexts();
    return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace

TEST(Chat, ALineWithAnAsteriskReachesBothLogsWithoutIt) {
    TablePair pair;
    type(pair.client, "bom*dia");
    const ui::LogLine& own = pair.client.table.view.Memo1.lines().back();
    EXPECT_EQ(own.text, "<CLIENTE>bomdia");
    EXPECT_EQ(own.color, ui::kLogBlue);
    EXPECT_EQ(pair.client.sent.back(), "<CLIENTE>bomdia");
    EXPECT_EQ(pair.client.table.view.Edit1.text(), "");
    // The history keeps what was typed.
    ASSERT_EQ(pair.client.table.chat().chatHistory.size(), 2u);
    // Entry 0 is the empty line the recall starts from, so the first typed line sits at 1 and the
    // size is already 2.
    EXPECT_EQ(pair.client.table.chat().chatHistory[1], "bom*dia");

    ASSERT_TRUE(pumpUntil([&] { return logHas(pair.server, "<CLIENTE>bomdia"); }));
    EXPECT_EQ(pair.server.table.view.Memo1.lines().back().color, ui::kLogRed);

    // Enter on an empty line sends nothing and leaves the recall where it was.
    pair.client.table.view.Edit1.keyDown(kUp);
    pair.client.table.view.Edit1.setText("");
    const auto sent = pair.client.sent.size();
    pair.client.table.view.Edit1.keyDown(kEnter);
    EXPECT_EQ(pair.client.sent.size(), sent);
    // Up moved the index to 1 and clearing the text did not touch it. If the empty Enter had been
    // taken as a line, the index would be back at 0.
    EXPECT_EQ(pair.client.table.chat().chatHistoryIndex, 1);
}

TEST(Chat, TheArrowsRecallTheFiveMostRecentLines) {
    TablePair pair;
    TestTable& me = pair.server;
    for (const char* line : {"L1", "L2", "L3", "L4", "L5", "L6"}) type(me, line);
    // Six entries are the empty one plus five lines, so L1 has already been dropped.
    EXPECT_EQ(me.table.chat().chatHistory.size(), 6u);

    ui::EditView& edit = me.table.view.Edit1;
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        edit.keyDown(kUp);
        shown.push_back(edit.text());
    }
    // Newest first; the sixth press stays on the oldest line kept.
    EXPECT_EQ(shown, (std::vector<std::string>{"L6", "L5", "L4", "L3", "L2", "L2"}));
    shown.clear();
    // The recall starts at index 5, on L2. Four presses step through indexes 4 to 1 (L3 to L6),
    // the fifth reaches the empty entry 0, and the further press below stays there.
    for (int i = 0; i < 5; ++i) {
        edit.keyDown(kDown);
        shown.push_back(edit.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"L3", "L4", "L5", "L6", ""}));
    edit.keyDown(kDown);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(me.table.chat().chatHistoryIndex, 0);
}

TEST(Chat, TheLogKeepsTenReceivedLinesAndElevenWithOwnLines) {
    struct Case {
        int linesBefore;
        bool own;  // a typed line; otherwise a line from the peer
        int linesAfter;
    };
    // A line drops at most one old one. A peer's line does so when the log already holds 10, an
    // own line when it holds 11. So 10 stays 10 after a peer's line but becomes 11 after an own
    // one, and a log of 11 is not cut back to 10 by a peer's line.
    const Case cases[] = {
        {9, false, 10}, {10, false, 10}, {11, false, 11}, {10, true, 11}, {11, true, 11},
    };
    TablePair pair;
    Table& t = pair.client.table;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.linesBefore) +
                     (c.own ? " then an own line" : " then a peer's"));
        while (t.view.Memo1.lineCount() > 0) t.view.Memo1.deleteFirstLine();
        // Filling Memo1 directly bypasses the trimming, which lets a case start with 11 lines.
        for (int i = 1; i <= c.linesBefore; ++i) t.view.Memo1.addLine("linha " + std::to_string(i));
        if (c.own) {
            type(pair.client, "eu");
        } else {
            // The count is taken before sending, so the wait ends on a new frame and not on one
            // left from an earlier case.
            const auto before = pair.client.received.size();
            pair.server.table.SendFrame("<SERVIDOR>ele");
            ASSERT_TRUE(pumpUntil([&] { return pair.client.received.size() > before; }));
        }
        EXPECT_EQ(t.view.Memo1.lineCount(), c.linesAfter);
        // With 11 lines before and 11 after, 12 > 11 means "linha 1" was dropped; with 9 before
        // and 10 after, 10 > 10 is false and it is still first.
        const bool trimmed = c.linesBefore + 1 > c.linesAfter;
        EXPECT_EQ(t.view.Memo1.lines().front().text, trimmed ? "linha 2" : "linha 1");
        EXPECT_EQ(t.view.Memo1.lines().back().text, c.own ? "<CLIENTE>eu" : "<SERVIDOR>ele");
    }
}

TEST(Chat, QuickMessagesGoOnlyWhenTheirTextExists) {
    TestTable server("SERVIDOR");
    TestTable client("CLIENTE");
    // Button n sends text n + 5, so slot 6 belongs to mb1 and slot 10 to mb5. Slots 7 to 9 are
    // left alone, which is why mb2 to mb4 are expected to be disabled.
    TableTestAccess::options(client.table).messageTexts[6] = "Boa* jogada!";
    TableTestAccess::options(client.table).messageTexts[10] = "Tchau";
    client.connectTo(server.openServer());
    ASSERT_TRUE(pumpUntil([&] {
        return client.table.connection().connected && server.table.connection().connected;
    }));
    const std::vector<bool> enabled = {
        client.table.view.mb1.enabled(), client.table.view.mb2.enabled(),
        client.table.view.mb3.enabled(), client.table.view.mb4.enabled(),
        client.table.view.mb5.enabled()};
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, true}));

    const auto sent = client.sent.size();
    client.table.view.mb2.click();
    EXPECT_EQ(client.sent.size(), sent);

    // A quick message is logged in the memo's current colour, not in the blue of a typed line, so
    // the colour is noted before the click.
    const ui::Rgb colour = client.table.view.Memo1.currentColor();
    client.table.view.mb1.click();
    EXPECT_EQ(client.sent.back(), "<CLIENTE>Boa jogada!");
    EXPECT_EQ(client.table.view.Memo1.lines().back(),
              (ui::LogLine{"<CLIENTE>Boa jogada!", colour, true}));
    ASSERT_TRUE(pumpUntil([&] { return logHas(server, "<CLIENTE>Boa jogada!"); }));

    // A teardown takes them all away.
    client.table.CloseBClick();
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(client.table.view.quickButton(n).enabled());
}

TEST(Chat, LinesAddedUntrimmedStopAtTheLinesTheLogKeeps) {
    TestTable server("SERVIDOR");
    TestTable client("CLIENTE");
    // This text is there so that mb1 is enabled once connected. The loop below replaces it before
    // each click, and the button sends the text it finds at that moment.
    TableTestAccess::options(client.table).messageTexts[6] = "m0";
    client.connectTo(server.openServer());
    ASSERT_TRUE(pumpUntil([&] {
        return client.table.connection().connected && server.table.connection().connected;
    }));
    // A quick message adds its line without trimming the log, like a call of the hand.
    const int sent = static_cast<int>(ui::kLogKeptLines) + 30;
    for (int i = 1; i <= sent; ++i) {
        TableTestAccess::options(client.table).messageTexts[6] = "m" + std::to_string(i);
        client.table.view.mb1.click();
    }
    const auto& lines = client.table.view.Memo1.lines();
    ASSERT_EQ(lines.size(), ui::kLogKeptLines);
    // sent is the limit plus 30, so the first line left is number 31: the thirty oldest were
    // dropped.
    EXPECT_EQ(lines.front().text, "<CLIENTE>m" + std::to_string(sent - ui::kLogKeptLines + 1));
    EXPECT_EQ(lines.back().text, "<CLIENTE>m" + std::to_string(sent));
    // The receiving side trims as before.
    ASSERT_TRUE(pumpUntil([&] { return logHas(server, "<CLIENTE>m" + std::to_string(sent)); }));
    EXPECT_EQ(server.table.view.Memo1.lineCount(), 10);
}

TEST(Chat, ReceivedTextIsShownAsPlainTextAndStatusTextsReachTheDisplay) {
    TablePair pair;
    const std::vector<std::string> texts = {"<ANA>oi", "<b>negrito</b> <a href=\"http://x\">y</a>",
                                            "&lt;&amp;"};
    for (const auto& text : texts) pair.server.table.SendFrame(text);
    // The status frame goes last over the same connection, so when Display shows it the three
    // texts have been handled too. It adds no line to the log, which the check of the last three
    // lines depends on.
    pair.server.table.SendFrame("ME:Sua vez, CLIENTE");
    ASSERT_TRUE(
        pumpUntil([&] { return pair.client.table.view.Display.caption() == "Sua vez, CLIENTE"; }));
    const auto& lines = pair.client.table.view.Memo1.lines();
    ASSERT_GE(lines.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Counted from the end, because the log may already hold lines from the start of the
        // connection.
        const ui::LogLine& line = lines[lines.size() - texts.size() + i];
        EXPECT_EQ(line.text, texts[i]);
        EXPECT_EQ(line.color, ui::kLogRed);
    }
    // An empty status is a valid one and clears the display.
    pair.server.table.SendFrame("ME:");
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.view.Display.caption().empty(); }));
}

TEST(Chat, KeysTypedWhileAloneWaitForAConnection) {
    TestTable server("SERVIDOR");
    TestTable client("CLIENTE");
    client.table.view.Edit1.setText("cheguei");
    // Without a connection Enter neither sends, nor clears the line, nor records it: the history
    // keeps its single empty entry, and Up finds nothing to put in place of the text. The same
    // Enter sends it once connected.
    client.table.view.Edit1.keyDown(kEnter);
    client.table.view.Edit1.keyDown(kUp);
    EXPECT_EQ(client.table.view.Edit1.text(), "cheguei");
    EXPECT_EQ(client.table.chat().chatHistory.size(), 1u);
    EXPECT_TRUE(client.sent.empty());

    client.connectTo(server.openServer());
    ASSERT_TRUE(pumpUntil([&] { return client.table.connection().connected; }));
    client.table.view.Edit1.keyDown(kEnter);
    ASSERT_TRUE(pumpUntil([&] { return logHas(server, "<CLIENTE>cheguei"); }));
}

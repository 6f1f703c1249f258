// SPDX-License-Identifier: GPL-3.0-or-later
// The chat line with its recall, the quick messages, the log and the peer's status texts.
#include <algorithm>

#include "table/table.h"

namespace quiranda {

namespace {

constexpr int kEnter = 13;
constexpr int kArrowUp = 38;
constexpr int kArrowDown = 40;
// Entry 0 (the empty line) and the five most recent sent lines.
constexpr int kHistoryEntries = 6;

// Every text a user typed loses its asterisks before it goes into a frame.
Bytes withoutAsterisks(std::string_view text) {
    Bytes out(text);
    std::erase(out, '*');
    return out;
}

}  // namespace

void Table::Edit971KeyDown(int key) {
    // Keys typed while alone stay in the chat line; the first Enter after connecting sends it.
    if (!connection_.connected) return;
    ui::EditView& line = view.Edit1;
    switch (key) {
        case kEnter: {
            if (line.text().empty()) return;
            chat_.chatHistoryIndex = 0;
            // With the player's own lines the log keeps at most eleven.
            if (view.Memo1.lineCount() > 10) view.Memo1.deleteFirstLine();
            // The history keeps the line as typed, asterisks and all.
            chat_.chatHistory.insert(
                chat_.chatHistory.begin() + (chat_.chatHistory.empty() ? 0 : 1), line.text());
            if (chat_.chatHistory.size() > static_cast<std::size_t>(kHistoryEntries))
                chat_.chatHistory.erase(chat_.chatHistory.begin() + kHistoryEntries);
            const Bytes chat = "<" + players_.myName + ">" + withoutAsterisks(line.text());
            view.Memo1.setCurrentColor(ui::kLogBlue);
            view.Memo1.addTypedLine(chat);
            services_.waits.paintNow();
            SendFrame(chat);
            line.setText("");
            return;
        }
        case kArrowUp:
            if (chat_.chatHistoryIndex + 1u < chat_.chatHistory.size()) ++chat_.chatHistoryIndex;
            break;
        case kArrowDown:
            if (chat_.chatHistoryIndex > 0) --chat_.chatHistoryIndex;
            break;
        default:
            return;
    }
    if (chat_.chatHistoryIndex < chat_.chatHistory.size())
        line.setText(chat_.chatHistory[chat_.chatHistoryIndex]);
}

void Table::mbClick(int n) {
    if (!connection_.connected) return;
    // Quick messages keep the log's current colour and are never trimmed for.
    const Bytes chat = "<" + players_.myName + ">" + withoutAsterisks(options_.messageTexts[5 + n]);
    view.Memo1.addTypedLine(chat);
    SendFrame(chat);
}

void Table::receiveStatus(const Message& message) {
    // Shown like this side's own status texts, cut to the one line the status line holds, with
    // the pause of a live hand taken at most once between two steps of the hand: a peer cannot
    // hold the game up by sending more of them.
    view.Display.setCaption(message.field().substr(0, kStatusChars));
    if (flow_.handLive) pauseForFrame(100);
}

void Table::logUnknown(std::string_view frame) {
    // A log that only receives keeps its last ten lines. The frame is kept as plain bytes: a
    // peer's text is never read as markup.
    if (view.Memo1.lineCount() > 9) view.Memo1.deleteFirstLine();
    view.Memo1.setCurrentColor(ui::kLogRed);
    // A chat line is a name and what fits in the chat line; a longer frame is cut to that. The
    // other player's chat ("<NAME>text") is shown as typed; any other text the peer sent may be
    // one the window knows and translates (an old table's refusal, a status of the game).
    const std::string_view line = frame.substr(0, kLogLineChars);
    if (line.starts_with('<'))
        view.Memo1.addTypedLine(line);
    else
        view.Memo1.addLine(line);
}

void Table::enableQuickButtons() {
    for (int n = 1; n <= 5; ++n)
        view.quickButton(n).setEnabled(!options_.messageTexts[5 + n].empty());
}

void Table::disableQuickButtons() {
    for (int n = 1; n <= 5; ++n) view.quickButton(n).setEnabled(false);
}

}  // namespace quiranda

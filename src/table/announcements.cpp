// The game says what the other player did: every call, answer, run and decision about the hand
// of eleven, in the log and on the status line, as the match engine learns of it. The server
// side's silent steps (its run, giving up its hand of eleven) are told as the engine reads them
// from the frames that follow, so both players learn the same things. Nothing goes on the wire.
#include <algorithm>
#include <array>
#include <string_view>

#include "table/table.h"

namespace quiranda {

namespace {

// What a call asks for, by the level of the hand once it is made.
constexpr std::array<std::string_view, 5> kCallWords = {"TRUCO", "SEIS", "NOVE", "DOZE", "DOZE"};

std::string_view callWord(int level) {
    return kCallWords[static_cast<std::size_t>(std::clamp(level, 0, 4))];
}

// What the step says of the player who took it; empty for the steps nobody needs told (a cut, a
// card, which the table shows anyway).
Bytes whatWasDone(rules::ActionKind kind, int level) {
    using rules::ActionKind;
    switch (kind) {
        case ActionKind::Truco:
        case ActionKind::Raise:
            return " pediu " + Bytes(callWord(level));
        case ActionKind::Accept:
            return " aceitou";
        case ActionKind::Refuse:
            return " não quis"_w;
        case ActionKind::Run:
            return " correu";
        case ActionKind::PlayEleven:
            return " joga a mão de onze"_w;
        case ActionKind::GiveEleven:
            return " não quis jogar a mão de onze"_w;
        default:
            return {};
    }
}

}  // namespace

void Table::announceStep(rules::Side who, rules::Action action, const rules::HandState& hand) {
    if (who == seat() || players_.opponentName.empty()) return;
    const Bytes done = whatWasDone(action.kind, hand.level);
    if (done.empty()) return;
    const Bytes text = players_.opponentName + done;
    // The status line shows it until the game's next status; the log keeps it with the last
    // ten lines. The engine is in the middle of a frame: no pause is taken here.
    view.Display.setCaption(text.substr(0, kStatusChars));
    if (view.Memo1.lineCount() > 9) view.Memo1.deleteFirstLine();
    const ui::Rgb before = view.Memo1.currentColor();
    view.Memo1.setCurrentColor(ui::kLogGreen);
    view.Memo1.addLine(text.substr(0, kLogLineChars));
    view.Memo1.setCurrentColor(before);
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
// The game says what the other player did: every call, answer, run and decision about the hand
// of eleven, in the log and on the status line, as the match engine learns of it. The server
// side's silent steps (its run, giving up its hand of eleven) are told as the engine reads them
// from the frames that follow, so both players learn the same things. Nothing goes on the wire.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "table/table.h"

namespace quiranda {

namespace {

// What a call asks for, by the level of the hand once it is made, in the hand's rule set
// ("NOVE" in paulista, "DEZ" in mineiro).
std::string_view callWord(const rules::HandState& hand, int level) {
    return hand.rules->callNames[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

// What the step says of the player who took it; empty for the steps nobody needs told (a cut, a
// card, which the table shows anyway).
Bytes whatWasDone(rules::ActionKind kind, const rules::HandState& hand, int level) {
    using rules::ActionKind;
    switch (kind) {
        case ActionKind::Truco:
        case ActionKind::Raise:
            return " pediu " + Bytes(callWord(hand, level));
        case ActionKind::Accept:
            return " aceitou";
        case ActionKind::Refuse:
            return " não quis"_w;
        case ActionKind::Run:
            return " correu";
        case ActionKind::PlayEleven:
            return " joga a mão de "_w + Bytes(hand.rules->decidingWord[2]);
        case ActionKind::GiveEleven:
            return " não quis jogar a mão de "_w + Bytes(hand.rules->decidingWord[2]);
        default:
            return {};
    }
}

// What the other player says of its step, as the window shows it at its portrait.
Bytes whatIsSaid(rules::ActionKind kind, const rules::HandState& hand, int level) {
    using rules::ActionKind;
    switch (kind) {
        case ActionKind::Truco:
        case ActionKind::Raise:
            return Bytes(callWord(hand, level)) + "!";
        case ActionKind::Accept:
            return "Quero";
        case ActionKind::Refuse:
            return "Não quero"_w;
        case ActionKind::Run:
            return "Corro";
        case ActionKind::PlayEleven:
            return "Jogo a mão de "_w + Bytes(hand.rules->decidingWord[2]);
        case ActionKind::GiveEleven:
            return "Não jogo a mão de "_w + Bytes(hand.rules->decidingWord[2]);
        default:
            return {};
    }
}

}  // namespace

void Table::announceStep(rules::Side who, rules::Action action, const rules::HandState& hand) {
    const Bytes done = whatWasDone(action.kind, hand, hand.level);
    if (done.empty()) return;
    // The player's own calls and answers are kept in the log too, for the record of the hand.
    if (who == seat()) return logGameLine("Você"_w + done);
    if (players_.opponentName.empty()) return;
    const Bytes text = players_.opponentName + done;
    // The status line shows it until the game's next status; the log keeps it with the last
    // ten lines; the window shows the words at the other player's portrait. The engine is in
    // the middle of a frame: no pause is taken here.
    view.Display.setCaption(text.substr(0, kStatusChars));
    logGameLine(text);
    newsSeen_.callSaid = whatIsSaid(action.kind, hand, hand.level);
}

void Table::logGameLine(const Bytes& text) {
    if (view.Memo1.lineCount() > 9) view.Memo1.deleteFirstLine();
    const ui::Rgb before = view.Memo1.currentColor();
    view.Memo1.setCurrentColor(ui::kLogGreen);
    view.Memo1.addLine(text.substr(0, kLogLineChars));
    view.Memo1.setCurrentColor(before);
}

Bytes Table::announceHandResult(rules::Side taker, int points) {
    const Bytes who = taker == seat()                  ? Bytes("Você"_w)
                      : !players_.opponentName.empty() ? players_.opponentName
                      : taker == rules::Side::Client   ? Bytes("CLIENTE")
                                                       : Bytes("SERVIDOR");
    const int mine = std::min(engine_.points(taker), 12);
    const int theirs = std::min(engine_.points(rules::opponentOf(taker)), 12);
    const Bytes text = who + " fez " + std::to_string(points) +
                       (points == 1 ? " ponto" : " pontos") + " — "_w + std::to_string(mine) +
                       " x " + std::to_string(theirs);
    logGameLine(text);
    return text;
}

Bytes Table::stakesText(std::string_view take, int worth, int refused) const {
    const Bytes other =
        players_.opponentName.empty() ? Bytes("o outro jogador") : players_.opponentName;
    return Bytes(take) + " vale " + std::to_string(worth) + "; recusar dá "_w +
           std::to_string(refused) + " a " + other;
}

}  // namespace quiranda

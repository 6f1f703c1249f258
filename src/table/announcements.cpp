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
#include "view/shown.h"

namespace quiranda {

namespace {

// What a call asks for, by the level of the hand once it is made, in the hand's rule set
// ("NOVE" in paulista, "DEZ" in mineiro).
Bytes callWord(const rules::HandState& hand, int level) {
    return cp1252::fromUtf8(
        hand.rules->callNames[static_cast<std::size_t>(std::clamp(level, 0, 3))]);
}

// The deciding hand's number as a sentence says it ("onze", "dez").
Bytes decidingWord(const rules::HandState& hand) {
    return cp1252::fromUtf8(hand.rules->decidingWord[2]);
}

// What a step says of the player who took it, as the log and the status line say it of the
// player himself ("Você aceitou") and of the other one ("%1 aceitou", the name filled in).
struct Told {
    WText own;
    WText other;
};

// Empty for the steps nobody needs told (a cut, a card, which the table shows anyway).
Bytes whatWasDone(rules::ActionKind kind, const rules::HandState& hand, int level,
                  std::string_view otherName) {
    using rules::ActionKind;
    using ui::Shown;
    Told told{WText(""), WText("")};
    Bytes part;
    switch (kind) {
        case ActionKind::Truco:
        case ActionKind::Raise:
            told = {Shown::tr("Você pediu %1"_w), Shown::tr("%1 pediu %2")};
            part = callWord(hand, level);
            break;
        case ActionKind::Accept:
            told = {Shown::tr("Você aceitou"_w), Shown::tr("%1 aceitou")};
            break;
        case ActionKind::Refuse:
            told = {Shown::tr("Você não quis"_w), Shown::tr("%1 não quis"_w)};
            break;
        case ActionKind::Run:
            told = {Shown::tr("Você correu"_w), Shown::tr("%1 correu")};
            break;
        case ActionKind::PlayEleven:
            told = {Shown::tr("Você joga a mão de %1"_w), Shown::tr("%1 joga a mão de %2"_w)};
            part = decidingWord(hand);
            break;
        case ActionKind::GiveEleven:
            told = {Shown::tr("Você não quis jogar a mão de %1"_w),
                    Shown::tr("%1 não quis jogar a mão de %2"_w)};
            part = decidingWord(hand);
            break;
        default:
            return {};
    }
    return otherName.empty() ? ui::fill(told.own, {part}) : ui::fill(told.other, {otherName, part});
}

// What the other player says of its step, as the window shows it at its portrait.
Bytes whatIsSaid(rules::ActionKind kind, const rules::HandState& hand, int level) {
    using rules::ActionKind;
    using ui::Shown;
    switch (kind) {
        case ActionKind::Truco:
        case ActionKind::Raise:
            return ui::fill(Shown::tr("%1!"), {callWord(hand, level)});
        case ActionKind::Accept:
            return Shown::tr("Quero");
        case ActionKind::Refuse:
            return Shown::tr("Não quero"_w);
        case ActionKind::Run:
            return Shown::tr("Corro");
        case ActionKind::PlayEleven:
            return ui::fill(Shown::tr("Jogo a mão de %1"_w), {decidingWord(hand)});
        case ActionKind::GiveEleven:
            return ui::fill(Shown::tr("Não jogo a mão de %1"_w), {decidingWord(hand)});
        default:
            return {};
    }
}

}  // namespace

void Table::announceStep(rules::Side who, rules::Action action, const rules::HandState& hand) {
    // The player's own calls and answers are kept in the log too, for the record of the hand.
    if (who == seat()) {
        const Bytes done = whatWasDone(action.kind, hand, hand.level, "");
        if (!done.empty()) logGameLine(done);
        return;
    }
    if (players_.opponentName.empty()) return;
    const Bytes text = whatWasDone(action.kind, hand, hand.level, players_.opponentName);
    if (text.empty()) return;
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
    using ui::Shown;
    const std::string mine = std::to_string(std::min(engine_.points(taker), 12));
    const std::string theirs =
        std::to_string(std::min(engine_.points(rules::opponentOf(taker)), 12));
    const std::string made = std::to_string(points);
    Bytes text;
    if (taker == seat()) {
        text = ui::fill(points == 1 ? Shown::tr("Você fez %1 ponto — %2 x %3"_w)
                                    : Shown::tr("Você fez %1 pontos — %2 x %3"_w),
                        {made, mine, theirs});
    } else {
        const Bytes who = !players_.opponentName.empty() ? players_.opponentName
                          : taker == rules::Side::Client ? Bytes(Shown::tr("CLIENTE"))
                                                         : Bytes(Shown::tr("SERVIDOR"));
        text = ui::fill(points == 1 ? Shown::tr("%1 fez %2 ponto — %3 x %4"_w)
                                    : Shown::tr("%1 fez %2 pontos — %3 x %4"_w),
                        {who, made, mine, theirs});
    }
    logGameLine(text);
    return text;
}

Bytes Table::stakesText(std::string_view take, int worth, int refused) const {
    const std::string points = std::to_string(worth), given = std::to_string(refused);
    if (players_.opponentName.empty())
        return ui::fill(ui::Shown::tr("%1 vale %2; recusar dá %3 ao outro jogador"_w),
                        {take, points, given});
    return ui::fill(ui::Shown::tr("%1 vale %2; recusar dá %3 a %4"_w),
                    {take, points, given, players_.opponentName});
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of each control of the table: what kind of thing it is and what it
// says, from the view model's state alone ("Sua carta 2: sete de copas", "Placar: você 5, MAQUINA
// 4"). Every text a screen reader speaks for the window is written here, so that a language can be
// given to all of them in one place. The texts are the game's Windows-1252, like its captions.
#include <string_view>

#include "view/controls.h"
#include "view/table_news.h"

namespace quiranda::ui {

class TableView;

enum class AccessRole {
    Hidden,  // decoration, or a copy of what another control says: not in the reader's tree
    Group,   // a panel that holds named controls
    Button,
    Toggle,   // a button that stays down (EscondeB, TricksButton)
    Picture,  // a card that shows something but takes no click now
    Text,
    Status,  // the status line
    Edit,
    Log,
};

struct AccessInfo {
    AccessRole role = AccessRole::Hidden;
    Bytes name;
};

// A card of the deck by its Portuguese name, from the value and suit the card shows: "sete de
// copas", "ás de espadas", "doze de ouros".
Bytes spokenCard(int value, int suit);
// A rank alone, as a card code writes it ("6 ", "A ", "12", or trimmed "6"): "seis".
Bytes spokenRank(std::string_view rank);

// What the reader is told of a control of any form of the window: for the table, by its part in
// the game; for a dialog, by its kind and caption.
AccessInfo accessInfo(const Form& form, const Control& c);
AccessInfo tableAccessInfo(const TableView& v, const Control& c);

// The trick the window keeps in view after the table has judged it, drawn as cards of a form of
// their own: `client` says whose card it is, `last` whether it is the last trick, smaller,
// beside the table.
AccessInfo heldTrickInfo(const TableView& v, const CardView& card, bool client, bool last);

// The lines the reader speaks when something happens at the table, as the news tell it (a call,
// an answer, a trick taken, a hand's points); empty for news that speak nothing.
Bytes spokenNews(const TableView& v, const TableNews& news);

// The status line's texts the reader speaks as they appear: those that ask this player to act
// (the turn, the cut) or end the game (a lost connection, a finished match); empty for the rest,
// which the status line still shows (the waits, the idle lights' banners).
Bytes spokenStatus(const Bytes& caption);

}  // namespace quiranda::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The table's keys: the whole game can be played without the mouse. The chat line has the
// keyboard until Escape hands it to the table; the arrows then choose a card among those that can
// be pressed now (the spread deck for the cut, else the hand) and Enter presses it, as a click
// would. The chosen card is the form's active control, so the window shows it and a screen reader
// says it.
#include <algorithm>

#include "view/table_view.h"

namespace quiranda::ui {

std::vector<CardView*> TableView::keyChoices() {
    std::vector<CardView*> cut;
    for (int i = 1; i <= DeckCards::size(); ++i) {
        CardView& c = deck[i];
        if (c.visible() && c.enabled() && c.armed() == rules::ActionKind::Cut) cut.push_back(&c);
    }
    if (!cut.empty()) return cut;
    std::vector<CardView*> hand;
    for (CardView* c : ownHand())
        if (c->visible()) hand.push_back(c);
    return hand;
}

namespace {

// The card `step` places from the one chosen now; from none, the first or the last.
CardView* stepped(const std::vector<CardView*>& choices, Control* now, int step) {
    if (choices.empty()) return nullptr;
    const auto at = std::find(choices.begin(), choices.end(), now);
    const int last = static_cast<int>(choices.size()) - 1;
    if (at == choices.end()) return choices[step > 0 ? 0 : static_cast<std::size_t>(last)];
    const int i = std::clamp(static_cast<int>(at - choices.begin()) + step, 0, last);
    return choices[static_cast<std::size_t>(i)];
}

}  // namespace

bool TableView::keyPressed(int key) {
    if (activeControl() == &Edit1) {
        if (key != kKeyEscape) return false;
        setActiveControl(&PAPEL);
        return true;
    }
    // After a press the chosen card may have left the hand (played) or the table (the deck cut):
    // the keyboard stays with the table.
    const auto keepTheKeys = [this] {
        const auto choices = keyChoices();
        if (std::find(choices.begin(), choices.end(), activeControl()) == choices.end())
            setActiveControl(&PAPEL);
    };
    switch (key) {
        case '1':
        case '2':
        case '3':
            ownHand()[static_cast<std::size_t>(key - '1')]->clickCard();
            keepTheKeys();
            return true;
        case 'E':
            EscondeB.click();
            return true;
        case 'T':
            TrucoButton.click();
            keepTheKeys();
            return true;
        case 'C':
            CorreButton.click();
            keepTheKeys();
            return true;
        case kKeyLeft:
        case kKeyUp:
        case kKeyRight:
        case kKeyDown: {
            const int step = key == kKeyLeft || key == kKeyUp ? -1 : 1;
            if (CardView* next = stepped(keyChoices(), activeControl(), step))
                setActiveControl(next);
            return true;
        }
        case kKeyHome:
        case kKeyEnd: {
            const auto choices = keyChoices();
            if (!choices.empty())
                setActiveControl(key == kKeyHome ? choices.front() : choices.back());
            return true;
        }
        case kKeyEnter:
        case kKeySpace: {
            const auto choices = keyChoices();
            const auto chosen = std::find(choices.begin(), choices.end(), activeControl());
            if (chosen != choices.end()) (*chosen)->clickCard();
            keepTheKeys();
            return true;
        }
        case kKeyEscape:
            setActiveControl(&PAPEL);
            return true;
        default:
            // The player started to write: the key goes on to the chat line.
            setActiveControl(&Edit1);
            return false;
    }
}

}  // namespace quiranda::ui

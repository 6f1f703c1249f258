// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window "Como Jogar o TRUCO": the normal order of the cards, the manilha and the rules,
// shown as pictures of cards beside short texts. Nothing in it reacts but the rules' scroll bar.
#include <array>

#include "view/controls.h"

namespace quiranda::ui {

class HelpWindow : public Form {
  public:
    HelpWindow();

    Control Title;
    Control SequenceBox, SequenceHeading, SequenceText;
    Control SequenceFrame;
    std::array<CardView*, 10> sequence{};  // 3, 2, A, 12, 11, 10, 7, 6, 5, 4 of Paus
    Control ManilhaFrame;
    CardView TurnedBack, TurnedUp, Manilha;
    Control ManilhaBox, ManilhaHeading, ManilhaText;
    Control RulesBox, RulesHeading;
    LogView Rules;
    Control Resolution;
};

}  // namespace quiranda::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer to a truco call (TForm7): the called player accepts, refuses, or accepts and raises
// at once. Created for one answer and freed right after; closing it without a button leaves the
// answer empty, which every side takes as a refusal.
#include <cstdint>

#include "rules/rule_set.h"
#include "view/controls.h"

namespace quiranda::ui {

class AnswerDialog : public Form {
  public:
    // trucoLevel: the level the call is made at (the raise button names the next call);
    // trucoButton: the table's own call button, which a raise disables at once.
    AnswerDialog(std::uint8_t trucoLevel, Control& trucoButton);

    Control LabelEffect1, Retruco, SIM, NAO;
    // What the answer is worth: "Aceitar vale 3; recusar dá 1 a MAQUINA".
    Control Stakes;
    Bytes answer;
    // The names of the calls: the raise button names the set's next one ("DEZ" in mineiro).
    const rules::RuleSet* rules = &rules::paulista();

    void FormShow();
    void SIMClick();
    void NAOClick();
    void RetrucoClick();

  private:
    std::uint8_t trucoLevel_;
    Control& trucoButton_;
};

}  // namespace quiranda::ui

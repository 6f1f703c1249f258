// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question to the player who stands at 11 (TForm12): play this hand, or give it away. It has
// no close box; closing it any other way leaves Accepted false, the same as "Não".
#include "view/controls.h"

namespace quiranda::ui {

class ElevenDialog : public Form {
  public:
    ElevenDialog();

    Control Label1, Label2, Sim, Nao;
    // What the answer is worth: "Jogar vale 3; recusar dá 1 a MAQUINA".
    Control Stakes;
    bool Accepted = false;

    void SimClick();
    void NaoClick();
};

}  // namespace quiranda::ui

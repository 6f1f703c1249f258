// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box of the quick match's wait: what is asked for, and how long the player has waited,
// counted by the box's own one-second timer. It closes by itself once a partner is found (the
// table then waits for the pairing as after a room's code), and "Cancelar" leaves the queue.
#include <string>

#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TFormRapido : public Form {
  public:
    TFormRapido(Table& owner, std::string rules);

    Control Label1;
    Control Espera;
    Control Cancelar;
    TimerCtl Timer1;

    void CancelarClick();
    void Timer1Timer();

    // "m:ss" of a wait of `seconds`.
    static std::string waited(int seconds);

  private:
    Table& owner_;
    int seconds_ = 0;
};

}  // namespace quiranda::ui

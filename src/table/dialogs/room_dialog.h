// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box that shows the code of a room just opened on the meeting server, for the player to
// pass on to the other one (read out, or copied with "Copiar" into a message). The table waits
// for its guest as a server does, whether the box is open or not; the box closes by itself when
// the guest is in or the room has gone.
#include <string>

#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TFormSala : public Form {
  public:
    TFormSala(Table& owner, std::string code);

    Control Label1;
    Control Codigo;
    Control Label2;
    Control Copiar;
    Control Ok;
    TimerCtl Timer1;

    void CopiarClick();
    void OkClick();
    void Timer1Timer();

  private:
    Table& owner_;
    std::string code_;
};

}  // namespace quiranda::ui

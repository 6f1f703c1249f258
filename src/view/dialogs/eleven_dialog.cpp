// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/eleven_dialog.h"

#include "view/shown.h"

namespace quiranda::ui {

// Lays out a two-line question with two buttons. Each button's handler writes Accepted and then
// closes the form, so the answer is in place before anything that runs on closing.
ElevenDialog::ElevenDialog()
    : Form("TForm12", Shown::tr("Mão de Onze "_w), 312, 128),
      Label1(*this, Kind::Label, "Label1", nullptr, 8, 8, 296, 33),
      Label2(*this, Kind::Label, "Label2", nullptr, 8, 40, 296, 33),
      Sim(*this, Kind::ToolButton, "Sim", nullptr, 64, 76, 81, 27),
      Nao(*this, Kind::ToolButton, "Nao", nullptr, 168, 76, 81, 27),
      Stakes(*this, Kind::Label, "Stakes", nullptr, 4, 108, 304, 16) {
    placement = Placement::OverOtherHand;
    // Only the look is set here: the text depends on what the hand is worth, so it has to be set
    // from outside.
    Stakes.font = Font{"Arial", 12, true, false};
    Stakes.align = Align::Center;
    // Controls cannot be copied, so the list holds their addresses.
    for (Control* label : {&Label1, &Label2}) {
        label->font = Font{"Times New Roman", 24, true, false};
        label->align = Align::Center;
        label->setFontColor(rgb(0, 0, 128));
    }
    Label1.setCaption(Shown::tr("Mão de Onze para Você"_w));
    Label2.setCaption(Shown::tr("Deseja Continuar ?"));
    Sim.setCaption(Shown::tr("Sim"));
    Nao.setCaption(Shown::tr("Não"_w));
    Sim.onClick = [this] { SimClick(); };
    Nao.onClick = [this] { NaoClick(); };
}

void ElevenDialog::SimClick() {
    Accepted = true;
    close();
}

void ElevenDialog::NaoClick() {
    // False is also the starting value; writing it here overrides an earlier Sim on the same
    // object.
    Accepted = false;
    close();
}

}  // namespace quiranda::ui

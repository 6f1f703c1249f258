// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/answer_dialog.h"

#include "view/shown.h"

namespace quiranda::ui {

AnswerDialog::AnswerDialog(std::uint8_t trucoLevel, Control& trucoButton)
    : Form("TForm7", Shown::tr("TRUCO      "), 329, 111),
      LabelEffect1(*this, Kind::Label, "LabelEffect1", nullptr, 0, 0, 329, 41),
      Retruco(*this, Kind::Button, "Retruco", nullptr, 8, 50, 97, 33),
      SIM(*this, Kind::Button, "SIM", nullptr, 116, 50, 97, 33),
      NAO(*this, Kind::Button, "NAO", nullptr, 224, 50, 97, 33),
      Stakes(*this, Kind::Label, "Stakes", nullptr, 4, 90, 321, 16),
      trucoLevel_(trucoLevel),
      trucoButton_(trucoButton) {
    placement = Placement::OverOtherHand;
    Stakes.font = Font{"Arial", 12, true, false};
    Stakes.align = Align::Center;
    LabelEffect1.font = Font{"Times New Roman", 27, true, false};
    LabelEffect1.align = Align::Center;
    LabelEffect1.setFontColor(rgb(255, 0, 0));
    Retruco.setCaption(Shown::tr("SEIS"));
    SIM.setCaption(Shown::tr("&SIM"));
    NAO.setCaption(Shown::tr("&Não"_w));
    onShow = [this] { FormShow(); };
    Retruco.onClick = [this] { RetrucoClick(); };
    SIM.onClick = [this] { SIMClick(); };
    NAO.onClick = [this] { NAOClick(); };
}

void AnswerDialog::FormShow() {
    answer.clear();
    Retruco.setEnabled(true);
    // The raise names the call after the one being answered; a call of DOZE cannot be raised.
    switch (trucoLevel_) {
        case 0:
            Retruco.setCaption(Shown::tr("SEIS"));
            break;
        case 1:
            Retruco.setCaption(rules->callNames[2] == "DEZ" ? Shown::tr("DEZ") : Shown::tr("NOVE"));
            break;
        case 2:
            Retruco.setCaption(Shown::tr("DOZE"));
            break;
        default:
            Retruco.setEnabled(false);
    }
}

void AnswerDialog::SIMClick() {
    answer = "SIM";
    close();
}

void AnswerDialog::NAOClick() {
    answer = "NAO";
    close();
}

void AnswerDialog::RetrucoClick() {
    // The raise is a call of this side's own: its call button must not offer a second one.
    trucoButton_.setEnabled(false);
    answer = "TRUCO";
    close();
}

}  // namespace quiranda::ui

// The score displays, the tally lights and the idle animations over them.
#include "game/table.h"

namespace quiranda {

void Table::ShowScore(std::string_view text, ui::Rgb colour, ui::LcdView& display) {
    Bytes t(text);
    // On these two displays a text of two or more characters is cut to its first two with a space
    // between, so "12" becomes "1 2".
    if ((display.name() == "PST" || display.name() == "PMT") && t.size() >= 2)
        t = Bytes{t[0], ' ', t[1]};
    const int pad = (display.cells - static_cast<int>(t.size())) / 2;
    // Three characters in eight cells get two spaces; a text that fills the cells gets none.
    if (pad > 0) t.insert(0, static_cast<std::size_t>(pad), ' ');
    display.setText(t);
    display.setLitColor(colour);
}

void Table::SetLight(ui::Control& image, int lamp) {
    image.setPicture(view.lampImage(lamp).picture());
}

void Table::LuzesTimer() {}
void Table::PiscaLuzTimer() {}
void Table::Image14Click() {}
void Table::Image12Click() {}
void Table::Image24Click() {}
void Table::PMTClick() {}
void Table::PSTClick() {}

}  // namespace quiranda

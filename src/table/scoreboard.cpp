// SPDX-License-Identifier: GPL-3.0-or-later
// The score displays, the tally lights and the idle animations over them.
#include "table/table.h"
#include "view/status_texts.h"

namespace quiranda {

namespace {

// The lamp numbers of tally light n: green at the bottom, yellow in the middle, red on top.
int unlitLamp(int n) {
    return n <= 4 ? 0 : n <= 8 ? 2 : 4;
}

int litLamp(int n) {
    return unlitLamp(n) + 1;
}

}  // namespace

void Table::ShowScore(std::string_view text, ui::Rgb colour, ui::LcdView& display) {
    Bytes t(text);
    if ((display.name() == "PST" || display.name() == "PMT") && t.size() >= 2)
        t = Bytes{t[0], ' ', t[1]};
    const int pad = (display.cells - static_cast<int>(t.size())) / 2;
    if (pad > 0) t.insert(0, static_cast<std::size_t>(pad), ' ');
    display.setText(t);
    display.setLitColor(colour);
}

void Table::SetLight(ui::Control& image, int lamp) {
    image.setPicture(view.lampImage(lamp).picture());
}

// Both lights of pair n, the server side's column first.
static void setPair(Table& t, int n, bool lit) {
    const int lamp = lit ? litLamp(n) : unlitLamp(n);
    t.SetLight(*t.view.serverTally[n], lamp);
    t.SetLight(*t.view.clientTally[n], lamp);
}

static void colourTrucoLamps(Table& t, ui::Rgb colour) {
    for (ui::Control* label : t.view.trucoLamps()) label->setFontColor(colour);
}

void Table::LuzesTimer() {
    // The animation freezes while another program has the focus and resumes where it stopped.
    if (!applicationActive()) return;
    if (lights_.lightPos >= 1 && lights_.lightPos <= 12) setPair(*this, lights_.lightPos, false);
    colourTrucoLamps(*this, ui::kLampDim);
    if (lights_.lightSweeps == 3) {
        // Three passes over the top: the flash takes over, the light stays where it is.
        lights_.blinkPhase = 1;
        lights_.lightSweeps = 0;
        view.PiscaLuz.setEnabled(true);
        view.Luzes.setEnabled(false);
    } else {
        lights_.lightPos += lights_.lightDown ? -1 : 1;
    }
    if (lights_.lightSweeps == 1) ShowStatus(ui::kFirstBanner);
    if (lights_.lightSweeps == 2) ShowStatus(ui::kSecondBanner);
    if (lights_.lightPos >= 1 && lights_.lightPos <= 12) setPair(*this, lights_.lightPos, true);
    if (lights_.lightPos > 12) {
        lights_.lightDown = true;
        ++lights_.lightSweeps;
    }
    if (lights_.lightPos < 2) lights_.lightDown = false;
}

void Table::PiscaLuzTimer() {
    if (!applicationActive()) return;
    ++lights_.blinkPhase;
    ++lights_.blinkTicks;
    ShowStatus(ui::kCreditLine);
    ShowStatus("");
    ShowStatus(ui::kCreditLine);
    colourTrucoLamps(*this, ui::kLampLit);
    if (lights_.blinkPhase == 2 || lights_.blinkPhase == 3)
        for (int n = 1; n <= 12; ++n) setPair(*this, n, lights_.blinkPhase == 2);
    if (lights_.blinkPhase > 2) lights_.blinkPhase = 1;
    if (lights_.blinkTicks == 6) {
        view.PiscaLuz.setEnabled(false);
        view.Luzes.setEnabled(true);
        lights_.blinkTicks = 0;
    }
}

// The hidden sequence: second light of the left column, top right, top left, left display,
// right display. Any step out of order starts it over; nothing is shown or sent.
void Table::Image14Click() {
    lights_.revealSteps[1] = true;
}

void Table::Image12Click() {
    if (lights_.revealSteps[1])
        lights_.revealSteps[2] = true;
    else
        lights_.revealSteps.fill(false);
}

void Table::Image24Click() {
    if (lights_.revealSteps[1] && lights_.revealSteps[2])
        lights_.revealSteps[3] = true;
    else
        lights_.revealSteps.fill(false);
}

void Table::PMTClick() {
    if (lights_.revealSteps[1] && lights_.revealSteps[2] && lights_.revealSteps[3])
        lights_.revealSteps[4] = true;
    else
        lights_.revealSteps.fill(false);
}

void Table::PSTClick() {
    const bool complete = lights_.revealSteps[1] && lights_.revealSteps[2] &&
                          lights_.revealSteps[3] && lights_.revealSteps[4];
    lights_.revealSteps.fill(false);
    if (!complete) return;
    for (ui::CardView* c : view.opponentHand()) c->setShow(ui::ShowMode::Face);
}

bool Table::applicationActive() {
    for (TableWatcher* w : std::vector(watchers_))
        if (const std::optional<bool> active = w->applicationActive()) return *active;
    return true;
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
// The marks on the score panels that say who acts now, who is mão and pé of the hand, and who
// cuts the next one. They lie inside each panel, over its edge and its photo, where the design
// has only the picture.
#include <string>

#include "view/shown.h"
#include "view/table_view.h"

namespace quiranda::ui {

void TableView::buildTurnMarks() {
    constexpr Rgb kGlow = rgb(255, 215, 0);
    constexpr Rgb kPlate = rgb(0, 0, 64);
    constexpr int kRing = 3;
    const std::array<Control*, 2> panels = {&Panel2, &Panel4};
    const std::array<Control*, 2> photos = {&ADVImage, &Image25};
    for (std::size_t seat = 0; seat < 2; ++seat) {
        Control& panel = *panels[seat];
        const Control& photo = *photos[seat];
        const std::string side = seat == 0 ? "Client" : "Server";
        const int w = panel.width(), h = panel.height();
        const int edges[4][4] = {
            {0, 0, w, kRing}, {0, h - kRing, w, kRing}, {0, 0, kRing, h}, {w - kRing, 0, kRing, h}};
        for (std::size_t e = 0; e < 4; ++e) {
            auto& strip = make<Control>(Kind::Label, side + "Turn" + std::to_string(e + 1), &panel,
                                        edges[e][0], edges[e][1], edges[e][2], edges[e][3]);
            strip.transparent = false;
            strip.color = kGlow;
            turnRing[seat][e] = &strip;
        }
        auto& role = make<Control>(Kind::Label, side + "Role", &panel, photo.left() + 2,
                                   photo.top() + 2, 28, 13);
        auto& cuts = make<Control>(Kind::Label, side + "CutsNext", &panel, photo.left(),
                                   photo.top() + photo.height() - 13, photo.width(), 13);
        for (Control* c : {&role, &cuts}) {
            c->font = Font{"Arial", 9, true, false};
            c->align = Align::Center;
            c->transparent = false;
            c->color = kPlate;
            c->setFontColor(kGlow);
            c->setVisible(false);
        }
        cuts.setCaption(Shown::tr("CORTA A PRÓXIMA"_w));
        cuts.hint = {Shown::tr("Quem corta o baralho na próxima mão"_w)};
        role.hint = {Shown::tr("A mão joga primeiro na primeira jogada; o pé, por último"_w)};
        handRole[seat] = &role;
        cutsNext[seat] = &cuts;
        for (Control* strip : turnRing[seat]) strip->setVisible(false);
    }
}

}  // namespace quiranda::ui

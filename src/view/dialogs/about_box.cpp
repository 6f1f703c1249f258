// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/about_box.h"

#include "view/shown.h"

#include "version.h"

namespace quiranda::ui {

// Builds the whole window in one pass and leaves nothing to do later but close it. Panel1 is
// declared ahead of the controls that take its address as parent, so it is constructed before
// them. Their positions count from its corner, while the OK button sits on the form itself.
AboutBox::AboutBox()
    : Form("TAboutBox", Shown::tr("Sobre..."), 298, 213),
      Panel1(*this, Kind::Panel, "Panel1", nullptr, 8, 8, 281, 161),
      ProgramIcon(*this, Kind::Image, "ProgramIcon", &Panel1, 12, 12, 64, 64),
      ProductName(*this, Kind::Label, "ProductName", &Panel1, 84, 14, 188, 44),
      Version(*this, Kind::Label, "Version", &Panel1, 84, 58, 188, 18),
      Copyright(*this, Kind::Label, "Copyright", &Panel1, 12, 92, 257, 18),
      Comments(*this, Kind::Label, "Comments", &Panel1, 12, 112, 257, 40),
      OKButton(*this, Kind::Button, "OKButton", nullptr, 111, 178, 75, 25) {
    // A control starts out transparent with a black background colour, so the grey needs both
    // assignments.
    Panel1.transparent = false;
    Panel1.color = rgb(192, 192, 192);
    Panel1.bevel = Bevel::Sunken;
    ProgramIcon.setPicture({Picture::Kind::Icon, 0});
    ProgramIcon.stretch = true;

    ProductName.setCaption("QUIRANDA");
    ProductName.effect = Effect::Gold;
    ProductName.font = {"Times New Roman", 32, true, true};
    ProductName.align = Align::Center;
    // Shown::tr gets the text with %1 still in it and fill puts the number in afterwards, so the
    // text to translate stays the same from one program version to the next.
    Version.setCaption(fill(Shown::tr("Versão %1"_w), {kProgramVersion}));
    Version.font = {"Arial", 12, true, false};
    Version.align = Align::Center;
    Version.setFontColor(rgb(0, 0, 128));
    Copyright.setCaption(Shown::tr("Truco paulista para dois jogadores em rede"));
    Copyright.font = {"Arial", 11, true, false};
    Copyright.align = Align::Center;
    // The licence, as the GPL asks a program with a window to show it.
    Comments.setCaption(
        Shown::tr("Software livre sob a licença GNU GPL, versão 3 ou posterior, sem garantia "
                  "alguma."_w));
    Comments.font = {"Times New Roman", 12, false, true};
    Comments.align = Align::Center;
    Comments.wordWrap = true;

    OKButton.setCaption(Shown::tr("OK"));
    OKButton.defaultButton = true;
    OKButton.onClick = [this] { close(); };
}

}  // namespace quiranda::ui

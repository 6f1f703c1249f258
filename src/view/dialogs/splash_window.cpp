// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/splash_window.h"

#include "view/shown.h"

#include <algorithm>

#include "version.h"

namespace quiranda::ui {

// Lays out the start-up picture, its texts and its bar at fixed places in a 279 by 282 form, after
// which advance() is the one thing here that changes it.
SplashWindow::SplashWindow()
    : Form("TForm6", "", 279, 282),
      Image1(*this, Kind::Image, "Image1", nullptr, 0, 0, 279, 282),
      Label1(*this, Kind::Label, "Label1", nullptr, 232, 240, 44, 30),
      Label2(*this, Kind::Label, "Label2", nullptr, 32, 240, 190, 16),
      Bar1(*this, Kind::ProgressBar, "Bar1", nullptr, 16, 264, 150, 6, 0, 100),
      ico(*this, Kind::Image, "ico", nullptr, 0, 0, 48, 48) {
    Image1.setPicture({Picture::Kind::Splash, 0});
    Image1.stretch = true;
    Label1.setCaption(kProgramVersion);
    Label1.font = {"Times New Roman", 27, true, true};
    Label1.effect = Effect::Gold;
    Label2.setCaption(Shown::tr("Truco paulista a dois, pela rede"));
    Label2.font = {"Arial", 11, true, false};
    Label2.setFontColor(rgb(255, 255, 255));
    Label2.effect = Effect::Embossed;
    ico.setPicture({Picture::Kind::Icon, 0});
    ico.setVisible(false);
}

// Only the upper end is held: with the maximum at 100, a bar at 95 advanced by 10 stops at 100,
// while a negative step is passed on as it is.
void SplashWindow::advance(int by) {
    Bar1.setPosition(std::min(Bar1.max, Bar1.position() + by));
}

}  // namespace quiranda::ui

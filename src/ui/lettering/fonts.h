// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window was designed in Arial, Times New Roman and Bookman Old Style. Debian's
// metric-compatible families (Liberation, URW) stand in for them, so every caption keeps the
// width it was laid out for; without them the nearest sans or serif face keeps the layout.
#include <QFont>
#include <future>

#include "view/controls.h"

namespace quiranda::widgets {

// The system's font configuration (fontconfig reads a few dozen files, about 10 ms) is loaded on
// another thread from here, so that it is ready by the time the first text is laid out; meant
// to be started before the application object, whose connection to the display it overlaps.
// Wait on the result before the first use of a font.
std::future<void> loadFontConfigurationAhead();

// Registers the stand-ins once for the whole application.
void installFontSubstitutes();
QFont qtFont(const ui::Font& font);

}  // namespace quiranda::widgets

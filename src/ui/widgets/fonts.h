#pragma once
// The window was designed in Arial, Times New Roman and Bookman Old Style. Debian's
// metric-compatible families (Liberation, URW) stand in for them, so every caption keeps the
// width it was laid out for; without them the nearest sans or serif face keeps the layout.
#include <QFont>

#include "ui/model/controls.h"

namespace quiranda::widgets {

// Registers the stand-ins once for the whole application.
void installFontSubstitutes();
QFont qtFont(const ui::Font& font);

}  // namespace quiranda::widgets

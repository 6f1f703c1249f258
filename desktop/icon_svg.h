// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application icon as SVG, drawn by the icon's own painting through Qt's SVG generator.
#include <QByteArray>

#include "ui/art/art.h"

namespace quiranda::desktop {

// A size x size picture (the symbolic form is meant for 16).
QByteArray appIconSvg(int size, art::IconStyle style);

}  // namespace quiranda::desktop

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score display's picture: a dot-matrix LCD with a row of character cells, each 5 dots wide
// and 7 high. Drawn from the display's text and colours alone, so the build can draw the
// start-up's displays ahead, as it does the pictures and the art lettering.
#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "view/controls.h"

namespace quiranda::widgets {

struct DotDisplay {
    std::string text;
    int cells = 5;
    QColor background, lit, unlit;
    bool operator==(const DotDisplay&) const = default;
};

DotDisplay dotDisplayOf(const ui::LcdView& lcd);
QImage dotDisplayPicture(const DotDisplay& d, QSize size, qreal dpr);

QString prebakedDotDisplayName(const DotDisplay& d, QSize size);
// The build's picture of this display at ratio `dpr`, or a null image.
QImage prebakedDotDisplay(const DotDisplay& d, QSize size, qreal dpr);

// The 7 rows of a character, 5 bits each (bit 4 the leftmost dot); blank for what has no glyph.
const unsigned char* lcdGlyph(char c);

}  // namespace quiranda::widgets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lettering/dot_display.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/art/prebaked.h"
#include "ui/lettering/qt_text.h"

namespace quiranda::widgets {

namespace {

// Turns a display's text and colours into a picture of dots, or fetches the same picture made by
// the build. Each character selects seven rows of bits, and each bit places one dot in either the
// lit or the unlit path; the paths are then filled in layers. The prebaked route draws nothing: it
// builds a name from the display's values and size and looks that name up, so the name must change
// whenever the drawing would.
constexpr int kColumns = 5;
constexpr int kRows = 7;

struct Glyph {
    char c;
    unsigned char rows[kRows];
};

constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
};

constexpr unsigned char kBlank[kRows] = {};

}  // namespace

// Never returns null: the pointer is to kRows bytes in constant storage, so callers may index all
// seven rows and must not free it.
const unsigned char* lcdGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return g.rows;
    return kBlank;
}

DotDisplay dotDisplayOf(const ui::LcdView& lcd) {
    return {lcd.text(), lcd.cells, qtColour(lcd.color), qtColour(lcd.litColor()),
            qtColour(lcd.unlitColor)};
}

QImage dotDisplayPicture(const DotDisplay& d, QSize size, qreal dpr) {
    // The image holds size * dpr device pixels, while everything below is laid out in the logical
    // units of `size`; setting the ratio before the painter opens makes it scale between them.
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    const int width = size.width(), height = size.height();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), d.background);
    // A thin dark bezel gives the glass its depth.
    p.setPen(QColor(0, 0, 0, 140));
    // The half-unit inset centres the one-unit pen on the outermost ring, so no part of the line
    // falls outside the image.
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));

    // At least one cell, since zero would make `columns` -1 and turn the pitch negative.
    const int cells = std::max(1, d.cells);
    // Five cells give 5 * 5 + 4 = 29 columns; a width of 64 then leaves (64 - 6) / 29 = 2 units
    // per dot.
    const int columns = cells * kColumns + (cells - 1);  // one dark column between cells
    const qreal marginX = 3, marginY = 3;
    const qreal pitchX = (width - 2 * marginX) / columns;
    const qreal pitchY = (height - 2 * marginY) / kRows;
    const QColor& lit = d.lit;
    const QColor& unlit = d.unlit;
    const QColor glow(lit.red(), lit.green(), lit.blue(), 70);
    const std::string& text = d.text;

    // The dots of each colour go into one path, so the whole display is three fills rather than
    // one or two per dot (the display is redrawn whenever its text changes).
    QPainterPath unlitDots, litDots, glows;
    for (int cell = 0; cell < cells; ++cell) {
        // Text beyond the last cell is dropped, and missing characters become spaces, which have
        // no glyph and so show only unlit dots.
        const char ch =
            cell < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(cell)] : ' ';
        const unsigned char* rows = lcdGlyph(ch);
        for (int r = 0; r < kRows; ++r) {
            for (int col = 0; col < kColumns; ++col) {
                // Bit 4 is column 0: the top row of '1', 0x04, lights only column 2.
                const bool on = (rows[r] >> (kColumns - 1 - col)) & 1;
                const qreal x = marginX + (cell * (kColumns + 1) + col) * pitchX;
                const qreal y = marginY + r * pitchY;
                const QRectF dot(x + pitchX * 0.1, y + pitchY * 0.08, pitchX * 0.8, pitchY * 0.84);
                if (on) {
                    glows.addRoundedRect(dot.adjusted(-0.6, -0.6, 0.6, 0.6), 1, 1);
                    litDots.addRoundedRect(dot, 0.7, 0.7);
                } else {
                    unlitDots.addRoundedRect(dot, 0.7, 0.7);
                }
            }
        }
    }
    // Overlapping glows of neighbouring dots must not add up where they meet.
    glows.setFillRule(Qt::WindingFill);
    // Order matters: glows spill over unlit neighbours, and lit dots go last to keep their full
    // colour.
    p.fillPath(unlitDots, unlit);
    p.fillPath(glows, glow);
    p.fillPath(litDots, lit);
    p.end();
    return img;
}

// The ratio is left out because the loader takes it separately.
QString prebakedDotDisplayName(const DotDisplay& d, QSize size) {
    const QString description =
        QString("%1|%2|%3|%4|%5|%6x%7")
            .arg(QString::fromLatin1(d.text.data(), qsizetype(d.text.size())))
            .arg(d.cells)
            .arg(d.background.rgba(), 8, 16, QChar('0'))
            .arg(d.lit.rgba(), 8, 16, QChar('0'))
            .arg(d.unlit.rgba(), 8, 16, QChar('0'))
            .arg(size.width())
            .arg(size.height());
    return art::prebakedNameFor("display", description);
}

QImage prebakedDotDisplay(const DotDisplay& d, QSize size, qreal dpr) {
    return art::loadPrebakedAt(prebakedDotDisplayName(d, size), dpr);
}

}  // namespace quiranda::widgets

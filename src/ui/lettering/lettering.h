// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lettering of labels: plain text, and the art and effect looks (outlined status text, the
// embossed side labels, the product name's gradient, the gold of the victory).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "view/controls.h"

namespace quiranda::widgets {

struct Lettering {
    QString text;
    QFont font;
    QColor colour;
    ui::Effect effect = ui::Effect::None;
    ui::Align align = ui::Align::Left;
    bool wrap = false;
};

void drawLettering(QPainter& p, const QRectF& box, const Lettering& l);

// What a look reads against: letters drawn bare lie on whatever is under them; the embossed look
// rims them with light or dark, and the art lettering with its stroke, so that they read on any
// table picture. The letters' colours (a gradient's every stop) and the rim's, invalid when bare.
struct Ink {
    std::vector<QColor> letters;
    QColor rim;
};
Ink inkOf(const Lettering& l);
// Of cream and black, the rim that stands out more from letters of this colour.
QColor rimFor(const QColor& letters);
// A line of text with a one-pixel rim of `rim` all round it.
void drawRimmedText(QPainter& p, const QRectF& box, int flags, const QString& text,
                    const QColor& colour, const QColor& rim);

// What a label shows: its caption in its font and look, grey while it is disabled.
Lettering letteringOf(const ui::Control& label);
bool isArtLettering(ui::Effect e);

// The art lettering of a label of `size` as a transparent picture at ratio `dpr`. Safe on any
// thread: the lettering is its own copy.
QImage letteringPicture(const Lettering& l, QSize size, qreal dpr);

// Art lettering is drawn from glyph outlines, which is slow: the start-up's own letterings are
// drawn at build time too, under this name, found again by their text, look and size.
QString prebakedLetteringName(const Lettering& l, QSize size);
// The build's picture of this lettering at ratio `dpr`, or a null image.
QImage prebakedLettering(const Lettering& l, QSize size, qreal dpr);

}  // namespace quiranda::widgets

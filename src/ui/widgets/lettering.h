#pragma once
// The lettering of labels: plain text, and the art and effect looks (outlined status text, the
// embossed side labels, the product name's gradient, the gold of the victory).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "ui/model/controls.h"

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

#pragma once
// The lettering of labels: plain text, and the art and effect looks (outlined status text, the
// embossed side labels, the product name's gradient, the gold of the victory).
#include <QColor>
#include <QFont>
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

}  // namespace quiranda::widgets

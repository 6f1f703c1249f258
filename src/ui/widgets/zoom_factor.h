// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many window pixels a design pixel takes: the one factor every rendered form is drawn at.
// Positions and sizes of controls are scaled here (anything that moves a control on screen
// multiplies by the same factor), painted controls draw in design units under a painter scaled
// by it, and pictures are drawn for it times the screen's device pixel ratio.
#include <QFont>
#include <QRect>
#include <QWidget>

#include "view/controls.h"

namespace quiranda::widgets {

struct Zoom {
    qreal factor = 1;

    int at(int design) const { return qRound(design * factor); }
    // Both edges are rounded, so controls that touch in the design still touch.
    QRect rect(int left, int top, int width, int height) const {
        const int l = at(left), t = at(top);
        return {l, t, at(left + width) - l, at(top + height) - t};
    }
    QRect rect(const ui::Control& c) const {
        return rect(c.left(), c.top(), c.width(), c.height());
    }
    QSize size(int width, int height) const { return {at(width), at(height)}; }
    QFont font(QFont f) const;
};

// The zoom of the window a widget lies in (the table window's; 1 for any other window).
qreal zoomOf(const QWidget* w);
void setWindowZoom(QWidget* window, qreal factor);

}  // namespace quiranda::widgets

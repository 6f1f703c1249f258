// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/panel_widget.h"

#include <QLinearGradient>
#include <QPainter>

#include "ui/widgets/accessibility.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/row_bands.h"

namespace quiranda::widgets {

void drawBevel(QPainter& p, const QRect& r, ui::Bevel bevel) {
    if (bevel == ui::Bevel::None) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Unscaled on the device, each edge is a rectangle one pixel thick, filled row by row. Qt draws
    // a thin line pixel by pixel, and hands a line of 96 pixels or more to its thread pool.
    const bool unscaled = p.deviceTransform().type() <= QTransform::TxTranslate;
    if (bevel == ui::Bevel::Frame) {
        const QColor frame(0, 0, 0, 160);
        // (Qt outlines a frame of one or two pixels in its own way.)
        if (unscaled && r.width() > 2 && r.height() > 2) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), frame);
            p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), frame);
            p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), frame);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), frame);
        } else {
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.restore();
        return;
    }
    const QColor light(255, 255, 255, 170), dark(0, 0, 0, 150);
    const QColor& topLeft = bevel == ui::Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == ui::Bevel::Raised ? dark : light;
    // In this order: where two edges meet, the corner is blended twice.
    if (unscaled) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    } else {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.restore();
}

namespace {

// The texture laid tile by tile over the design rectangle, only where the paint reaches. Unscaled,
// each tile is a plain copy of pixels on this thread, provided that the painter clips to one
// rectangle: hence one pass per rectangle of the exposed region. Qt's own tiling, and any copy
// under a clip of many rectangles, cuts a large face into slices for Qt's thread pool, which wakes
// two threads at every repaint of the table.
void drawTilesOver(QPainter& p, const QPixmap& tile, const QRect& area, const QRegion& exposed) {
    const QSizeF size = tile.deviceIndependentSize();
    const int w = qMax(1, qRound(size.width())), h = qMax(1, qRound(size.height()));
    // Scaled (a zoom), tiles side by side could show seams between them: Qt's tiling it is.
    if (p.transform().type() > QTransform::TxTranslate || w != size.width() || h != size.height()) {
        p.drawTiledPixmap(area, tile);
        return;
    }
    const QPoint shift(qRound(p.transform().dx()), qRound(p.transform().dy()));
    for (const QRect& piece : exposed) {
        const QRect reach = area & piece.translated(-shift);
        if (reach.isEmpty()) continue;
        p.save();
        p.setClipRect(reach);
        for (int y = area.top() + (reach.top() - area.top()) / h * h; y <= reach.bottom(); y += h)
            for (int x = area.left() + (reach.left() - area.left()) / w * w; x <= reach.right();
                 x += w) {
                const QRect cell = QRect(x, y, w, h) & reach;
                p.drawPixmap(cell.topLeft(), tile,
                             QRectF(QPointF(cell.x() - x, cell.y() - y) * tile.devicePixelRatio(),
                                    QSizeF(cell.size()) * tile.devicePixelRatio()));
            }
        p.restore();
    }
}

}  // namespace

PanelWidget::PanelWidget(ui::Control& panel, QWidget* parent) : PaintedControl(panel, parent) {
    if (!panel.transparent) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelWidget::paintEvent(QPaintEvent* e) {
    const ui::Control& c = control();
    QPainter p(this);
    QPixmap tile;
    if (c.picture().kind != ui::Picture::Kind::None) tile = picture(c.picture(), pictureRatio());
    // An opaque texture covers the whole face.
    const bool sheen = !c.transparent && (tile.isNull() || tile.hasAlphaChannel());
    paintInBands(p, e->region(), devicePixelRatioF(), [&](const QRegion& band) {
        if (sheen) {
            // A faint vertical sheen keeps the flat design colours from looking painted on.
            const QColor base = qtColour(c.color);
            QLinearGradient g(0, 0, 0, height());
            g.setColorAt(0, base.lighter(112));
            g.setColorAt(1, base.darker(108));
            p.fillRect(band.boundingRect(), base.value() < 8 ? QBrush(base) : QBrush(g));
        }
        scaleToDesign(p);
        if (!tile.isNull()) drawTilesOver(p, tile, designRect(), band);
        drawBevel(p, designRect(), c.bevel);
        // The table with the keyboard (after Escape in the chat line, or a click on it).
        if (hasFocus()) drawKeyFocus(p, designRect());
    });
}

}  // namespace quiranda::widgets

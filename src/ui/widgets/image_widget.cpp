// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/image_widget.h"

#include <QPainter>

#include "ui/widgets/pictures.h"
#include "ui/widgets/row_bands.h"

namespace quiranda::widgets {

// Paints a control's picture band by band in design coordinates, either stretched over the control
// or centred at its own size. With no picture, or a null one, it paints nothing.
ImageWidget::ImageWidget(ui::Control& image, QWidget* parent) : PaintedControl(image, parent) {}

void ImageWidget::paintEvent(QPaintEvent* e) {
    const ui::Control& c = control();
    if (c.picture().kind == ui::Picture::Kind::None) return;
    const QPixmap pm = picture(c.picture(), pictureRatio());
    if (pm.isNull()) return;
    QPainter p(this);
    // A picture stretched over its place is scaled row by row.
    paintInBands(p, e->region(), devicePixelRatioF(), [&](const QRegion&) {
        scaleToDesign(p);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (c.stretch) {
            p.drawPixmap(designRect(), pm);
            return;
        }
        // Sizes are in logical units: 64 pixels at ratio 2 count as 32, so in a control 40 wide
        // the picture starts at 4.
        const QSizeF size = pm.deviceIndependentSize();
        const QPointF at((c.width() - size.width()) / 2, (c.height() - size.height()) / 2);
        p.drawPixmap(QRectF(at, size), pm, QRectF(pm.rect()));
    });
}

}  // namespace quiranda::widgets

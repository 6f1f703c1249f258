#include "ui/widgets/image_widget.h"

#include <QPainter>

#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

ImageWidget::ImageWidget(ui::Control& image, QWidget* parent) : PaintedControl(image, parent) {}

void ImageWidget::paintEvent(QPaintEvent*) {
    const ui::Control& c = control();
    if (c.picture().kind == ui::Picture::Kind::None) return;
    const QPixmap pm = picture(c.picture(), devicePixelRatioF());
    if (pm.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (c.stretch) {
        p.drawPixmap(rect(), pm);
        return;
    }
    const QSizeF size = pm.deviceIndependentSize();
    const QPointF at((width() - size.width()) / 2, (height() - size.height()) / 2);
    p.drawPixmap(QRectF(at, size), pm, QRectF(pm.rect()));
}

}  // namespace quiranda::widgets

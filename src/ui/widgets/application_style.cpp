// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/application_style.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include "ui/widgets/row_bands.h"
#include "ui/widgets/zoom_factor.h"

namespace quiranda::widgets {

namespace {

QIcon chevrons(bool vertical) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    if (vertical) {
        p.translate(16, 0);
        p.rotate(90);
    }
    for (const qreal x : {4.0, 8.0})
        p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
    p.end();
    return QIcon(pm);
}

}  // namespace

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) return chevrons(false);
    if (icon == SP_ToolBarVerticalExtensionButton) return chevrons(true);
    return QProxyStyle::standardIcon(icon, option, widget);
}

int ApplicationStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin) return base;
    return qRound(base * zoomOf(widget));
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    // The style clips parts of a scroll bar itself, which would undo a band's clip: each band is
    // drawn on a copy of the pixels under it, as tall as the band, and copied back in place. Only
    // a plain paint of the bar's own (no clip, no transform, into pixels in memory) is cut.
    QPaintDevice* target =
        painter && painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (control != CC_ScrollBar || !target || target->devType() != QInternal::Image ||
        painter->hasClipping() || !painter->transform().isIdentity() ||
        painter->deviceTransform().type() > QTransform::TxScale) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QImage& pixels = *static_cast<QImage*>(target);
    const qreal ratio = painter->device()->devicePixelRatioF();
    paintInBands(*painter, option->rect, ratio, [&](const QRegion& band) {
        const QRect r = band.boundingRect();
        QImage piece = pixels.copy(painter->deviceTransform().mapRect(r));
        piece.setDevicePixelRatio(ratio);
        {
            QPainter p(&piece);
            p.translate(-r.topLeft());
            QProxyStyle::drawComplexControl(control, option, &p, widget);
        }
        painter->drawImage(r.topLeft(), piece);
    });
}

}  // namespace quiranda::widgets

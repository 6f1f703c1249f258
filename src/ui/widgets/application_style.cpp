#include "ui/widgets/application_style.h"

#include <QPainter>
#include <QPixmap>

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

}  // namespace quiranda::widgets

#include "ui/widgets/card_widget.h"

#include <QPainter>

#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

CardWidget::CardWidget(ui::CardView& card, QWidget* parent)
    : PaintedControl(card, parent), card_(card) {}

void CardWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    const QPixmap pm = card_.show() == ui::ShowMode::Face
                           ? cardFace(card_.value(), card_.suit(), dpr)
                           : cardBack(card_.backIndex(), dpr);
    if (!card_.selected()) {
        p.drawPixmap(rect(), pm);
        return;
    }
    // A selected card is drawn in inverted colours, as the cut marks the chosen card.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    img.invertPixels(QImage::InvertRgb);
    img.setDevicePixelRatio(pm.devicePixelRatio());
    p.drawImage(rect(), img);
}

void CardWidget::clicked() {
    forward([this] { card_.clickCard(); });
}

}  // namespace quiranda::widgets

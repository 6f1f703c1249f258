#include "ui/widgets/card_widget.h"

#include <QPainter>

#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

CardWidget::CardWidget(ui::CardView& card, QWidget* parent)
    : PaintedControl(card, parent), card_(card) {}

void CardWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A card shown smaller than the design's (the turned-up card on the hand's panel, the
    // tricks of the hand) is filtered down rather than losing rows of pixels.
    if (width() != ui::kCardWidth || height() != ui::kCardHeight)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/card_widget.h"

#include <QPainter>

#include "ui/widgets/accessibility.h"
#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

CardWidget::CardWidget(ui::CardView& card, QWidget* parent)
    : PaintedControl(card, parent), card_(card) {}

void CardWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scaleToDesign(p);
    // A card shown smaller than the design's (the turned-up card on the hand's panel, the
    // tricks of the hand) is filtered down rather than losing rows of pixels.
    if (designSize() != QSize(ui::kCardWidth, ui::kCardHeight))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal dpr = pictureRatio();
    const QPixmap pm = card_.show() == ui::ShowMode::Face
                           ? cardFace(card_.value(), card_.suit(), dpr)
                           : cardBack(card_.backIndex(), dpr);
    if (!card_.selected()) {
        p.drawPixmap(designRect(), pm);
        if (hasKeys()) drawKeyFocus(p, designRect());
        return;
    }
    // A selected card is drawn in inverted colours, as the cut marks the chosen card.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    img.invertPixels(QImage::InvertRgb);
    img.setDevicePixelRatio(pm.devicePixelRatio());
    p.drawImage(designRect(), img);
    if (hasKeys()) drawKeyFocus(p, designRect());
}

bool CardWidget::hasKeys() const {
    // A card of the hand chosen while it cannot be played (not this player's turn) has no focus
    // of Qt's, which a disabled widget never takes: the model says it is chosen.
    return hasFocus() || card_.form().activeControl() == &card_;
}

void CardWidget::clicked() {
    forward([this] { card_.clickCard(); });
}

}  // namespace quiranda::widgets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/label_widget.h"

#include <QPainter>

#include "ui/art/prebaked.h"
#include "ui/lettering/lettering.h"
#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

LabelWidget::LabelWidget(ui::Control& label, QWidget* parent) : PaintedControl(label, parent) {
    usePrebakedResources();
}

void LabelWidget::prepareLettering() {
    const ui::Control& c = control();
    if (!isArtLettering(c.effect) || !c.visible() || pending_.picture.valid()) return;
    Lettering l = letteringOf(c);
    if (l.text.isEmpty()) return;
    const qreal dpr = pictureRatio();
    // A lettering drawn at build time needs no thread.
    if (art::hasPrebakedAt(prebakedLetteringName(l, designSize()), dpr)) return;
    pending_ = {l.text, l.colour.rgba(), designSize(), dpr, {}};
    pending_.picture = std::async(std::launch::async, [l = std::move(l), size = designSize(), dpr] {
        return letteringPicture(l, size, dpr);
    });
}

const QPixmap& LabelWidget::drawnLettering(const Lettering& l) {
    const qreal dpr = pictureRatio();
    const QSize size = designSize();
    const QRgb colour = l.colour.rgba();
    for (const Drawn& d : drawn_)
        if (d.text == l.text && d.colour == colour && d.size == size && d.dpr == dpr)
            return d.picture;
    // Drawn at build time, else on a thread ahead of this paint, else now.
    QImage img = prebakedLettering(l, size, dpr);
    if (img.isNull() && pending_.picture.valid() && pending_.text == l.text &&
        pending_.colour == colour && pending_.size == size && pending_.dpr == dpr)
        img = pending_.picture.get();
    if (img.isNull()) img = letteringPicture(l, size, dpr);
    if (drawn_.size() >= 4) drawn_.pop_back();
    drawn_.push_front({l.text, colour, size, dpr, QPixmap::fromImage(img)});
    return drawn_.front().picture;
}

// A hidden label lets go of its drawn lettering: the large ones (the match's result) are shown
// for a moment once a match, and drawn anew should they come back.
void LabelWidget::hideEvent(QHideEvent*) {
    drawn_.clear();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    const ui::Control& c = control();
    QPainter p(this);
    if (!c.transparent) p.fillRect(rect(), qtColour(c.color));
    scaleToDesign(p);
    const Lettering l = letteringOf(c);
    if (isArtLettering(c.effect))
        p.drawPixmap(0, 0, drawnLettering(l));
    else
        drawLettering(p, QRectF(designRect()), l);
}

void prepareLettering(QWidget* window) {
    // The controls have no meta-object of their own, so qobject_cast cannot tell them apart.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* label = dynamic_cast<LabelWidget*>(w)) label->prepareLettering();
}

}  // namespace quiranda::widgets

#include "ui/widgets/label_widget.h"

#include <QPainter>

#include "ui/widgets/fonts.h"
#include "ui/widgets/lettering.h"
#include "ui/widgets/qt_text.h"

namespace quiranda::widgets {

namespace {

bool isArtLettering(ui::Effect e) {
    return e == ui::Effect::Outlined || e == ui::Effect::Gradient || e == ui::Effect::Gold;
}

// Safe on any thread: everything it uses is its own copy.
QImage letteringPicture(const QString& text, const ui::Font& font, const QColor& colour,
                        ui::Effect effect, ui::Align align, bool wrap, QSize size, qreal dpr) {
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawLettering(p, QRectF(QPointF(0, 0), QSizeF(size)),
                  {text, qtFont(font), colour, effect, align, wrap});
    return img;
}

}  // namespace

LabelWidget::LabelWidget(ui::Control& label, QWidget* parent) : PaintedControl(label, parent) {}

QColor LabelWidget::letteringColour() const {
    const ui::Control& c = control();
    return c.enabled() ? qtColour(c.fontColor()) : QColor(128, 128, 128);
}

void LabelWidget::prepareLettering() {
    const ui::Control& c = control();
    if (!isArtLettering(c.effect) || !c.visible() || pending_.picture.valid()) return;
    const QString text = toQt(c.caption());
    if (text.isEmpty()) return;
    const QColor colour = letteringColour();
    const qreal dpr = devicePixelRatioF();
    pending_ = {text, colour.rgba(), size(), dpr,
                std::async(std::launch::async, letteringPicture, text, c.font, colour, c.effect,
                           c.align, c.wordWrap, size(), dpr)};
}

const QPixmap& LabelWidget::drawnLettering(const QString& text, const QColor& colour) {
    const qreal dpr = devicePixelRatioF();
    for (const Drawn& d : drawn_)
        if (d.text == text && d.colour == colour.rgba() && d.size == size() && d.dpr == dpr)
            return d.picture;
    const ui::Control& c = control();
    QImage img;
    if (pending_.picture.valid() && pending_.text == text && pending_.colour == colour.rgba() &&
        pending_.size == size() && pending_.dpr == dpr)
        img = pending_.picture.get();
    else
        img = letteringPicture(text, c.font, colour, c.effect, c.align, c.wordWrap, size(), dpr);
    const QPixmap pm = QPixmap::fromImage(img);
    if (drawn_.size() >= 4) drawn_.pop_back();
    drawn_.push_front({text, colour.rgba(), size(), dpr, pm});
    return drawn_.front().picture;
}

void LabelWidget::paintEvent(QPaintEvent*) {
    const ui::Control& c = control();
    QPainter p(this);
    if (!c.transparent) p.fillRect(rect(), qtColour(c.color));
    const QColor colour = letteringColour();
    const QString text = toQt(c.caption());
    if (isArtLettering(c.effect))
        p.drawPixmap(0, 0, drawnLettering(text, colour));
    else
        drawLettering(p, QRectF(rect()),
                      {text, qtFont(c.font), colour, c.effect, c.align, c.wordWrap});
}

void prepareLettering(QWidget* window) {
    // The controls have no meta-object of their own, so qobject_cast cannot tell them apart.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* label = dynamic_cast<LabelWidget*>(w)) label->prepareLettering();
}

}  // namespace quiranda::widgets

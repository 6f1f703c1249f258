#include "ui/widgets/label_widget.h"

#include <QPainter>

#include "ui/widgets/fonts.h"
#include "ui/widgets/lettering.h"
#include "ui/widgets/qt_text.h"

namespace quiranda::widgets {

LabelWidget::LabelWidget(ui::Control& label, QWidget* parent) : PaintedControl(label, parent) {}

const QPixmap& LabelWidget::drawnLettering(const QString& text, const QColor& colour) {
    const qreal dpr = devicePixelRatioF();
    for (const Drawn& d : drawn_)
        if (d.text == text && d.colour == colour.rgba() && d.size == size() && d.dpr == dpr)
            return d.picture;
    QPixmap pm(size() * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        const ui::Control& c = control();
        QPainter p(&pm);
        drawLettering(p, QRectF(rect()),
                      {text, qtFont(c.font), colour, c.effect, c.align, c.wordWrap});
    }
    if (drawn_.size() >= 4) drawn_.pop_back();
    drawn_.push_front({text, colour.rgba(), size(), dpr, pm});
    return drawn_.front().picture;
}

void LabelWidget::paintEvent(QPaintEvent*) {
    const ui::Control& c = control();
    QPainter p(this);
    if (!c.transparent) p.fillRect(rect(), qtColour(c.color));
    QColor colour = qtColour(c.fontColor());
    if (!c.enabled()) colour = QColor(128, 128, 128);
    const QString text = toQt(c.caption());
    const bool artLettering = c.effect == ui::Effect::Outlined ||
                              c.effect == ui::Effect::Gradient || c.effect == ui::Effect::Gold;
    if (artLettering)
        p.drawPixmap(0, 0, drawnLettering(text, colour));
    else
        drawLettering(p, QRectF(rect()),
                      {text, qtFont(c.font), colour, c.effect, c.align, c.wordWrap});
}

}  // namespace quiranda::widgets

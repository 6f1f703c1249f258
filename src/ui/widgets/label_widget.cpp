#include "ui/widgets/label_widget.h"

#include <QPainter>

#include "ui/widgets/fonts.h"
#include "ui/widgets/lettering.h"
#include "ui/widgets/qt_text.h"

namespace quiranda::widgets {

LabelWidget::LabelWidget(ui::Control& label, QWidget* parent) : PaintedControl(label, parent) {}

void LabelWidget::paintEvent(QPaintEvent*) {
    const ui::Control& c = control();
    QPainter p(this);
    if (!c.transparent) p.fillRect(rect(), qtColour(c.color));
    QColor colour = qtColour(c.fontColor());
    if (!c.enabled()) colour = QColor(128, 128, 128);
    drawLettering(p, QRectF(rect()),
                  {toQt(c.caption()), qtFont(c.font), colour, c.effect, c.align, c.wordWrap});
}

}  // namespace quiranda::widgets

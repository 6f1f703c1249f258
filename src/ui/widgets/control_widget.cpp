// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

void ControlWidget::forward(const std::function<void()>& handler) const {
    if (guard)
        guard(handler);
    else
        handler();
}

void ClickSource::press(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

bool ClickSource::releaseIsClick(QWidget* w, QMouseEvent* e) {
    const bool click = pressed_ && !afterDouble_ && e->button() == Qt::LeftButton &&
                       w->rect().contains(e->position().toPoint());
    pressed_ = false;
    afterDouble_ = false;
    return click;
}

PaintedControl::PaintedControl(ui::Control& control, QWidget* parent)
    : QWidget(parent), ControlWidget(control) {}

void PaintedControl::scaleToDesign(QPainter& p) const {
    if (control().width() <= 0 || control().height() <= 0) return;
    if (width() == control().width() && height() == control().height()) return;
    // The widget's edges were rounded to whole pixels at the zoom, or a moving card is lifted
    // larger than its place: the design rectangle fills the widget exactly.
    p.scale(qreal(width()) / control().width(), qreal(height()) / control().height());
}

void PaintedControl::mousePressEvent(QMouseEvent* e) {
    clicks_.press(e);
}

void PaintedControl::mouseReleaseEvent(QMouseEvent* e) {
    if (clicks_.releaseIsClick(this, e)) clicked();
}

void PaintedControl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    clicks_.doublePress();
    forward([this] { control().dblClick(); });
}

void PaintedControl::clicked() {
    forward([this] { control().click(); });
}

}  // namespace quiranda::widgets

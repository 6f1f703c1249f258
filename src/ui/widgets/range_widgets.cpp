// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/range_widgets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/lettering/fonts.h"
#include "ui/widgets/panel_widget.h"

namespace quiranda::widgets {

// Three controls are kept in step with a ui::RangeView. In the scroll bar and the spin edit, a
// change by the player goes from valueChanged through forward to setPosition, and a change of the
// view's position comes back through follow, which sets the widget silently. The progress bar
// takes no input: its paintEvent works out the filled length from the view anew each time.
ScrollBarWidget::ScrollBarWidget(ui::RangeView& range, QWidget* parent)
    : QScrollBar(range.width() >= range.height() ? Qt::Horizontal : Qt::Vertical, parent),
      ControlWidget(range),
      range_(range) {
    setObjectName(QString::fromStdString(range.name()));
    // The range goes in before the value because Qt clamps a value to the current range, 0 to 99
    // by default: a position of 150 set first would become 99.
    setRange(range.min, range.max);
    setSingleStep(range.step);
    setValue(range.position());
    QObject::connect(this, &QScrollBar::valueChanged, this,
                     [this](int v) { forward([&] { range_.setPosition(v); }); });
}

void ScrollBarWidget::zoomChanged() {
    updateGeometry();
}

void ScrollBarWidget::follow(ui::Prop p) {
    if (p != ui::Prop::Position) return;
    // Both setRange, which may clamp the old value, and setValue can emit valueChanged; unblocked,
    // that would write back into range_ while its own change is being followed.
    const QSignalBlocker quiet(this);
    setRange(range_.min, range_.max);
    setValue(range_.position());
}

SpinEditWidget::SpinEditWidget(ui::RangeView& range, QWidget* parent)
    : QSpinBox(parent), ControlWidget(range), range_(range) {
    setObjectName(QString::fromStdString(range.name()));
    setFont(qtFont(range.font));
    setRange(range.min, range.max);
    setSingleStep(range.step);
    setValue(range.position());
    QObject::connect(this, &QSpinBox::valueChanged, this,
                     [this](int v) { forward([&] { range_.setPosition(v); }); });
}

void SpinEditWidget::zoomChanged() {
    // Taken from the design font, not the current one, so that successive zooms do not multiply.
    setFont(zoom->font(qtFont(range_.font)));
}

void SpinEditWidget::follow(ui::Prop p) {
    if (p != ui::Prop::Position) return;
    const QSignalBlocker quiet(this);
    setRange(range_.min, range_.max);
    setValue(range_.position());
}

ProgressWidget::ProgressWidget(ui::RangeView& range, QWidget* parent)
    : PaintedControl(range, parent), range_(range) {
    setObjectName(QString::fromStdString(range.name()));
    // Qt no longer erases the background, so paintEvent has to fill the whole track.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scaleToDesign(p);
    const QRect track = designRect();
    p.fillRect(track, QColor(40, 20, 10));
    const int span = std::max(1, range_.max - range_.min);
    const int done = std::clamp(range_.position(), range_.min, range_.max) - range_.min;
    // Multiplied before dividing, to keep the fraction: a track of 202 leaves 200 inside its
    // edges, and 20 out of 50 fills 200 * 20 / 50 = 80.
    const int filled = (track.width() - 2) * done / span;
    if (filled > 0) {
        const QRect bar(track.left() + 1, track.top() + 1, filled, track.height() - 2);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, QColor(255, 236, 150));
        g.setColorAt(1, QColor(230, 140, 20));
        p.fillRect(bar, g);
    }
    drawBevel(p, track, ui::Bevel::Sunken);
}

}  // namespace quiranda::widgets

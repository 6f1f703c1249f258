#include "ui/widgets/range_widgets.h"

#include <QSignalBlocker>

#include "ui/widgets/fonts.h"

namespace quiranda::widgets {

ScrollBarWidget::ScrollBarWidget(ui::RangeView& range, QWidget* parent)
    : QScrollBar(range.width() >= range.height() ? Qt::Horizontal : Qt::Vertical, parent),
      ControlWidget(range),
      range_(range) {
    setObjectName(QString::fromStdString(range.name()));
    setRange(range.min, range.max);
    setSingleStep(range.step);
    setValue(range.position());
    QObject::connect(this, &QScrollBar::valueChanged, this,
                     [this](int v) { forward([&] { range_.setPosition(v); }); });
}

void ScrollBarWidget::follow(ui::Prop p) {
    if (p != ui::Prop::Position) return;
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

void SpinEditWidget::follow(ui::Prop p) {
    if (p != ui::Prop::Position) return;
    const QSignalBlocker quiet(this);
    setRange(range_.min, range_.max);
    setValue(range_.position());
}

ProgressWidget::ProgressWidget(ui::RangeView& range, QWidget* parent)
    : QProgressBar(parent), ControlWidget(range), range_(range) {
    setObjectName(QString::fromStdString(range.name()));
    setTextVisible(false);
    setRange(range.min, range.max);
    setValue(range.position());
}

void ProgressWidget::follow(ui::Prop p) {
    if (p != ui::Prop::Position) return;
    setRange(range_.min, range_.max);
    setValue(std::clamp(range_.position(), range_.min, range_.max));
}

}  // namespace quiranda::widgets

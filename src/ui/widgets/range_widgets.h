// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number-valued controls: the scroll bar, the spin edit and the progress bar.
#include <QScrollBar>
#include <QSpinBox>

#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class ScrollBarWidget : public QScrollBar, public ControlWidget {
  public:
    ScrollBarWidget(ui::RangeView& range, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;
    void zoomChanged() override;

  private:
    ui::RangeView& range_;
};

class SpinEditWidget : public QSpinBox, public ControlWidget {
  public:
    SpinEditWidget(ui::RangeView& range, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;
    void zoomChanged() override;

  private:
    ui::RangeView& range_;
};

// The splash's thin bar, painted whole (it sits on the splash picture, which a bar with see-through
// corners would have repainted under it at every step of the start-up).
class ProgressWidget : public PaintedControl {
  public:
    ProgressWidget(ui::RangeView& range, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ui::RangeView& range_;
};

}  // namespace quiranda::widgets

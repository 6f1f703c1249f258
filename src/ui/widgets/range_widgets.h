#pragma once
// Number-valued controls: the scroll bar, the spin edit and the progress bar.
#include <QProgressBar>
#include <QScrollBar>
#include <QSpinBox>

#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class ScrollBarWidget : public QScrollBar, public ControlWidget {
  public:
    ScrollBarWidget(ui::RangeView& range, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;

  private:
    ui::RangeView& range_;
};

class SpinEditWidget : public QSpinBox, public ControlWidget {
  public:
    SpinEditWidget(ui::RangeView& range, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;

  private:
    ui::RangeView& range_;
};

class ProgressWidget : public QProgressBar, public ControlWidget {
  public:
    ProgressWidget(ui::RangeView& range, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;

  private:
    ui::RangeView& range_;
};

}  // namespace quiranda::widgets

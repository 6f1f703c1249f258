// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score display: a dot-matrix LCD with a row of character cells (see dot_display.h).
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class LcdWidget : public PaintedControl {
  public:
    LcdWidget(ui::LcdView& lcd, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ui::LcdView& lcd_;
};

}  // namespace quiranda::widgets

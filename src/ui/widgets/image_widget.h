// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control: photos are stretched over the control, lamps and cups sit in its middle.
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class ImageWidget : public PaintedControl {
  public:
    ImageWidget(ui::Control& image, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace quiranda::widgets

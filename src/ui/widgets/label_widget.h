#pragma once
// Labels of every look: plain, art label, effect label. The caption is always plain text, so a
// peer's text on the status line is shown as it came, never interpreted.
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class LabelWidget : public PaintedControl {
  public:
    LabelWidget(ui::Control& label, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace quiranda::widgets

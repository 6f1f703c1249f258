// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Panels, wallpaper panels (a picture tiled over the whole panel) and frames.
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class PanelWidget : public PaintedControl {
  public:
    PanelWidget(ui::Control& panel, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// The raised or sunken edge of panels and buttons.
void drawBevel(QPainter& p, const QRect& r, ui::Bevel bevel);

}  // namespace quiranda::widgets

#pragma once
// The score display: a dot-matrix LCD with a row of character cells, each 5 dots wide and 7 high.
#include "ui/widgets/control_widget.h"

class QPainter;

namespace quiranda::widgets {

class LcdWidget : public PaintedControl {
  public:
    LcdWidget(ui::LcdView& lcd, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void paintDisplay(QPainter& p) const;
    ui::LcdView& lcd_;
};

// The 7 rows of a character, 5 bits each (bit 4 the leftmost dot); blank for what has no glyph.
const unsigned char* lcdGlyph(char c);

}  // namespace quiranda::widgets

#pragma once
// Labels of every look: plain, art label, effect label. The caption is always plain text, so a
// peer's text on the status line is shown as it came, never interpreted.
#include <QPixmap>
#include <deque>

#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class LabelWidget : public PaintedControl {
  public:
    LabelWidget(ui::Control& label, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    // Art lettering is drawn from glyph outlines, which is slow; the status line alternates
    // between a few texts (the flash), so the last ones are kept as pictures.
    struct Drawn {
        QString text;
        QRgb colour;
        QSize size;
        qreal dpr;
        QPixmap picture;
    };
    const QPixmap& drawnLettering(const QString& text, const QColor& colour);
    std::deque<Drawn> drawn_;
};

}  // namespace quiranda::widgets

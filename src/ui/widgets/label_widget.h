// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels of every look: plain, art label, effect label. The caption is always plain text, so a
// peer's text on the status line is shown as it came, never interpreted.
#include <QImage>
#include <QPixmap>
#include <deque>
#include <future>

#include "ui/lettering/lettering.h"
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class LabelWidget : public PaintedControl {
  public:
    LabelWidget(ui::Control& label, QWidget* parent);
    // Starts drawing the art lettering the label will show, on another thread.
    void prepareLettering();

  protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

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
    const QPixmap& drawnLettering(const Lettering& l);
    std::deque<Drawn> drawn_;
    struct Pending {
        QString text;
        QRgb colour;
        QSize size;
        qreal dpr;
        std::future<QImage> picture;
    };
    Pending pending_;
};

// The first frame of a window would draw every art lettering in turn; this starts them all on
// other threads while the window is still being made and shown. A lettering that has changed by
// its first paint is drawn then as usual.
void prepareLettering(QWidget* window);

}  // namespace quiranda::widgets

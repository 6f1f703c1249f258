// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/lcd_widget.h"

#include <QPainter>
#include <QPixmap>
#include <list>

#include "ui/lettering/dot_display.h"
#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

LcdWidget::LcdWidget(ui::LcdView& lcd, QWidget* parent) : PaintedControl(lcd, parent), lcd_(lcd) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    usePrebakedResources();
}

namespace {

// Both score displays usually show the same thing, and a display is repainted far more often
// than its text changes: the drawn displays are kept, the most recent first.
struct DrawnDisplay {
    DotDisplay display;
    QSize size;
    qreal dpr;
    QPixmap picture;
};
std::list<DrawnDisplay>& drawnDisplays() {
    static std::list<DrawnDisplay> drawn;
    return drawn;
}
constexpr std::size_t kDrawnDisplays = 6;

}  // namespace

void LcdWidget::paintEvent(QPaintEvent*) {
    const qreal dpr = pictureRatio();
    const QSize size = designSize();
    const DotDisplay display = dotDisplayOf(lcd_);
    auto& drawn = drawnDisplays();
    auto it = drawn.begin();
    for (; it != drawn.end(); ++it)
        if (it->display == display && it->size == size && it->dpr == dpr) break;
    if (it == drawn.end()) {
        // The start's displays were drawn at build time.
        QImage img = prebakedDotDisplay(display, size, dpr);
        if (img.isNull()) img = dotDisplayPicture(display, size, dpr);
        if (drawn.size() >= kDrawnDisplays) drawn.pop_back();
        drawn.push_front({display, size, dpr, QPixmap::fromImage(img)});
    } else if (it != drawn.begin()) {
        drawn.splice(drawn.begin(), drawn, it);
    }
    QPainter p(this);
    scaleToDesign(p);
    p.drawPixmap(0, 0, drawn.front().picture);
}

}  // namespace quiranda::widgets

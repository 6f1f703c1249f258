#include "ui/widgets/lcd_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <list>
#include <string>

namespace quiranda::widgets {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 7;

struct Glyph {
    char c;
    unsigned char rows[kRows];
};

constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
};

constexpr unsigned char kBlank[kRows] = {};

}  // namespace

const unsigned char* lcdGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return g.rows;
    return kBlank;
}

LcdWidget::LcdWidget(ui::LcdView& lcd, QWidget* parent) : PaintedControl(lcd, parent), lcd_(lcd) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Both score displays usually show the same thing, and a display is repainted far more often
// than its text changes: the drawn displays are kept, the most recent first.
struct DrawnDisplay {
    std::string text;
    int cells;
    QRgb colours[3];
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
    const qreal dpr = devicePixelRatioF();
    const QRgb colours[3] = {qtColour(lcd_.color).rgba(), qtColour(lcd_.litColor()).rgba(),
                             qtColour(lcd_.unlitColor).rgba()};
    auto& drawn = drawnDisplays();
    auto it = drawn.begin();
    for (; it != drawn.end(); ++it)
        if (it->text == lcd_.text() && it->cells == lcd_.cells && it->size == size() &&
            it->dpr == dpr && std::equal(colours, colours + 3, it->colours))
            break;
    if (it == drawn.end()) {
        QPixmap pm(size() * dpr);
        pm.setDevicePixelRatio(dpr);
        {
            QPainter p(&pm);
            paintDisplay(p);
        }
        if (drawn.size() >= kDrawnDisplays) drawn.pop_back();
        drawn.push_front(
            {lcd_.text(), lcd_.cells, {colours[0], colours[1], colours[2]}, size(), dpr, pm});
    } else if (it != drawn.begin()) {
        drawn.splice(drawn.begin(), drawn, it);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawn.front().picture);
}

void LcdWidget::paintDisplay(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), qtColour(lcd_.color));
    // A thin dark bezel gives the glass its depth.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));

    const int cells = std::max(1, lcd_.cells);
    const int columns = cells * kColumns + (cells - 1);  // one dark column between cells
    const qreal marginX = 3, marginY = 3;
    const qreal pitchX = (width() - 2 * marginX) / columns;
    const qreal pitchY = (height() - 2 * marginY) / kRows;
    const QColor lit = qtColour(lcd_.litColor());
    const QColor unlit = qtColour(lcd_.unlitColor);
    const QColor glow(lit.red(), lit.green(), lit.blue(), 70);
    const std::string& text = lcd_.text();

    // The dots of each colour go into one path, so the whole display is three fills rather than
    // one or two per dot (the display is redrawn whenever its text changes).
    QPainterPath unlitDots, litDots, glows;
    for (int cell = 0; cell < cells; ++cell) {
        const char ch =
            cell < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(cell)] : ' ';
        const unsigned char* rows = lcdGlyph(ch);
        for (int r = 0; r < kRows; ++r) {
            for (int col = 0; col < kColumns; ++col) {
                const bool on = (rows[r] >> (kColumns - 1 - col)) & 1;
                const qreal x = marginX + (cell * (kColumns + 1) + col) * pitchX;
                const qreal y = marginY + r * pitchY;
                const QRectF dot(x + pitchX * 0.1, y + pitchY * 0.08, pitchX * 0.8, pitchY * 0.84);
                if (on) {
                    glows.addRoundedRect(dot.adjusted(-0.6, -0.6, 0.6, 0.6), 1, 1);
                    litDots.addRoundedRect(dot, 0.7, 0.7);
                } else {
                    unlitDots.addRoundedRect(dot, 0.7, 0.7);
                }
            }
        }
    }
    // Overlapping glows of neighbouring dots must not add up where they meet.
    glows.setFillRule(Qt::WindingFill);
    p.fillPath(unlitDots, unlit);
    p.fillPath(glows, glow);
    p.fillPath(litDots, lit);
}

}  // namespace quiranda::widgets

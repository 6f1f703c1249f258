// SPDX-License-Identifier: GPL-3.0-or-later
// Painting in bands of rows, and the bevel's edges filled as rectangles, must leave the very
// pixels that one plain pass leaves: translucent strokes blended once, no seam where two bands
// meet, on a screen of ratio 1 or 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <functional>

#include "ui/widgets/application_style.h"
#include "ui/widgets/panel_widget.h"
#include "ui/widgets/row_bands.h"

using namespace quiranda;

namespace {

// Something under the drawing, so that a pixel blended twice, or not at all, shows.
QImage backdrop(QSize size, qreal ratio) {
    QImage img((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    img.setDevicePixelRatio(ratio);
    return img;
}

using Drawing = std::function<void(QPainter&)>;

struct Case {
    const char* name;
    Drawing draw;
};

QPixmap stretchedPicture() {
    QImage pic(23, 31, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) pic.setPixel(x, y, qRgba(x * 11, y * 8, 90, 200));
    return QPixmap::fromImage(pic);
}

const Case kCases[] = {
    {"a vertical gradient",
     [](QPainter& p) {
         QLinearGradient g(0, 0, 0, 300);
         g.setColorAt(0, QColor(255, 236, 150));
         g.setColorAt(1, QColor(230, 140, 20, 120));
         p.fillRect(QRect(3, 0, 150, 300), g);
     }},
    {"tall and long translucent lines",
     [](QPainter& p) {
         p.setPen(QColor(255, 255, 255, 170));
         p.drawLine(5, 2, 5, 290);
         p.drawLine(2, 150, 170, 150);
         p.drawLine(10, 10, 160, 280);
     }},
    {"a picture stretched smoothly",
     [](QPainter& p) {
         p.setRenderHint(QPainter::SmoothPixmapTransform);
         p.drawPixmap(QRect(7, 4, 140, 283), stretchedPicture());
     }},
    {"a scaled painter's bevels",
     [](QPainter& p) {
         p.scale(1.5, 1.5);
         widgets::drawBevel(p, QRect(2, 2, 100, 180), ui::Bevel::Raised);
         widgets::drawBevel(p, QRect(8, 8, 60, 120), ui::Bevel::Frame);
     }},
};

}  // namespace

TEST(Bands, PaintTheSamePixelsAsOnePass) {
    const QSize size(180, 300);
    // Bands start wherever the region's rectangles start, as the exposed part of a widget does.
    const QRegion pieces =
        QRegion(0, 0, 180, 130) + QRegion(0, 130, 60, 170) + QRegion(60, 131, 120, 169);
    for (const qreal ratio : {1.0, 2.0})
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            QImage once = backdrop(size, ratio), banded = once;
            {
                QPainter p(&once);
                p.setClipRegion(pieces);
                c.draw(p);
            }
            {
                QPainter p(&banded);
                widgets::paintInBands(p, pieces, ratio, [&](const QRegion&) { c.draw(p); });
            }
            EXPECT_EQ(banded, once);
        }
}

// Unscaled, the edges are filled as rectangles; they must cover what Qt's thin lines cover,
// corners blended twice where two lines meet, as the pictures of the table were made with.
TEST(Bevel, UnscaledEdgesCoverWhatThinLinesCover) {
    const QColor light(255, 255, 255, 170), dark(0, 0, 0, 150);
    auto lines = [&](QPainter& p, const QRect& r, ui::Bevel b) {
        if (b == ui::Bevel::Frame) {
            p.setPen(QColor(0, 0, 0, 160));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        }
        p.setPen(b == ui::Bevel::Raised ? light : dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(b == ui::Bevel::Raised ? dark : light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect rects[] = {
        {3, 4, 1, 1}, {3, 4, 2, 2}, {3, 4, 5, 3}, {1, 2, 150, 6}, {0, 0, 30, 200}};
    for (const ui::Bevel b : {ui::Bevel::Raised, ui::Bevel::Sunken, ui::Bevel::Frame})
        for (const QRect& r : rects) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(b) << " " << r.width() << "x" << r.height());
            QImage expected = backdrop(QSize(160, 210), 1), filled = expected;
            {
                QPainter p(&expected);
                p.translate(2, 3);
                lines(p, r, b);
            }
            {
                QPainter p(&filled);
                p.translate(2, 3);
                widgets::drawBevel(p, r, b);
            }
            EXPECT_EQ(filled, expected);
        }
}

// The scroll bar is drawn band by band on pictures of its own; it must look as the style draws
// it in one go, in every state the style shows.
TEST(Bands, AScrollBarLooksAsTheStyleDrawsIt) {
    widgets::ApplicationStyle style;
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 40);
    bar.setValue(13);
    bar.resize(14, 230);
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = 0;
    opt.maximum = 40;
    opt.sliderPosition = opt.sliderValue = 13;
    opt.pageStep = 10;
    opt.singleStep = 1;
    opt.subControls = QStyle::SC_All;
    for (const QStyle::SubControl active :
         {QStyle::SC_None, QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddLine}) {
        SCOPED_TRACE(static_cast<int>(active));
        opt.activeSubControls = active;
        QImage expected = backdrop(bar.size(), 1), banded = expected;
        {
            QPainter p(&expected);
            p.setClipRect(opt.rect);  // a clipped painter is drawn in one go
            style.drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, &bar);
        }
        {
            QPainter p(&banded);
            style.drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, &bar);
        }
        EXPECT_EQ(banded, expected);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces of the 40-card Spanish deck.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <cmath>
#include <vector>

namespace quiranda::art {
namespace detail {
namespace {

constexpr qreal W = kCardWidth;
constexpr qreal H = kCardHeight;
constexpr qreal kCx = W / 2;
constexpr qreal kCy = H / 2;

struct Pip {
    // Centre and height in card units, and a clockwise tilt in degrees, as drawEmblem takes them.
    qreal x, y, h, angle;
};

// The frame line with its "pintas": Ouros unbroken, Copas one break, Espadas two, Paus three.
void frame(QPainter& p, int suit) {
    const QRectF fr(3.5, 3.5, W - 7, H - 7);
    const int breaks = suit == 1 ? 0 : suit == 2 ? 1 : suit == 3 ? 2 : 3;
    QPainterPath clip;
    clip.addRect(QRectF(0, 0, W, H));
    const qreal gap = 3.2, pitch = 6.5;
    for (int i = 0; i < breaks; ++i) {
        // Spreads the breaks evenly about the middle: two fall 3.25 to each side, three at -6.5, 0
        // and 6.5.
        const qreal x = kCx + (i - (breaks - 1) / 2.0) * pitch;
        for (qreal y : {fr.top(), fr.bottom()}) {
            QPainterPath g;
            g.addRect(QRectF(x - gap / 2, y - 2, gap, 4));
            // Cutting the gaps out of the clip lets the frame stay one rounded rectangle, with the
            // card stock showing through the breaks.
            clip = clip.subtracted(g);
        }
    }
    p.save();
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(suitInk(suit), 0.8));
    p.drawRoundedRect(fr, 3, 3);
    p.restore();
}

void index(QPainter& p, int value, int suit) {
    const QString text = QString::number(value);
    const QFont f = serifFont(11.5, true);
    // Two digits are narrowed to fit the corner; textPath keeps them centred on the same point.
    const qreal stretch = text.size() > 1 ? 0.72 : 1.0;
    const QColor ink = shade(suitInk(suit), 0.8);
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            // Half a turn about the card's centre: a point (x, y) lands on (W - x, H - y), so the
            // same drawing code serves both corners.
            p.translate(W, H);
            p.rotate(180);
        }
        const QPainterPath t = textPath(text, f, QPointF(9.6, 11.2), stretch);
        fillStroke(p, t, ink, Qt::transparent, 0);
        // A small emblem under the number so that the suit reads in a fanned hand.
        const qreal h = suit == 1 ? 6.6 : suit == 2 ? 7.6 : 11.0;
        // The long emblems are 11 high and go 2.2 lower, which puts their top at 21.7 - 5.5 =
        // 16.2, level with the coin's at 19.5 - 3.3.
        drawEmblem(p, suit, QPointF(9.6, 19.5 + (suit == 0 || suit == 3 ? 2.2 : 0)), h, 0);
        p.restore();
    }
}

// Pips come back in painting order, so later ones cover earlier ones where they cross. Values
// other than 1 to 6 get the seven.
std::vector<Pip> layout(int value, int suit) {
    const bool longSuit = suit == 0 || suit == 3;
    const qreal L = 25.0, R = W - 25.0;
    if (!longSuit) {
        const qreal h = suit == 1 ? 15.5 : 18.0;
        switch (value) {
            case 1:
                return {{kCx, kCy, suit == 1 ? 46.0 : 58.0, 0}};
            case 2:
                return {{kCx, 27, h + 3, 0}, {kCx, H - 27, h + 3, 0}};
            case 3:
                return {{kCx, 22, h + 1, 0}, {kCx, kCy, h + 1, 0}, {kCx, H - 22, h + 1, 0}};
            case 4:
                return {{L, 27, h + 1, 0},
                        {R, 27, h + 1, 0},
                        {L, H - 27, h + 1, 0},
                        {R, H - 27, h + 1, 0}};
            case 5:
                return {{L, 25, h, 0},
                        {R, 25, h, 0},
                        {kCx, kCy, h, 0},
                        {L, H - 25, h, 0},
                        {R, H - 25, h, 0}};
            case 6:
                return {{L, 23, h, 0},  {R, 23, h, 0},     {L, kCy, h, 0},
                        {R, kCy, h, 0}, {L, H - 23, h, 0}, {R, H - 23, h, 0}};
            default: {
                // The seven shrinks its pips by 2 and moves the columns 1.5 outwards to make room
                // for the extra pip in the upper middle.
                const qreal l = L - 1.5, r = R + 1.5, g = h - 2;
                return {{l, 20, g, 0}, {r, 20, g, 0},     {kCx, 35, g, 0},  {l, 50, g, 0},
                        {r, 50, g, 0}, {l, H - 19, g, 0}, {r, H - 19, g, 0}};
            }
        }
    }
    // Swords and batons: long emblems, crossed diagonally.
    const qreal a = suit == 3 ? 30 : 28;
    switch (value) {
        case 1:
            return {{kCx, kCy, 78, 0}};
        case 2:
            // Two emblems on one centre with opposite tilts form the cross.
            return {{kCx, kCy, 66, -a}, {kCx, kCy, 66, a}};
        case 3:
            // The upright one is last so that it lies over the cross.
            return {{kCx, kCy, 64, -a}, {kCx, kCy, 64, a}, {kCx, kCy, 70, 0}};
        case 4:
            return {{kCx, 28, 40, -40},
                    {kCx, 28, 40, 40},
                    {kCx, H - 28, 40, -40},
                    {kCx, H - 28, 40, 40}};
        case 5:
            return {{kCx, 24, 34, -44},
                    {kCx, 24, 34, 44},
                    {kCx, H - 24, 34, -44},
                    {kCx, H - 24, 34, 44},
                    {kCx, kCy, 27, 0}};
        case 6:
            return {{L + 1, 23, 25, 22},   {R - 1, 23, 25, -22},    {L + 1, kCy, 25, 22},
                    {R - 1, kCy, 25, -22}, {L + 1, H - 23, 25, 22}, {R - 1, H - 23, 25, -22}};
        default:
            return {{L + 1, 21, 23, 22},     {R - 1, 21, 23, -22}, {kCx, 35, 22, 0},
                    {L + 1, 51, 23, 22},     {R - 1, 51, 23, -22}, {L + 1, H - 20, 23, 22},
                    {R - 1, H - 20, 23, -22}};
    }
}

// The laurel wreath behind the ace of swords.
void laurel(QPainter& p) {
    const QPointF c(kCx, kCy - 3);
    const qreal r = 20;
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath stem;
        for (int i = 0; i <= 20; ++i) {
            // Angles grow clockwise on screen because y points down, so 90 is the bottom. Each
            // branch runs from 20 to 150 degrees away from it, to 240 on the left and -60 on the
            // right, leaving 60 degrees open at the top.
            const qreal a = (90 + side * (20 + i * 6.5)) * M_PI / 180;
            const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (i == 0)
                stem.moveTo(q);
            else
                stem.lineTo(q);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(70, 90, 30), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stem);
        for (int i = 0; i < 9; ++i) {
            const qreal deg = 90 + side * (26 + i * 14);
            const qreal a = deg * M_PI / 180;
            for (int k = -1; k <= 1; k += 2) {
                // Leaves go in pairs at radius 18 and 22, just inside and outside the stem.
                const qreal rr = r + k * 2.0;
                const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
                p.save();
                p.translate(q);
                // deg + 90 follows the stem, and the 35 degrees tilt the two leaves of a pair
                // opposite ways. The half turn leaves the ellipse as it is and only swaps its
                // light and dark edges.
                p.rotate(deg + 90 + side * 35 * k * -1 + (side > 0 ? 0 : 180));
                QLinearGradient g(0, -1.5, 0, 1.5);
                g.setColorAt(0, QColor(120, 176, 60));
                g.setColorAt(1, QColor(40, 100, 30));
                fillStroke(p, ellipse({0, 0}, 3.4, 1.4), g, QColor(30, 70, 20), 0.35);
                p.restore();
            }
        }
    }
    // A red ribbon tying the branches.
    QPainterPath bow;
    // The knot sits at the bottom of the circle, between the starts of the two stems.
    bow.moveTo(c.x(), c.y() + r);
    bow.cubicTo(c.x() - 5, c.y() + r - 4, c.x() - 8, c.y() + r + 1, c.x() - 6, c.y() + r + 5);
    bow.lineTo(c.x(), c.y() + r);
    bow.cubicTo(c.x() + 5, c.y() + r - 4, c.x() + 8, c.y() + r + 1, c.x() + 6, c.y() + r + 5);
    bow.closeSubpath();
    fillStroke(p, bow, QColor(200, 36, 40), QColor(110, 10, 14), 0.4);
}

}  // namespace

// Paints from back to front: stock, frame and index, then the picture. Values from 10 up are court
// figures, the rest pips.
void paintFace(QPainter& p, int value, int suit) {
    // Card stock.
    const QRectF card(0.5, 0.5, W - 1, H - 1);
    QLinearGradient stock(0, 0, W * 0.4, H);
    stock.setColorAt(0, QColor(255, 254, 248));
    stock.setColorAt(1, QColor(246, 240, 224));
    fillStroke(p, roundRect(card, 5), stock, QColor(120, 112, 100), 1.0);
    frame(p, suit);
    index(p, value, suit);
    if (value >= 10) {
        p.save();
        // The figure's clip starts at 4, inside the frame line centred on 3.5, to keep capes and
        // other wide shapes off it.
        p.setClipPath(roundRect(QRectF(4, 4, W - 8, H - 8), 2.5));
        drawFigure(p, value, suit);
        p.restore();
        return;
    }
    for (const Pip& pip : layout(value, suit)) {
        // Painted before the sword so that the blade lies over it. The ace has a single pip, so
        // the wreath is drawn once.
        if (value == 1 && suit == 3) laurel(p);
        drawEmblem(p, suit, QPointF(pip.x, pip.y), pip.h, pip.angle, value == 1);
    }
}

}  // namespace detail

QImage cardFace(int value, int suit, qreal dpr) {
    QImage img = detail::canvas(kCardWidth, kCardHeight, dpr);
    QPainter p(&img);
    detail::prepare(p);
    // Masking wraps the suit into 0 to 3, so 5 becomes 1.
    detail::paintFace(p, value, suit & 3);
    return img;
}

}  // namespace quiranda::art

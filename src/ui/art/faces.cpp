// Card faces of the 40-card Spanish deck.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <vector>

namespace quiranda::art {
namespace detail {
namespace {

constexpr qreal W = kCardWidth;
constexpr qreal H = kCardHeight;
constexpr qreal kCx = W / 2;
constexpr qreal kCy = H / 2;

struct Pip {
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
        const qreal x = kCx + (i - (breaks - 1) / 2.0) * pitch;
        for (qreal y : {fr.top(), fr.bottom()}) {
            QPainterPath g;
            g.addRect(QRectF(x - gap / 2, y - 2, gap, 4));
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
    const qreal stretch = text.size() > 1 ? 0.72 : 1.0;
    const QColor ink = shade(suitInk(suit), 0.8);
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(W, H);
            p.rotate(180);
        }
        const QPainterPath t = textPath(text, f, QPointF(9.6, 11.2), stretch);
        fillStroke(p, t, ink, Qt::transparent, 0);
        // A small emblem under the number so that the suit reads in a fanned hand.
        const qreal h = suit == 1 ? 6.6 : suit == 2 ? 7.6 : 11.0;
        drawEmblem(p, suit, QPointF(9.6, 19.5 + (suit == 0 || suit == 3 ? 2.2 : 0)), h, 0);
        p.restore();
    }
}

std::vector<Pip> layout(int value, int suit) {
    const bool longSuit = suit == 0 || suit == 3;
    const qreal L = 25.0, R = W - 25.0;
    if (!longSuit) {
        const qreal h = suit == 1 ? 15.5 : 18.0;
        switch (value) {
            case 1: return {{kCx, kCy, suit == 1 ? 46.0 : 58.0, 0}};
            case 2: return {{kCx, 27, h + 3, 0}, {kCx, H - 27, h + 3, 0}};
            case 3: return {{kCx, 22, h + 1, 0}, {kCx, kCy, h + 1, 0}, {kCx, H - 22, h + 1, 0}};
            case 4: return {{L, 27, h + 1, 0}, {R, 27, h + 1, 0}, {L, H - 27, h + 1, 0},
                            {R, H - 27, h + 1, 0}};
            case 5: return {{L, 25, h, 0}, {R, 25, h, 0}, {kCx, kCy, h, 0}, {L, H - 25, h, 0},
                            {R, H - 25, h, 0}};
            case 6: return {{L, 23, h, 0}, {R, 23, h, 0}, {L, kCy, h, 0}, {R, kCy, h, 0},
                            {L, H - 23, h, 0}, {R, H - 23, h, 0}};
            default: return {{L, 20, h - 1, 0}, {R, 20, h - 1, 0}, {kCx, 34.5, h - 1, 0},
                             {L, 50, h - 1, 0}, {R, 50, h - 1, 0}, {L, H - 19, h - 1, 0},
                             {R, H - 19, h - 1, 0}};
        }
    }
    // Swords and batons: long emblems, crossed diagonally.
    const qreal a = suit == 3 ? 30 : 28;
    switch (value) {
        case 1: return {{kCx, kCy, 78, 0}};
        case 2: return {{kCx, kCy, 66, -a}, {kCx, kCy, 66, a}};
        case 3: return {{kCx, kCy, 64, -a}, {kCx, kCy, 64, a}, {kCx, kCy, 70, 0}};
        case 4: return {{kCx, 28, 40, -40}, {kCx, 28, 40, 40}, {kCx, H - 28, 40, -40},
                        {kCx, H - 28, 40, 40}};
        case 5: return {{kCx, 26, 36, -42}, {kCx, 26, 36, 42}, {kCx, H - 26, 36, -42},
                        {kCx, H - 26, 36, 42}, {kCx, kCy, 34, 0}};
        case 6: return {{L + 1, 23, 25, 22}, {R - 1, 23, 25, -22}, {L + 1, kCy, 25, 22},
                        {R - 1, kCy, 25, -22}, {L + 1, H - 23, 25, 22}, {R - 1, H - 23, 25, -22}};
        default: return {{L + 1, 21, 23, 22}, {R - 1, 21, 23, -22}, {kCx, 35, 22, 0},
                         {L + 1, 51, 23, 22}, {R - 1, 51, 23, -22}, {L + 1, H - 20, 23, 22},
                         {R - 1, H - 20, 23, -22}};
    }
}

}  // namespace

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
        p.setClipPath(roundRect(QRectF(4, 4, W - 8, H - 8), 2.5));
        drawFigure(p, value, suit);
        p.restore();
        return;
    }
    for (const Pip& pip : layout(value, suit)) {
        if (value == 1) {
            // A faint halo behind the ace's emblem.
            QRadialGradient halo(QPointF(kCx, kCy), 34);
            QColor c = suitInk(suit);
            c.setAlpha(38);
            halo.setColorAt(0, c);
            c.setAlpha(0);
            halo.setColorAt(1, c);
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(QPointF(kCx, kCy), 34, 34);
        }
        drawEmblem(p, suit, QPointF(pip.x, pip.y), pip.h, pip.angle, value == 1);
    }
}

}  // namespace detail

QImage cardFace(int value, int suit, qreal dpr) {
    QImage img = detail::canvas(kCardWidth, kCardHeight, dpr);
    QPainter p(&img);
    detail::prepare(p);
    detail::paintFace(p, value, suit & 3);
    return img;
}

}  // namespace quiranda::art

// SPDX-License-Identifier: GPL-3.0-or-later
// Twelve card back designs, each inside a white border.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <cmath>

namespace quiranda::art {
namespace detail {
namespace {

// Paints card backs in layers, in logical card coordinates. cardBack() makes the image and checks
// the design number; paintBack() lays the white stock, clips to the rounded field, lets one design
// function fill it, then adds the inner line and the field's outline. The designs may draw past
// the field because the clip trims them. They leave their own pen and brush set, but undo their
// transforms, so the finishing lines set pen and brush again.
constexpr qreal W = kCardWidth;
constexpr qreal H = kCardHeight;
// 62 x 87 units, from 4.5 to 66.5 across and 4.5 to 91.5 down; kCentre is the middle of both card
// and field.
const QRectF kField(4.5, 4.5, W - 9, H - 9);
const QPointF kCentre(W / 2, H / 2);

void flat(QPainter& p, const QColor& a, const QColor& b) {
    QLinearGradient g(kField.topLeft(), kField.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    // The fill reaches one unit past the field so that its own edge stays outside the clip and no
    // stock shows through along the border. Other designs that fill with a radial gradient do the
    // same.
    p.fillRect(kField.adjusted(-1, -1, 1, 1), g);
}

// Thin lines in both diagonal directions, with a bead where they cross.
void lattice(QPainter& p, const QColor& ground, const QColor& line, const QColor& bead) {
    flat(p, shade(ground, 1.1), shade(ground, 0.85));
    const qreal step = 6.0;
    // Two full passes put all the wide dark lines under the thin light ones. In a single pass,
    // later dark lines would cut across light ones already drawn.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass == 0 ? shade(ground, 0.6) : line, pass == 0 ? 1.6 : 0.7));
        // Starts a card height to the left because the lines lean sideways by H: the one starting
        // at x = -90 enters at the bottom, at x = 6.
        for (qreal k = -H; k < W + H; k += step) {
            p.drawLine(QPointF(k, 0), QPointF(k + H, H));
            p.drawLine(QPointF(k, 0), QPointF(k - H, H));
        }
    }
    p.setPen(Qt::NoPen);
    for (qreal y = 0; y < H; y += step / 2) {
        const int row = qRound(y / (step / 2));
        // Rows are half a step apart and odd rows shift by half a step, which is where the lines
        // cross: the row at y = 3 has beads at x = 3, 9, 15. Changing the step or the line start
        // of only one loop would pull beads and crossings apart.
        for (qreal x = (row % 2) * step / 2; x < W; x += step) {
            p.setBrush(bead);
            p.drawEllipse(QPointF(x, y + 0.0), 0.9, 0.9);
        }
    }
    // A medallion in the centre.
    QRadialGradient m(kCentre - QPointF(3, 4), 16);
    m.setColorAt(0, shade(ground, 1.25));
    m.setColorAt(1, shade(ground, 0.8));
    fillStroke(p, ellipse(kCentre, 13, 17), m, line, 1.2);
    p.setPen(QPen(line, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, 10.5, 14.5);
    const QPainterPath q = textPath("Q", serifFont(20, true), kCentre);
    fillStroke(p, q, line, shade(ground, 0.5), 0.6);
}

void diamonds(QPainter& p) {
    const QColor a(150, 20, 34), b(200, 40, 50), edge(236, 196, 90);
    flat(p, a, a);
    const qreal w = 10.3, h = 13.0;
    for (int j = -1; j * h / 2 < H + h; ++j)
        for (int i = -1; i * w < W + w; ++i) {
            // Odd rows move half a width sideways and rows are half a height apart, so the rhombi
            // interlock without gaps. For j = -1, j % 2 is -1, which still counts as true and
            // shifts the row.
            const qreal cx = i * w + (j % 2 ? w / 2 : 0), cy = j * h / 2;
            QPainterPath d;
            d.moveTo(cx, cy - h / 2);
            d.lineTo(cx + w / 2, cy);
            d.lineTo(cx, cy + h / 2);
            d.lineTo(cx - w / 2, cy);
            d.closeSubpath();
            QLinearGradient g(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
            // The bit test also works for negative sums, where % 2 would give -1: i + j = -1
            // yields 1 and takes colour a.
            const QColor base = ((i + j) & 1) ? a : b;
            g.setColorAt(0, shade(base, 1.2));
            g.setColorAt(1, shade(base, 0.8));
            fillStroke(p, d, g, edge, 0.5);
        }
}

void rosette(QPainter& p, const QColor& ground, const QColor& ink) {
    QRadialGradient g(kCentre, 60);
    g.setColorAt(0, shade(ground, 1.3));
    g.setColorAt(1, shade(ground, 0.7));
    p.fillRect(kField.adjusted(-1, -1, 1, 1), g);
    // Draws a ring of outlined petals, each an ellipse reaching from c out to r and 0.44 r wide.
    // The rotation adds up from petal to petal, and the save and restore confine it and the pen to
    // this flower.
    auto flower = [&](QPointF c, qreal r, int petals, qreal width) {
        p.save();
        p.translate(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, width));
        for (int i = 0; i < petals; ++i) {
            p.rotate(360.0 / petals);
            p.drawEllipse(QRectF(-r * 0.22, 0, r * 0.44, r));
        }
        p.restore();
    };
    // Fine guilloche ground.
    QColor faint = ink;
    faint.setAlpha(70);
    p.setPen(QPen(faint, 0.4));
    p.setBrush(Qt::NoBrush);
    // 48 steps of 7.5 degrees make a full turn. An ellipse looks the same after half a turn, so
    // step 24 retraces step 0, and the translucent ink builds up on the second round.
    for (int i = 0; i < 48; ++i) {
        p.save();
        p.translate(kCentre);
        p.rotate(i * 7.5);
        p.drawEllipse(QRectF(-8, -40, 16, 80));
        p.restore();
    }
    flower(kCentre, 25, 16, 0.7);
    flower(kCentre, 16, 12, 0.6);
    // Centred on the field's corners, these flowers show only the quarter that falls inside the
    // clip.
    for (QPointF c :
         {kField.topLeft(), kField.topRight(), kField.bottomLeft(), kField.bottomRight()})
        flower(c, 14, 12, 0.6);
    fillStroke(p, ellipse(kCentre, 3, 3), ink, shade(ground, 0.5), 0.4);
}

void checks(QPainter& p) {
    const QColor a(24, 86, 52), b(226, 236, 222);
    flat(p, b, b);
    const qreal s = 4.5;
    for (int pass = 0; pass < 2; ++pass) {
        QColor c = a;
        // Translucency makes the check: one stripe covers about 51% of the ground, and where the
        // two passes cross, the cover rises to about 76%. Opaque stripes would lose the darker
        // squares.
        c.setAlpha(130);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Stripe and gap are both s wide, so the pitch is 2 * s = 9 units.
        for (qreal k = 2; k < (pass == 0 ? W : H); k += 2 * s) {
            if (pass == 0)
                p.drawRect(QRectF(k, 0, s, H));
            else
                p.drawRect(QRectF(0, k, W, s));
        }
    }
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.3));
    // These lines lean left by H, so k has to run on to W + H for them to reach the lower right
    // corner.
    for (qreal k = 0; k < W + H; k += 1.5) p.drawLine(QPointF(k, 0), QPointF(k - H, H));
}

void baize(QPainter& p) {
    QRadialGradient g(kCentre, 55);
    g.setColorAt(0, QColor(40, 140, 70));
    g.setColorAt(1, QColor(10, 70, 34));
    p.fillRect(kField.adjusted(-1, -1, 1, 1), g);
    // Faint felt grain.
    for (int i = 0; i < 400; ++i) {
        // Multiplying by a large odd constant scatters the strokes but repeats them exactly on
        // each call, so the picture does not change between drawings. The product wraps at 32
        // bits, which unsigned arithmetic allows.
        const unsigned h = static_cast<unsigned>(i) * 2654435761u;
        // The last three decimal digits give x and the next three give y, each as thousandths of
        // the card's size.
        const qreal x = (h % 1000) / 1000.0 * W, y = ((h / 1000) % 1000) / 1000.0 * H;
        p.setPen(QPen(QColor(255, 255, 255, (h >> 20) % 2 ? 16 : 0), 0.5));
        p.drawLine(QPointF(x, y), QPointF(x + 1.2, y + 0.5));
    }
    const QRectF b1 = kField.adjusted(3, 3, -3, -3);
    p.setBrush(Qt::NoBrush);
    // The gradient is the pen's brush, so the gold sheen runs across the whole frame instead of
    // starting afresh on each side. The inner frame uses the same span, which lines up their
    // highlights.
    p.setPen(QPen(QBrush(gold(b1.left(), b1.right())), 1.6));
    p.drawRoundedRect(b1, 2, 2);
    p.setPen(QPen(QBrush(gold(b1.left(), b1.right())), 0.6));
    p.drawRoundedRect(b1.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
    // Gold corner fleurons and a central crest.
    for (QPointF c : {b1.topLeft() + QPointF(6, 6), b1.topRight() + QPointF(-6, 6),
                      b1.bottomLeft() + QPointF(6, -6), b1.bottomRight() + QPointF(-6, -6)}) {
        p.save();
        p.translate(c);
        for (int i = 0; i < 4; ++i) {
            // Four quarter turns place a leaf in each direction; the rotation accumulates, so it
            // must stay inside the save and restore.
            p.rotate(90);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.quadTo(1.6, -2, 0, -3.6);
            leaf.quadTo(-1.6, -2, 0, 0);
            fillStroke(p, leaf, QColor(236, 190, 70), QColor(120, 80, 10), 0.3);
        }
        p.restore();
    }
    // Suit 1 is the coin, drawn 26 units across and last, so that it lies over the grain.
    drawEmblem(p, 1, kCentre, 26, 0, false);
}

void dots(QPainter& p) {
    flat(p, QColor(28, 40, 96), QColor(14, 20, 60));
    const qreal s = 7;
    for (int j = 0; j * s / 2 < H + s; ++j)
        for (int i = -1; i * s < W + s; ++i) {
            const QPointF c(i * s + (j % 2 ? s / 2 : 0), j * s / 2);
            // The light spot is half a unit up and left of the dot's centre, and the gradient's
            // radius of 2 exceeds the dot's 1.5, so the shading reads as a small bead.
            QRadialGradient g(c - QPointF(0.5, 0.5), 2);
            g.setColorAt(0, QColor(230, 240, 255));
            g.setColorAt(1, QColor(120, 150, 220));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 1.5, 1.5);
        }
}

void scales(QPainter& p) {
    flat(p, QColor(80, 30, 110), QColor(50, 16, 76));
    const qreal r = 5.2;
    // The order of the rows matters: whole circles are painted from the top down, one radius
    // apart, and each row covers much of the lower part of the one above. What stays visible are
    // overlapping scales with rounded tops; running the loop upwards would turn them over.
    for (int j = -1; j * r < H + 2 * r; ++j)
        for (int i = -1; i * 2 * r < W + 2 * r; ++i) {
            const QPointF c(i * 2 * r + (j % 2 ? r : 0), j * r);
            // Centred low in the circle, so the colour darkens towards the upper rim, which the
            // next rows leave visible.
            QRadialGradient g(c + QPointF(0, r * 0.9), r * 1.3);
            g.setColorAt(0, QColor(200, 140, 230));
            g.setColorAt(0.75, QColor(110, 50, 150));
            g.setColorAt(1, QColor(60, 20, 90));
            QPainterPath sc;
            sc.moveTo(c + QPointF(-r, 0));
            sc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, 180);
            sc.closeSubpath();
            QPainterPath s2;
            s2.addEllipse(c, r, r);
            fillStroke(p, s2, g, QColor(236, 200, 120), 0.45);
        }
}

void stripes(QPainter& p) {
    flat(p, QColor(120, 24, 30), QColor(90, 14, 20));
    for (qreal k = -H; k < W + H; k += 5.5) {
        p.setPen(QPen(QColor(230, 180, 80, 200), 0.9));
        p.drawLine(QPointF(k, 0), QPointF(k + H, H));
        p.setPen(QPen(QColor(255, 220, 140, 90), 0.35));
        p.drawLine(QPointF(k + 2.2, 0), QPointF(k + 2.2 + H, H));
    }
    // An oval cartouche with a rosette.
    QRadialGradient m(kCentre - QPointF(3, 5), 22);
    m.setColorAt(0, QColor(255, 246, 220));
    m.setColorAt(1, QColor(226, 206, 160));
    // The oval's fill is opaque and hides the stripes beneath, so it has to come after them and
    // before the inner ring and the suit 2 emblem.
    fillStroke(p, ellipse(kCentre, 15, 21), m, QColor(140, 100, 30), 1.2);
    p.setPen(QPen(QColor(160, 30, 36), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, 12.5, 18.5);
    drawEmblem(p, 2, kCentre, 22, 0, false);
}

void star(QPainter& p) {
    QRadialGradient g(kCentre, 60);
    g.setColorAt(0, QColor(170, 36, 36));
    g.setColorAt(1, QColor(80, 10, 14));
    p.fillRect(kField.adjusted(-1, -1, 1, 1), g);
    // Rays.
    p.save();
    // Both loops below and the hub draw around this moved origin, so the centre is (0, 0) until
    // the matching restore.
    p.translate(kCentre);
    for (int i = 0; i < 32; ++i) {
        // 32 turns of 11.25 degrees add up to 360, so the axes are upright again when the star
        // begins. Another count needs the same divisor, or the star would tilt.
        p.rotate(360.0 / 32);
        p.setPen(QPen(QColor(255, 210, 120, i % 2 ? 40 : 80), 0.5));
        // 70 units is more than the distance of about 53 from the centre to a field corner, so the
        // rays reach the edge everywhere and the clip ends them.
        p.drawLine(QPointF(0, 0), QPointF(0, -70));
    }
    // Compass star: 8 points, two-tone facets.
    for (int i = 0; i < 8; ++i) {
        // Even points, at 0, 90, 180 and 270 degrees, are the long ones; the odd ones between them
        // are short.
        const qreal len = i % 2 ? 18 : 28;
        p.save();
        p.rotate(i * 45);
        QPainterPath l;
        l.moveTo(0, 0);
        l.lineTo(0, -len);
        l.lineTo(-4.5, -5);
        l.closeSubpath();
        QPainterPath r;
        r.moveTo(0, 0);
        r.lineTo(0, -len);
        r.lineTo(4.5, -5);
        r.closeSubpath();
        // The light left half and dark right half meet along the point's axis and make it look
        // like a raised ridge.
        fillStroke(p, l, QColor(255, 226, 120), QColor(110, 60, 0), 0.4);
        fillStroke(p, r, QColor(204, 140, 24), QColor(110, 60, 0), 0.4);
        p.restore();
    }
    fillStroke(p, ellipse({0, 0}, 3.2, 3.2), QColor(160, 24, 30), QColor(110, 60, 0), 0.5);
    p.restore();
    p.setPen(QPen(QColor(236, 190, 80), 0.7));
    p.setBrush(Qt::NoBrush);
    // The radius is half the field's width of 62, so the ring just touches the left and right
    // edges.
    p.drawEllipse(kCentre, 31, 31);
}

void tartan(QPainter& p) {
    flat(p, QColor(24, 60, 40), QColor(24, 60, 40));
    struct Band {
        qreal pos, width;
        QColor c;
    };
    // Positions are offsets within one period. The last band ends at 16.8, below the period of 20,
    // so neighbouring repeats do not overlap. The colours are translucent to let the bands of both
    // directions blend where they cross, as woven threads do.
    const Band bands[] = {{0, 6, QColor(20, 30, 80, 170)},
                          {9, 1.2, QColor(220, 40, 40, 200)},
                          {12, 3, QColor(20, 30, 80, 170)},
                          {16, 0.8, QColor(240, 210, 90, 200)}};
    const qreal period = 20;
    for (int dir = 0; dir < 2; ++dir)
        for (qreal base = -period; base < H + period; base += period)
            for (const Band& b : bands) {
                p.setPen(Qt::NoPen);
                p.setBrush(b.c);
                if (dir == 0)
                    p.drawRect(QRectF(base + b.pos, 0, b.width, H));
                else
                    p.drawRect(QRectF(0, base + b.pos, W, b.width));
            }
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.3));
    // Fine dark diagonals over the finished bands suggest the weave.
    for (qreal k = -H; k < W + H; k += 1.2) p.drawLine(QPointF(k, 0), QPointF(k + H, H));
}

void deco(QPainter& p) {
    flat(p, QColor(30, 30, 34), QColor(10, 10, 12));
    const QColor g1(226, 186, 90);
    p.save();
    // Set before the translation because kField is in card coordinates. The restore after the rays
    // removes this clip together with the rotation.
    p.setClipRect(kField);
    p.translate(kCentre);
    for (int i = 0; i < 36; ++i) {
        p.rotate(10);
        p.setPen(QPen(QColor(226, 186, 90, 60), 0.5));
        // The rays start 8 units out, which leaves the middle free; the opaque lozenge drawn later
        // covers their inner ends.
        p.drawLine(QPointF(0, 8), QPointF(0, 70));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(g1, i == 0 ? 1.1 : 0.5));
        // Four nested frames with insets of 3, 5.2, 7.4 and 9.6 units, the outermost drawn
        // heavier.
        p.drawRoundedRect(kField.adjusted(3 + i * 2.2, 3 + i * 2.2, -3 - i * 2.2, -3 - i * 2.2), 2,
                          2);
    }
    QPainterPath d;
    d.moveTo(kCentre + QPointF(0, -18));
    d.lineTo(kCentre + QPointF(12, 0));
    d.lineTo(kCentre + QPointF(0, 18));
    d.lineTo(kCentre + QPointF(-12, 0));
    d.closeSubpath();
    fillStroke(p, d, QColor(20, 20, 22), g1, 1.0);
    const QPainterPath q = textPath("Q", serifFont(17, true), kCentre);
    // The gradient spans just 12 units around the centre, so the sheen falls on the letter itself.
    fillStroke(p, q, QBrush(gold(kCentre.x() - 6, kCentre.x() + 6)), QColor(100, 70, 10), 0.3);
}

}  // namespace

void paintBack(QPainter& p, int design) {
    // The half-unit inset keeps the one-unit outline, which is centred on its path, wholly inside
    // the card; on the edge itself, half of it would be cut off.
    const QRectF card(0.5, 0.5, W - 1, H - 1);
    QLinearGradient stock(0, 0, W * 0.4, H);
    stock.setColorAt(0, QColor(255, 255, 255));
    stock.setColorAt(1, QColor(242, 240, 234));
    fillStroke(p, roundRect(card, 5), stock, QColor(120, 112, 100), 1.0);
    const QPainterPath field = roundRect(kField, 3);
    p.save();
    // Everything up to the restore is confined to the rounded field, which is what allows the
    // designs to overrun it.
    p.setClipPath(field);
    switch (design) {
        case 1:
            lattice(p, QColor(178, 28, 38), QColor(255, 214, 200), QColor(255, 240, 230));
            break;
        case 2:
            lattice(p, QColor(30, 76, 160), QColor(200, 220, 255), QColor(240, 246, 255));
            break;
        case 3:
            diamonds(p);
            break;
        case 4:
            rosette(p, QColor(24, 52, 120), QColor(236, 200, 110));
            break;
        case 5:
            checks(p);
            break;
        case 6:
            baize(p);
            break;
        case 7:
            dots(p);
            break;
        case 8:
            scales(p);
            break;
        case 9:
            stripes(p);
            break;
        case 10:
            star(p);
            break;
        case 11:
            tartan(p);
            break;
        // Design 12, and also any number without a case, gets this one; cardBack() replaces
        // numbers out of range with 1 before they come here.
        default:
            deco(p);
            break;
    }
    // Inner white line and a soft vignette.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.drawRoundedRect(kField.adjusted(1.8, 1.8, -1.8, -1.8), 2, 2);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    // Drawn after the restore so that the clip does not cut away the outer half of the line; it
    // also covers the clipped edge of the design.
    p.drawPath(field);
}

}  // namespace detail

QImage cardBack(int design, qreal dpr) {
    QImage img = detail::canvas(kCardWidth, kCardHeight, dpr);
    QPainter p(&img);
    detail::prepare(p);
    // Any number outside 1..kBackDesigns falls back to the first design, so callers get a picture
    // rather than an error.
    if (design < 1 || design > kBackDesigns) design = 1;
    detail::paintBack(p, design);
    return img;
}

}  // namespace quiranda::art

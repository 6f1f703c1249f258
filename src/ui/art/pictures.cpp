// SPDX-License-Identifier: GPL-3.0-or-later
// Lamps, trophies and toolbar pictures.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <cmath>

namespace quiranda::art {
using namespace detail;

// ---- Lamps -----------------------------------------------------------------------------------
QImage lamp(int n, qreal dpr) {
    // Drawing is in a 15 by 15 box whatever dpr is, and the layers go from back to front: glow,
    // bezel, dome, highlight.
    QImage img = canvas(15, 15, dpr);
    QPainter p(&img);
    prepare(p);
    // This must come before hues is indexed: 0 to 5 give indexes 0 to 2, while 6 would give 3 and
    // read past the array. Anything outside the range is shown as lamp 0, dark green.
    if (n < 0 || n > 5) n = 0;
    // Each hue takes two numbers, the even one dark and the odd one lit. So 2 and 3 both give
    // hues[1], yellow, and of the two 3 is the lit one.
    const bool lit = n % 2 == 1;
    static const QColor hues[3] = {QColor(40, 210, 60), QColor(255, 204, 0), QColor(235, 40, 30)};
    const QColor hue = hues[n / 2];
    const QPointF c(7.5, 7.5);
    // The bezel of radius 5.9 later covers the middle of the glow, so what shows is roughly the
    // ring from 5.9 to 7.5. There the alpha falls from about 77 to 0. It has to reach 0 at 7.5,
    // where the circle touches the edge of the picture, or the glow would end in a hard rim.
    if (lit) {
        QRadialGradient glow(c, 7.5);
        QColor g = shade(hue, 1.2);
        g.setAlpha(210);
        glow.setColorAt(0.5, g);
        g.setAlpha(90);
        glow.setColorAt(0.75, g);
        g.setAlpha(0);
        glow.setColorAt(1.0, g);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 7.5, 7.5);
    }
    // Bezel.
    QLinearGradient bezel(0, 2, 0, 13);
    bezel.setColorAt(0, QColor(70, 70, 74));
    bezel.setColorAt(1, QColor(210, 210, 214));
    fillStroke(p, ellipse(c, 5.9, 5.9), bezel, QColor(40, 40, 44, 200), 0.5);
    // Dome.
    QRadialGradient dome(c + QPointF(0, 1.2), 5.4);
    // The gradient's centre lies 1.2 below the middle of the lamp. A lit dome runs from near white
    // through the plain hue to a 0.7 shade at the rim; a dark one keeps to low shades of the same
    // hue, so the colour can still be told.
    if (lit) {
        dome.setColorAt(0, QColor(255, 255, 240));
        dome.setColorAt(0.35, shade(hue, 1.35));
        dome.setColorAt(0.85, hue);
        dome.setColorAt(1, shade(hue, 0.7));
    } else {
        dome.setColorAt(0, shade(hue, 0.55));
        dome.setColorAt(1, shade(hue, 0.22));
    }
    fillStroke(p, ellipse(c, 4.7, 4.7), dome, QColor(0, 0, 0, 120), 0.35);
    // Specular highlight.
    QLinearGradient spec(0, 3.2, 0, 7.4);
    spec.setColorAt(0, QColor(255, 255, 255, lit ? 230 : 150));
    spec.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spec);
    p.drawEllipse(QRectF(4.6, 3.3, 5.8, 3.6));
    return img;
}

// ---- Trophies --------------------------------------------------------------------------------
namespace {

const QColor kGoldInk(112, 70, 4);

// A two-handled cup in a 100-unit box (x, y in 0..100).
void goldCup(QPainter& p, bool plinth) {
    // Outline width in box units, so it shrinks with the painter's scale: about 1.04 in the trophy
    // at 0.65 and 0.53 in the cup at 0.33.
    const qreal lw = 1.6;
    // The plinth is painted before the cup so that the foot stands in front of it. Its upper step
    // starts at y 79, the same height that footY takes below.
    if (plinth) {
        QLinearGradient wood(0, 82, 0, 98);
        wood.setColorAt(0, QColor(110, 58, 26));
        wood.setColorAt(1, QColor(50, 24, 10));
        fillStroke(p, roundRect(QRectF(24, 83, 52, 14), 2.5), wood, QColor(30, 14, 6), lw);
        fillStroke(p, roundRect(QRectF(28, 79, 44, 6), 1.5), QColor(80, 40, 18), QColor(30, 14, 6),
                   lw);
        fillStroke(p, roundRect(QRectF(37, 86.5, 26, 7), 1.2), gold(37, 63), kGoldInk, 1.0);
        p.setPen(QPen(QColor(120, 80, 10), 0.8));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(41, 88.8 + i * 1.8), QPointF(59, 88.8 + i * 1.8));
    }
    // The foot and stem are placed from footY and bowlBottom, which move together. With a plinth
    // the foot spans 67 to 79 under a bowl ending at 56; without one it spans 82 to 94 under a
    // bowl ending at 62, and so fills the space the plinth would have taken.
    const qreal footY = plinth ? 79 : 94;
    // Foot.
    QPainterPath foot;
    foot.moveTo(44, footY - 12);
    foot.cubicTo(44, footY - 6, 34, footY - 4, 32, footY);
    foot.lineTo(68, footY);
    foot.cubicTo(66, footY - 4, 56, footY - 6, 56, footY - 12);
    foot.closeSubpath();
    fillStroke(p, foot, gold(32, 68), kGoldInk, lw);
    // Stem and knot.
    const qreal bowlBottom = plinth ? 56 : 62;
    // The extra 1 in the height pushes the stem one unit into the foot, so no gap shows at the
    // joint. With a plinth it runs from 56 to 68 while the foot begins at 67.
    fillStroke(p, roundRect(QRectF(45.5, bowlBottom, 9, footY - 12 - bowlBottom + 1), 1),
               gold(45, 55), kGoldInk, lw);
    // The knot sits midway between the bowl and the top of the foot, at y 61.5 with a plinth and
    // 72 without.
    fillStroke(p, ellipse({50, (bowlBottom + footY - 12) / 2}, 8, 3.6), gold(42, 58), kGoldInk, lw);
    // Handles.
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 and then 1, and it mirrors each x about the middle line at 50. The handles
        // come before the bowl, which then covers their upper ends.
        QPainterPath h;
        h.moveTo(50 + side * 25, 16);
        h.cubicTo(50 + side * 44, 12, 50 + side * 46, 40, 50 + side * 18, bowlBottom - 6);
        QPen outer(kGoldInk, 9, Qt::SolidLine, Qt::RoundCap);
        p.setBrush(Qt::NoBrush);
        p.setPen(outer);
        p.drawPath(h);
        // The same path is stroked twice, 9 wide in ink and then 6 wide in gold, which leaves a
        // dark edge of 1.5 on both sides. Swapping the two strokes would hide the gold.
        QPen inner(QBrush(gold(50 + side * 10, 50 + side * 46)), 6, Qt::SolidLine, Qt::RoundCap);
        p.setPen(inner);
        p.drawPath(h);
        p.setPen(QPen(QColor(255, 246, 190, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hl;
        hl.moveTo(50 + side * 28, 14.5);
        hl.cubicTo(50 + side * 42, 12, 50 + side * 43, 30, 50 + side * 36, 38);
        p.drawPath(hl);
    }
    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(24, 10);
    bowl.cubicTo(24, 36, 34, bowlBottom, 50, bowlBottom);
    bowl.cubicTo(66, bowlBottom, 76, 36, 76, 10);
    bowl.closeSubpath();
    fillStroke(p, bowl, gold(24, 76), kGoldInk, lw);
    // Bowl band and a star.
    p.save();
    // The band lines run from 20 to 80, wider than the bowl, and the clip trims them to its curved
    // sides. The restore below lifts the clip again, so that the rim, which reaches above the
    // bowl, is not cut.
    p.setClipPath(bowl);
    p.setPen(QPen(QColor(150, 96, 10, 180), 1.2));
    p.drawLine(QPointF(20, 19), QPointF(80, 19));
    p.drawLine(QPointF(20, 22.5), QPointF(80, 22.5));
    p.restore();
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between radius 9.5 and 4.2 around (50, 35). As
        // y grows downwards, starting at -90 degrees puts the first tip at the top, (50, 25.5).
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 ? 4.2 : 9.5;
        const QPointF q(50 + r * std::cos(a), 35 + r * std::sin(a));
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    QLinearGradient sg(0, 26, 0, 44);
    sg.setColorAt(0, QColor(255, 250, 210));
    sg.setColorAt(1, QColor(220, 150, 20));
    fillStroke(p, star, sg, kGoldInk, 1.0);
    // Highlight streak on the bowl.
    QPainterPath hl;
    // Two nearly equal curves, one down to (42, 48) and one back up, enclose a thin sliver.
    // Filling closes the short gap between (30, 13) and (31, 13).
    hl.moveTo(31, 13);
    hl.cubicTo(31, 30, 36, 42, 42, 48);
    hl.cubicTo(36, 44, 32, 34, 30, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 235, 190));
    p.drawPath(hl);
    // Rim.
    fillStroke(p, ellipse({50, 10}, 26, 4.8), gold(24, 76), kGoldInk, lw);
    // The rim has the bowl's half width of 26 and hides its flat top edge. This smaller ellipse,
    // darker at the top, goes over it to make the cup look hollow.
    QLinearGradient in(0, 6, 0, 14);
    in.setColorAt(0, QColor(120, 70, 6));
    in.setColorAt(1, QColor(220, 160, 40));
    fillStroke(p, ellipse({50, 10}, 22, 3.2), in, QColor(0, 0, 0, 0), 0);
}

// A four-pointed star of radius r around c. Each side uses c itself as the control point, which
// pulls it inwards: with r 6 the middle of the first side lies at (1.5, -1.5) from c, where a
// straight side would pass (3, -3).
void sparkle(QPainter& p, QPointF c, qreal r) {
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 230));
    p.drawPath(s);
}

}  // namespace

QImage trophy(qreal dpr) {
    QImage img = canvas(65, 65, dpr);
    QPainter p(&img);
    prepare(p);
    // Maps the 100-unit box of goldCup onto the 65-unit picture, so this factor and the canvas
    // size must change together. The sparkles are given in box units too: (33, 22) lands at about
    // (21.5, 14.3).
    p.scale(0.65, 0.65);
    goldCup(p, true);
    sparkle(p, QPointF(33, 22), 6);
    sparkle(p, QPointF(70, 50), 3.5);
    return img;
}

QImage cup(qreal dpr) {
    QImage img = canvas(33, 33, dpr);
    QPainter p(&img);
    prepare(p);
    // The same drawing at a third of the box size. Without the plinth the foot reaches y 94, which
    // is about 31 of the 33 units here.
    p.scale(0.33, 0.33);
    goldCup(p, false);
    return img;
}

// ---- Toolbar pictures ------------------------------------------------------------------------
namespace {

const QColor kInk(50, 56, 66);

// Draws a 10 by 14 card around the origin and lets the painter move and turn it to its place. The
// save and restore keep one card's rotation from adding to the next one's. With face set, back is
// ignored.
void miniCard(QPainter& p, QPointF c, qreal angle, const QColor& back, bool face) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF r(-5, -7, 10, 14);
    if (face) {
        fillStroke(p, roundRect(r, 1.5), QColor(255, 253, 246), kInk, 0.8);
        drawEmblem(p, 1, QPointF(0, 0), 6.5, 0);
    } else {
        fillStroke(p, roundRect(r, 1.5), QColor(255, 255, 255), kInk, 0.8);
        fillStroke(p, roundRect(r.adjusted(1.4, 1.4, -1.4, -1.4), 0.8), back, Qt::transparent, 0);
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.5));
        for (qreal k = -14; k < 14; k += 2.2) p.drawLine(QPointF(k - 7, -7), QPointF(k + 7, 7));
    }
    p.restore();
}

void newGame(QPainter& p) {
    // Painted from left to right, so each card overlaps the one before and the face-up card ends
    // on top.
    miniCard(p, {8, 13}, -22, QColor(40, 90, 180), false);
    miniCard(p, {12, 12}, 0, QColor(190, 40, 40), false);
    miniCard(p, {16, 13}, 22, QColor(0, 0, 0), true);
    // A star burst: "new".
    QPainterPath s;
    for (int i = 0; i < 16; ++i) {
        // Sixteen corners alternate between radius 4.2 and 2.2, giving eight tips. Around (19,
        // 4.6) the burst reaches up to y 0.4 and right to x 23.2, just inside the 24-unit picture.
        const qreal a = i * M_PI / 8, r = i % 2 ? 2.2 : 4.2;
        const QPointF q(19 + r * std::cos(a), 4.6 + r * std::sin(a));
        if (i == 0)
            s.moveTo(q);
        else
            s.lineTo(q);
    }
    s.closeSubpath();
    fillStroke(p, s, QColor(255, 196, 20), QColor(170, 100, 0), 0.5);
}

void truco(QPainter& p) {
    // A flame.
    QPainterPath outer;
    // The outline ends at the point where it began, so it needs no closing line. The same holds
    // for the inner flame, which is painted over this one.
    outer.moveTo(12, 22.5);
    outer.cubicTo(5, 22.5, 3.5, 16, 6, 11.5);
    outer.cubicTo(7, 14, 8.5, 14.5, 9, 14);
    outer.cubicTo(8, 9, 11, 4.5, 14.5, 1.5);
    outer.cubicTo(14, 5.5, 16, 8, 17.5, 10);
    outer.cubicTo(18, 8.5, 18.5, 7.5, 18.5, 6.5);
    outer.cubicTo(21.5, 10.5, 21.5, 16, 19.5, 19);
    outer.cubicTo(18, 21.5, 15, 22.5, 12, 22.5);
    QLinearGradient og(0, 2, 0, 22);
    og.setColorAt(0, QColor(255, 120, 20));
    og.setColorAt(1, QColor(210, 30, 20));
    fillStroke(p, outer, og, QColor(140, 20, 10), 0.8);
    QPainterPath inner;
    inner.moveTo(12.3, 21.8);
    inner.cubicTo(8.5, 21.8, 8, 17.5, 9.8, 15);
    inner.cubicTo(10.5, 16.5, 11.5, 16.8, 12, 16.5);
    inner.cubicTo(11.5, 13.5, 13, 11, 14.5, 9.5);
    inner.cubicTo(14.8, 12, 17.5, 14, 17, 17.5);
    inner.cubicTo(16.5, 20.5, 14.5, 21.8, 12.3, 21.8);
    QLinearGradient ig(0, 10, 0, 22);
    ig.setColorAt(0, QColor(255, 250, 170));
    ig.setColorAt(1, QColor(255, 196, 30));
    fillStroke(p, inner, ig, Qt::transparent, 0);
}

void hide(QPainter& p) {
    // An eye, crossed out.
    QPainterPath eye;
    eye.moveTo(2, 12);
    // A quadratic curve goes only halfway towards its control point, so the lids peak at y 6.75
    // and 17.25. That leaves room for the iris, which spans 7.8 to 16.2.
    eye.quadTo(12, 1.5, 22, 12);
    eye.quadTo(12, 22.5, 2, 12);
    fillStroke(p, eye, QColor(255, 255, 255), kInk, 1.4);
    // The gradient is centred up and left of the iris at (12, 12), on the side where the white
    // glint is placed.
    QRadialGradient iris(QPointF(11, 11), 5);
    iris.setColorAt(0, QColor(90, 160, 230));
    iris.setColorAt(1, QColor(30, 80, 160));
    fillStroke(p, ellipse({12, 12}, 4.2, 4.2), iris, kInk, 0.6);
    fillStroke(p, ellipse({12, 12}, 1.8, 1.8), kInk, Qt::transparent, 0);
    fillStroke(p, ellipse({10.7, 10.6}, 0.9, 0.9), Qt::white, Qt::transparent, 0);
    // Clear mode wipes pixels to transparent, whatever the pen's colour. The 4.4 wide cut under
    // the 2.2 wide red line leaves a gap of 1.1 on both sides. The mode must be set back before
    // the red line, which would otherwise erase as well.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 20), QPointF(20, 4));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 20), QPointF(20, 4));
}

void run(QPainter& p) {
    const QColor body(40, 110, 190);
    p.setPen(QPen(body, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath would fill the areas between the bent limbs if a brush were set.
    p.setBrush(Qt::NoBrush);
    QPainterPath limbs;
    limbs.moveTo(13, 7.5);  // torso
    limbs.lineTo(10.5, 14);
    // Each moveTo starts a separate stroke. Both legs start at the hip, (10.5, 14), where the
    // torso ends, and both arms at (12.5, 9), practically on the torso line; moving the torso
    // means moving these points too.
    limbs.moveTo(10.5, 14);  // back leg
    limbs.lineTo(7.5, 17);
    limbs.lineTo(3.5, 17.5);
    limbs.moveTo(10.5, 14);  // front leg
    limbs.lineTo(14, 17);
    limbs.lineTo(13, 22);
    limbs.moveTo(12.5, 9);  // arms
    limbs.lineTo(8, 10.5);
    limbs.lineTo(6, 8);
    limbs.moveTo(12.5, 9);
    limbs.lineTo(16, 12);
    limbs.lineTo(19.5, 10.5);
    p.drawPath(limbs);
    fillStroke(p, ellipse({15.5, 3.8}, 2.6, 2.6), body, Qt::transparent, 0);
    p.setPen(QPen(QColor(150, 160, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.8, 9), QPointF(4, 9));
    p.drawLine(QPointF(0.8, 12.5), QPointF(5, 12.5));
    p.drawLine(QPointF(0.8, 21.5), QPointF(5.5, 21.5));
}

void listen(QPainter& p) {
    // An antenna mast broadcasting.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath mast;
    mast.moveTo(7, 22.5);
    mast.lineTo(12, 9);
    mast.lineTo(17, 22.5);
    // The crossbars end on the slanted legs: at y 18 the left leg is at x 8.7, and at y 14 at
    // about 10.1.
    mast.moveTo(8.6, 18);
    mast.lineTo(15.4, 18);
    mast.moveTo(10, 14);
    mast.lineTo(14, 14);
    p.drawPath(mast);
    QRadialGradient tip(QPointF(11.4, 7.4), 2.6);
    tip.setColorAt(0, QColor(255, 160, 140));
    tip.setColorAt(1, QColor(210, 30, 30));
    fillStroke(p, ellipse({12, 8}, 2.2, 2.2), tip, QColor(120, 10, 10), 0.6);
    const QColor wave(40, 150, 90);
    for (int i = 1; i <= 2; ++i) {
        // The radii are 6.7 and 9.9 around the tip of the mast at (12, 8). drawArc counts in
        // sixteenths of a degree from three o'clock, hence the factor 16: the first arc covers -40
        // to 40 degrees on the right, the second 140 to 220 on the left.
        const qreal r = 3.5 + i * 3.2;
        p.setPen(QPen(wave, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(12 - r, 8 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        p.drawArc(QRectF(12 - r, 8 - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
    }
}

// Draws around the middle of the plug, with at as that point. Before rotation the body spans x -5
// to 3, the prongs reach 7 and the cable ends at -11. The body is painted after the prongs and
// covers their first half unit.
void plug(QPainter& p, QPointF at, qreal angle, const QColor& c) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    // Prongs pointing right, body to the left, cable out of the left end.
    fillStroke(p, roundRect(QRectF(2.5, -3.2, 4.5, 1.8), 0.6), QColor(200, 200, 206), kInk, 0.6);
    fillStroke(p, roundRect(QRectF(2.5, 1.4, 4.5, 1.8), 0.6), QColor(200, 200, 206), kInk, 0.6);
    QLinearGradient g(0, -5, 0, 5);
    g.setColorAt(0, shade(c, 1.3));
    g.setColorAt(1, shade(c, 0.75));
    fillStroke(p, roundRect(QRectF(-5, -5, 8, 10), 2), g, kInk, 0.9);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(-5, 0);
    cable.cubicTo(-8, 0, -8, 5, -11, 5);
    p.drawPath(cable);
    p.restore();
}

// Here at is the middle of the socket's left face, not its centre: the body spans x 0 to 7 and the
// cable ends at 13.
void socket(QPainter& p, QPointF at, qreal angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QLinearGradient g(0, -6, 0, 6);
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(190, 192, 198));
    fillStroke(p, roundRect(QRectF(0, -6, 7, 12), 2), g, kInk, 0.9);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cable;
    cable.moveTo(7, 0);
    cable.cubicTo(10, 0, 10, -5, 13, -5);
    p.drawPath(cable);
    p.restore();
}

void connect(QPainter& p) {
    // The plug must come second. Its prongs reach x 13.5, two units past the socket's face at
    // 11.5, and show as joined only when they lie on top. Both cables run off the picture, to -4.5
    // and 24.5.
    socket(p, {11.5, 12}, 0);
    plug(p, {6.5, 12}, 0, QColor(40, 170, 80));
    // A little "connected" glow.
    p.setPen(QPen(QColor(255, 200, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 3), QPointF(9.5, 5));
    p.drawLine(QPointF(5, 4.5), QPointF(6.2, 6));
    p.drawLine(QPointF(14, 4.5), QPointF(12.8, 6));
}

void disconnect(QPainter& p) {
    // Now the prongs stop at x 13, two units short of the socket's face at 15, and the plug sits
    // four units higher, so the two clearly do not meet.
    socket(p, {15, 14}, 0);
    plug(p, {6, 10}, 0, QColor(200, 60, 50));
    p.setPen(QPen(QColor(200, 30, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.2, 3), QPointF(13.2, 5.5));
    p.drawLine(QPointF(18, 5), QPointF(16.3, 6.8));
    p.drawLine(QPointF(10.6, 18.5), QPointF(12.3, 17));
}

void options(QPainter& p) {
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points make one tooth: phases 0 and 1 lie on the outer radius, 2 and 3 in the
        // valley. The half step centres the first tooth on angle zero, with its corners at -5.6
        // and 5.6 degrees.
        const qreal a = (i - 0.5) * 2 * M_PI / (teeth * 4);
        const int phase = i % 4;
        const qreal r = phase == 0 || phase == 1 ? 10.2 : 7.6;
        const QPointF q(12 + r * std::cos(a), 12 + r * std::sin(a));
        if (i == 0)
            gear.moveTo(q);
        else
            gear.lineTo(q);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 3.2, 3.2);
    // The hole is cut out of the shape rather than painted over it, so whatever lies behind the
    // picture shows through.
    gear = gear.subtracted(hole);
    QLinearGradient g(0, 2, 0, 22);
    g.setColorAt(0, QColor(170, 178, 190));
    g.setColorAt(1, QColor(96, 104, 118));
    fillStroke(p, gear, g, kInk, 0.9);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 5.6, 5.6);
}

void exitDoor(QPainter& p) {
    // Door frame and an open door, with an arrow leaving.
    fillStroke(p, QPainterPath([] {
                   // addRect returns nothing, so the lambda builds the path and hands it over as
                   // one expression.
                   QPainterPath f;
                   f.addRect(QRectF(3, 2.5, 11, 19));
                   return f;
               }()),
               QColor(60, 50, 44), kInk, 1.0);
    QPainterPath door;
    // The hinge side follows the frame's left edge from 2.5 to 21.5, while the free side at x 10
    // runs lower, from 4.5 to 23, so the door seems to swing out. The dark opening stays visible
    // from 10 to 14.
    door.moveTo(3, 2.5);
    door.lineTo(10, 4.5);
    door.lineTo(10, 23);
    door.lineTo(3, 21.5);
    door.closeSubpath();
    QLinearGradient dg(3, 0, 10, 0);
    dg.setColorAt(0, QColor(190, 120, 60));
    dg.setColorAt(1, QColor(140, 80, 36));
    fillStroke(p, door, dg, kInk, 1.0);
    fillStroke(p, ellipse({8.4, 13}, 0.8, 0.8), QColor(255, 210, 60), Qt::transparent, 0);
    QPainterPath arrow;
    // The arrow starts at x 13, inside the opening, and is painted last so that it crosses the
    // frame's right edge at 14.
    arrow.moveTo(13, 11);
    arrow.lineTo(18, 11);
    arrow.lineTo(18, 8);
    arrow.lineTo(23, 12.5);
    arrow.lineTo(18, 17);
    arrow.lineTo(18, 14);
    arrow.lineTo(13, 14);
    arrow.closeSubpath();
    fillStroke(p, arrow, QColor(40, 160, 70), QColor(20, 90, 40), 0.8);
}

}  // namespace

QImage toolPicture(ToolPicture t, qreal dpr) {
    QImage img = canvas(24, 24, dpr);
    QPainter p(&img);
    prepare(p);
    // All the drawings share this 24 by 24 box. There is no default, so a value without a case
    // adds nothing to the canvas. prebakedPictures casts 0 to 8 to ToolPicture, so a further
    // picture needs a case here and a longer loop there.
    switch (t) {
        case ToolPicture::NewGame:
            newGame(p);
            break;
        case ToolPicture::Truco:
            truco(p);
            break;
        case ToolPicture::Hide:
            hide(p);
            break;
        case ToolPicture::Run:
            run(p);
            break;
        case ToolPicture::Listen:
            listen(p);
            break;
        case ToolPicture::Connect:
            connect(p);
            break;
        case ToolPicture::Disconnect:
            disconnect(p);
            break;
        case ToolPicture::Options:
            options(p);
            break;
        case ToolPicture::Exit:
            exitDoor(p);
            break;
    }
    return img;
}

}  // namespace quiranda::art

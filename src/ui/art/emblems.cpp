// SPDX-License-Identifier: GPL-3.0-or-later
// The four suit emblems of the Spanish deck, drawn in a 100-unit box centred on the origin.
#include "ui/art/art_p.h"

#include <cmath>

namespace quiranda::art::detail {
namespace {

const QColor kGoldLine(110, 66, 0);

// ---- Ouros: a golden coin with a red ring and a rosette --------------------------------------
void coin(QPainter& p, qreal u, bool ornate) {
    // Shapes are given in the 100-unit box, so a width built from u stays the same on the card
    // whatever the emblem's height. At height 50, u is 2 and this outline is 1.4 units, which
    // scales back to 0.7.
    const qreal ow = 0.7 * u;  // outline width in units
    QRadialGradient body(QPointF(-16, -18), 70);
    body.setColorAt(0.0, QColor(255, 246, 170));
    body.setColorAt(0.35, QColor(250, 204, 60));
    body.setColorAt(0.8, QColor(214, 146, 20));
    body.setColorAt(1.0, QColor(160, 100, 8));
    fillStroke(p, ellipse({0, 0}, 49, 49), body, kGoldLine, ow);
    // Raised rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 160, 200), 1.6 * u));
    // Qt arcs count sixteenths of a degree, counter-clockwise from three o'clock. The light arc
    // covers 40 to 180 degrees over the top and the dark one 220 to 360 round the bottom, which
    // makes the rim look raised.
    p.drawArc(QRectF(-45, -45, 90, 90), 40 * 16, 140 * 16);
    p.setPen(QPen(QColor(140, 86, 0, 160), 1.6 * u));
    p.drawArc(QRectF(-45, -45, 90, 90), 220 * 16, 140 * 16);
    // Red ring.
    p.setPen(QPen(QColor(196, 36, 28), std::max(5.0, 0.9 * u)));
    // The brush is still NoBrush, so the gold body shows inside the ring. The ring's floor of 5
    // units takes over at heights above 18, where 0.9 * u drops below 5.
    p.drawEllipse(QPointF(0, 0), 38, 38);
    if (ornate) {
        // Ring of beads between rim and red ring.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 28; ++i) {
            // Radius 43.5 puts the beads between the red ring, whose outer edge is at 40.5 when 5
            // units wide, and the coin's edge at 49.
            const qreal a = i * 2 * M_PI / 28;
            const QPointF c(std::cos(a) * 43.5, std::sin(a) * 43.5);
            QRadialGradient bead(c - QPointF(0.6, 0.6), 2.4);
            bead.setColorAt(0, QColor(255, 250, 200));
            bead.setColorAt(1, QColor(196, 128, 10));
            p.setBrush(bead);
            p.drawEllipse(c, 1.9, 1.9);
        }
    }
    // Inner field.
    QRadialGradient field(QPointF(-8, -10), 40);
    field.setColorAt(0.0, QColor(255, 232, 120));
    field.setColorAt(1.0, QColor(226, 160, 26));
    fillStroke(p, ellipse({0, 0}, 34, 34), field, Qt::transparent, 0);
    // Rosette: eight petals.
    const int petals = 8;
    // Both lengths stay inside the inner field's radius of 34.
    const qreal len = ornate ? 30 : 27;
    for (int i = 0; i < petals; ++i) {
        p.save();
        // Each petal is drawn pointing up and turned into place, 45 degrees apart. The plain
        // rosette is turned a further 22.5, so a gap points up instead of a petal.
        p.rotate(i * 360.0 / petals + (ornate ? 0 : 22.5));
        QPainterPath petal;
        petal.moveTo(0, -6);
        petal.cubicTo(9, -12, 8, -len + 6, 0, -len);
        petal.cubicTo(-8, -len + 6, -9, -12, 0, -6);
        QLinearGradient pg(0, -6, 0, -len);
        pg.setColorAt(0, QColor(214, 60, 28));
        pg.setColorAt(1, QColor(250, 150, 40));
        // The floor of 2.5 units gives large coins a firmer line. Below height 20 the 0.5 * u term
        // wins and holds the line at half a logical pixel.
        fillStroke(p, petal, pg, QColor(130, 30, 10), std::max(2.5, 0.5 * u));
        if (ornate) {
            QPainterPath vein;
            vein.moveTo(0, -9);
            vein.lineTo(0, -len + 5);
            p.setPen(QPen(QColor(255, 220, 120), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(vein);
        }
        p.restore();
    }
    if (ornate) {
        // Small gold leaves between petals.
        for (int i = 0; i < petals; ++i) {
            p.save();
            // The half step of 22.5 puts each leaf between two petals, which stand at multiples of
            // 45 in the ornate coin.
            p.rotate(i * 360.0 / petals + 22.5);
            QPainterPath leaf;
            leaf.moveTo(0, -10);
            leaf.quadTo(5, -18, 0, -25);
            leaf.quadTo(-5, -18, 0, -10);
            fillStroke(p, leaf, QColor(255, 222, 90), kGoldLine, 1.2);
            p.restore();
        }
    }
    QRadialGradient boss(QPointF(-2, -2), 9);
    boss.setColorAt(0, QColor(255, 250, 210));
    boss.setColorAt(1, QColor(220, 150, 20));
    // The boss, 7.5 in radius, hides the petal roots, which start 6 from the centre, so it has to
    // come after them.
    fillStroke(p, ellipse({0, 0}, 7.5, 7.5), boss, kGoldLine, std::max(2.5, 0.5 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 30, 20));
    p.drawEllipse(QPointF(0, 0), 2.6, 2.6);
}

// ---- Copas: a golden chalice with red inside and jewels --------------------------------------
void chalice(QPainter& p, qreal u, bool ornate) {
    const qreal ow = 0.7 * u;
    // Foot.
    QPainterPath foot;
    foot.moveTo(-6, 28);
    foot.cubicTo(-10, 38, -26, 40, -28, 46);
    foot.quadTo(0, 52, 28, 46);
    foot.cubicTo(26, 40, 10, 38, 6, 28);
    foot.closeSubpath();
    fillStroke(p, foot, gold(-28, 28), kGoldLine, ow);
    fillStroke(p, ellipse({0, 46.5}, 28, 3.2), QColor(190, 126, 16), kGoldLine, ow * 0.8);
    // Stem with knot.
    QPainterPath stem;
    // The stem runs from -4 to 30, past the foot's top at 28 and the bowl's bottom at -3. The bowl
    // is painted later and hides the upper joint.
    stem.addRect(QRectF(-4.5, -4, 9, 34));
    fillStroke(p, stem, gold(-4.5, 4.5), kGoldLine, ow);
    fillStroke(p, ellipse({0, 13}, 11, 6.5), gold(-11, 11), kGoldLine, ow);
    if (ornate) fillStroke(p, ellipse({0, 24}, 7, 3), gold(-7, 7), kGoldLine, ow * 0.8);
    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(-36, -42);
    bowl.cubicTo(-38, -14, -22, -4, -6, -3);
    bowl.lineTo(6, -3);
    bowl.cubicTo(22, -4, 38, -14, 36, -42);
    bowl.closeSubpath();
    fillStroke(p, bowl, gold(-37, 37), kGoldLine, ow);
    // Red band with jewels.
    p.save();
    // The band is drawn out to 40 on both sides, wider than the bowl, and the clip cuts it to the
    // bowl's outline. This clip replaces the caller's until restore brings that back.
    p.setClipPath(bowl);
    QPainterPath band;
    band.moveTo(-40, -32);
    band.quadTo(0, -24, 40, -32);
    band.lineTo(40, -24);
    band.quadTo(0, -16, -40, -24);
    band.closeSubpath();
    QLinearGradient bg(-36, 0, 36, 0);
    bg.setColorAt(0, QColor(120, 10, 16));
    bg.setColorAt(0.35, QColor(230, 50, 50));
    bg.setColorAt(1, QColor(110, 8, 14));
    fillStroke(p, band, bg, QColor(90, 10, 10), ow * 0.6);
    p.restore();
    const int jewels = ornate ? 5 : 3;
    for (int i = 0; i < jewels; ++i) {
        // Centres the row on the cup's axis: five jewels fall at -26, -13, 0, 13 and 26, three at
        // -18, 0 and 18.
        const qreal x = (i - (jewels - 1) / 2.0) * (ornate ? 13 : 18);
        // Lifts the outer jewels along a parabola to go with the band's curve. With the further 4
        // taken off below, the middle one sits at -28 and one at x 26 on about -32.2.
        const qreal y = -24.5 + std::pow(std::abs(x) / 36, 2) * -8 + 0.5;
        QRadialGradient jg(QPointF(x - 1, y - 1.5), 4);
        jg.setColorAt(0, QColor(255, 255, 255));
        jg.setColorAt(0.3, QColor(255, 236, 140));
        jg.setColorAt(1, QColor(200, 130, 10));
        fillStroke(p, ellipse({x, y - 4}, 3.2, 3.2), jg, kGoldLine, ow * 0.5);
    }
    if (ornate) {
        // Lower bowl gadroons.
        p.save();
        p.setClipPath(bowl);
        p.setPen(QPen(QColor(150, 96, 8, 180), 1.4));
        for (int i = -3; i <= 3; ++i) {
            QPainterPath g;
            // The ribs start 7 units apart at the bottom and end 11 apart higher up, so they
            // spread with the bowl.
            g.moveTo(i * 7.0, -3);
            g.quadTo(i * 9.0, -10, i * 11.0, -17);
            p.setBrush(Qt::NoBrush);
            p.drawPath(g);
        }
        p.restore();
    }
    // Highlight streak.
    QPainterPath hl;
    hl.moveTo(-27, -38);
    hl.cubicTo(-29, -22, -22, -12, -14, -8);
    hl.cubicTo(-20, -16, -23, -26, -22, -38);
    hl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, 150));
    p.drawPath(hl);
    // Rim with red wine inside.
    fillStroke(p, ellipse({0, -42}, 36, 6.5), gold(-36, 36), kGoldLine, ow);
    // The wine ellipse is smaller than the rim painted just before it, 31 by 4.3 against 36 by
    // 6.5, which leaves a gold lip round it.
    QLinearGradient wine(0, -46, 0, -38);
    wine.setColorAt(0, QColor(90, 6, 12));
    wine.setColorAt(1, QColor(200, 30, 36));
    fillStroke(p, ellipse({0, -42}, 31, 4.3), wine, QColor(120, 70, 0), ow * 0.5);
    if (ornate) {
        // A little flame of red above the cup: the traditional "heart" of the ace.
        QPainterPath flame;
        // The flame reaches -60, ten units above the box. On an ace drawn at height 58 that is 5.8
        // beyond the nominal height, so the layout has to leave room for it.
        flame.moveTo(0, -47);
        flame.cubicTo(-10, -50, -6, -58, 0, -60);
        flame.cubicTo(6, -58, 10, -50, 0, -47);
        fillStroke(p, flame, QColor(210, 36, 40), QColor(110, 10, 10), ow * 0.7);
    }
}

// ---- Espadas: a blue steel blade with a golden hilt ------------------------------------------
void sword(QPainter& p, qreal u, bool ornate) {
    const qreal ow = 0.7 * u;
    const qreal half = ornate ? 6.5 : 7.0;
    // Blade.
    QPainterPath blade;
    blade.moveTo(0, -50);
    blade.cubicTo(half * 0.6, -46, half, -40, half, -34);
    blade.lineTo(half * 0.9, 21);
    blade.lineTo(-half * 0.9, 21);
    blade.lineTo(-half, -34);
    blade.cubicTo(-half, -40, -half * 0.6, -46, 0, -50);
    // The jump from the brightest stop at 0.42 to a dark one at 0.5 reads as a ridge along the
    // blade.
    QLinearGradient bg(-half, 0, half, 0);
    bg.setColorAt(0.0, QColor(120, 160, 214));
    bg.setColorAt(0.42, QColor(236, 244, 255));
    bg.setColorAt(0.5, QColor(84, 128, 196));
    bg.setColorAt(1.0, QColor(34, 72, 146));
    fillStroke(p, blade, bg, QColor(18, 40, 90), ow);
    // Fuller.
    p.setPen(QPen(QColor(28, 62, 130, 200), std::max(1.2, 0.45 * u)));
    p.drawLine(QPointF(0, -40), QPointF(0, 17));
    if (ornate) {
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        p.drawLine(QPointF(-2.4, -38), QPointF(-2.2, 16));
    }
    // Cross guard with curled quillons.
    QPainterPath guard;
    guard.moveTo(-4, 21);
    guard.cubicTo(-12, 20, -18, 18, -21, 13);
    guard.cubicTo(-24, 15, -24, 21, -20, 24);
    guard.cubicTo(-14, 27, -8, 27, -4, 27);
    guard.lineTo(4, 27);
    guard.cubicTo(8, 27, 14, 27, 20, 24);
    guard.cubicTo(24, 21, 24, 15, 21, 13);
    guard.cubicTo(18, 18, 12, 20, 4, 21);
    guard.closeSubpath();
    // Shaded from top to bottom, since the guard lies across the blade; 13 and 27 are its upper
    // and lower edges.
    QLinearGradient gg(0, 13, 0, 27);
    gg.setColorAt(0, QColor(255, 238, 150));
    gg.setColorAt(0.5, QColor(240, 184, 40));
    gg.setColorAt(1, QColor(150, 96, 10));
    fillStroke(p, guard, gg, kGoldLine, ow);
    fillStroke(p, ellipse({0, 24}, 3.6, 3.6), QColor(200, 30, 30), QColor(90, 10, 10), ow * 0.6);
    // Grip wrapped in red.
    QPainterPath grip;
    // The grip spans 27 to 42 and so centres on 34.5. heldEmblem in figures.cpp places the sword
    // in the hand by that figure, so the two must change together.
    grip.addRoundedRect(QRectF(-4, 27, 8, 15), 2, 2);
    QLinearGradient rg(-4, 0, 4, 0);
    rg.setColorAt(0, QColor(110, 14, 18));
    rg.setColorAt(0.35, QColor(220, 60, 50));
    rg.setColorAt(1, QColor(100, 10, 14));
    fillStroke(p, grip, rg, QColor(70, 8, 8), ow * 0.8);
    // The wrapping is left out when the sword is too small, at heights of about 22.2 or less. On
    // the seven, the middle sword at 22 gives u = 4.55 and goes without, while its neighbours at
    // 23 give 4.35 and keep it.
    if (u < 4.5 || ornate) {
        p.setPen(QPen(QColor(90, 10, 10, 200), 0.9));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-4, 30 + i * 3.5), QPointF(4, 28 + i * 3.5));
    }
    // Pommel.
    QRadialGradient pg(QPointF(-1.5, 44), 7);
    pg.setColorAt(0, QColor(255, 246, 180));
    pg.setColorAt(1, QColor(196, 130, 14));
    fillStroke(p, ellipse({0, 45.5}, 5.2, 4.6), pg, kGoldLine, ow);
}

// ---- Paus: a knotted wooden cudgel with green sprouts ----------------------------------------
void baton(QPainter& p, qreal u, bool ornate) {
    const qreal ow = 0.7 * u;
    QPainterPath body;
    body.moveTo(-12, -42);
    body.cubicTo(-14, -18, -8, 10, -6.5, 44);
    body.cubicTo(-6, 49, 6, 49, 6.5, 44);
    body.cubicTo(8, 10, 14, -18, 12, -42);
    body.cubicTo(11, -51, -11, -51, -12, -42);
    body.closeSubpath();
    // Stubs of cut branches.
    struct Stub {
        qreal y, side, angle;
    };
    // Each entry holds the height on the trunk, the side (-1 left, 1 right) and the tilt in
    // degrees.
    const Stub stubs[] = {{-24, -1, -45}, {-4, 1, 50}, {18, -1, -55}};
    QPainterPath stubPaths;
    for (const Stub& s : stubs) {
        // Approximates the trunk's edge as it narrows downwards: 10.24 from the axis at y -24, 7.3
        // at y 18. The translate below goes 2 units further in, so that the stub is rooted in the
        // wood.
        const qreal x = s.side * (11.5 - (s.y + 42) * 0.07);
        QPainterPath st;
        st.addRoundedRect(QRectF(-4.5, -9, 9, 11), 3, 3);
        QTransform t;
        t.translate(x - s.side * 2, s.y);
        t.rotate(s.angle);
        stubPaths = stubPaths.united(t.map(st));
    }
    // One united shape gets a single outline; stroking trunk and stubs apart would draw seams
    // across the joints.
    const QPainterPath whole = body.united(stubPaths);
    QLinearGradient bg(-13, 0, 13, 0);
    bg.setColorAt(0.0, QColor(78, 48, 16));
    bg.setColorAt(0.3, QColor(198, 148, 78));
    bg.setColorAt(0.55, QColor(150, 100, 42));
    bg.setColorAt(1.0, QColor(70, 42, 12));
    fillStroke(p, whole, bg, QColor(58, 34, 8), ow);
    // Bark lines.
    p.save();
    // Clips to the trunk without its stubs. The ornate rings below are drawn to 12 on both sides
    // although the trunk narrows to 6.5, and this cuts them at its edge.
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 56, 20, 170), std::max(1.2, 0.4 * u)));
    QPainterPath bark;
    bark.moveTo(-4, -40);
    bark.cubicTo(-6, -20, -1, 0, -2, 30);
    bark.moveTo(5, -36);
    bark.cubicTo(6, -14, 3, 10, 3, 40);
    p.drawPath(bark);
    if (ornate) {
        p.setPen(QPen(QColor(70, 42, 12, 150), 1.0));
        for (int i = 0; i < 6; ++i) {
            QPainterPath ring;
            const qreal y = -34 + i * 13;
            ring.moveTo(-12, y);
            ring.quadTo(0, y + 3, 12, y - 1);
            p.drawPath(ring);
        }
    }
    p.restore();
    // Cut ends of the stubs: light wood rings.
    for (const Stub& s : stubs) {
        // Same placing as in the first loop; a change to one must be made in both, or the cut ends
        // leave their stubs.
        const qreal x = s.side * (11.5 - (s.y + 42) * 0.07);
        QTransform t;
        t.translate(x - s.side * 2, s.y);
        t.rotate(s.angle);
        p.save();
        // The true argument adds t to the current transform. Without it the emblem's position,
        // tilt and scale would be replaced.
        p.setTransform(t, true);
        fillStroke(p, ellipse({0, -8.5}, 4.3, 2.2), QColor(236, 206, 150), QColor(90, 56, 20),
                   ow * 0.6);
        p.restore();
    }
    // Top cut.
    fillStroke(p, ellipse({0, -45}, 9.5, 3.6), QColor(232, 200, 140), QColor(90, 56, 20), ow * 0.7);
    p.setPen(QPen(QColor(170, 120, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, -45), 5, 1.8);
    // Green sprouts.
    auto leaf = [&](QPointF base, qreal angle, qreal len) {
        p.save();
        p.translate(base);
        p.rotate(angle);
        QPainterPath l;
        l.moveTo(0, 0);
        l.cubicTo(len * 0.35, -len * 0.3, len * 0.8, -len * 0.25, len, 0);
        l.cubicTo(len * 0.8, len * 0.25, len * 0.35, len * 0.3, 0, 0);
        QLinearGradient lg(0, -len * 0.3, 0, len * 0.3);
        lg.setColorAt(0, QColor(130, 200, 70));
        lg.setColorAt(1, QColor(30, 110, 30));
        fillStroke(p, l, lg, QColor(20, 70, 20), ow * 0.6);
        p.restore();
    };
    // A leaf is drawn to the right from its base and then turned clockwise: 200 degrees points
    // left and slightly up, and -20 mirrors it on the right.
    leaf(QPointF(-11, -14), 200, ornate ? 16 : 14);
    leaf(QPointF(10, 8), -20, ornate ? 16 : 14);
    if (ornate) {
        leaf(QPointF(-9, 26), 195, 13);
        leaf(QPointF(11, -34), -30, 13);
        leaf(QPointF(9, 34), 10, 11);
    }
}

}  // namespace

// Centres the emblem on c, turns it clockwise by angle in degrees and scales the 100-unit box to
// height. Translating first makes the turn happen about c. Suits other than 0 to 2 draw the sword,
// and the painter's state is put back at the end.
void drawEmblem(QPainter& p, int suit, QPointF c, qreal height, qreal angle, bool ornate) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const qreal s = height / 100.0;
    p.scale(s, s);
    // Multiplying by u undoes the scale for line widths. The height must be above zero, since u
    // divides by it.
    const qreal u = 1.0 / s;  // units per logical pixel
    switch (suit) {
        case 0:
            baton(p, u, ornate);
            break;
        case 1:
            coin(p, u, ornate);
            break;
        case 2:
            chalice(p, u, ornate);
            break;
        default:
            sword(p, u, ornate);
            break;
    }
    p.restore();
}

}  // namespace quiranda::art::detail

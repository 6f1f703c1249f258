// SPDX-License-Identifier: GPL-3.0-or-later
// The court cards: Sota (page), Caballo (knight on horseback) and Rey (king), full length as on
// the Spanish deck, each holding the emblem of its suit.
#include "ui/art/art_p.h"

#include <array>
#include <cmath>

namespace quiranda::art::detail {
namespace {

const QColor kLine(44, 30, 28);
constexpr qreal kLw = 0.6;

struct Palette {
    // primary colours the tunic or robe, secondary the capes, hats, puffed sleeves and saddle
    // cloth, and trim the bands and buttons. horse is read by caballo, and hair also colours some
    // of the beards.
    QColor primary, secondary, trim, hose, horse, hair;
};

// The colours are listed in the field order of Palette, so the two must change together. Suits
// other than 0 to 2 get the last set.
Palette palette(int suit) {
    switch (suit) {
        case 0:
            return {QColor(40, 126, 60),  QColor(196, 44, 40), QColor(242, 192, 52),
                    QColor(232, 190, 62), QColor(132, 82, 40), QColor(96, 58, 28)};
        case 1:
            return {QColor(186, 34, 42), QColor(40, 82, 172),   QColor(242, 192, 52),
                    QColor(52, 128, 72), QColor(232, 228, 218), QColor(60, 40, 24)};
        case 2:
            return {QColor(38, 86, 174),  QColor(202, 46, 46),  QColor(242, 192, 52),
                    QColor(236, 196, 64), QColor(176, 104, 46), QColor(150, 96, 40)};
        default:
            return {QColor(228, 170, 40), QColor(44, 120, 66), QColor(40, 82, 172),
                    QColor(186, 40, 48),  QColor(78, 76, 86),  QColor(40, 28, 20)};
    }
}

const QColor kSkin(246, 206, 166);

// Straight segments through the points, left open.
QPainterPath polyline(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : pts) {
        // The first point has to start the path; a lineTo there would draw a line from the origin.
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    return path;
}

QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath path = polyline(pts);
    // Filling closes a path by itself but stroking does not, so without this the last edge would
    // have no outline.
    path.closeSubpath();
    return path;
}

// Passing lw 0 drops the outline, because fillStroke then uses no pen.
void fill(QPainter& p, const QPainterPath& path, const QBrush& b, qreal lw = kLw) {
    fillStroke(p, path, b, kLine, lw);
}

// Roundness comes from a left-to-right shade, darker at both edges and brightest at 35%. x0 and x1
// should be close to the garment's own edges, or the highlight falls in the wrong place.
QLinearGradient cloth(qreal x0, qreal x1, const QColor& c) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, shade(c, 0.62));
    g.setColorAt(0.35, shade(c, 1.22));
    g.setColorAt(0.6, c);
    g.setColorAt(1.0, shade(c, 0.6));
    return g;
}

// A limb as a thick rounded stroke with an outline.
void limb(QPainter& p, const QPainterPath& path, const QColor& c, qreal width) {
    p.setBrush(Qt::NoBrush);
    // The wider dark stroke goes first and the coloured one covers its middle, leaving kLw visible
    // on each side: a limb of width 4.2 is laid over an outline of 5.4.
    QPen outline(kLine, width + 2 * kLw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.drawPath(path);
    QPen body(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(body);
    p.drawPath(path);
}

void hand(QPainter& p, QPointF c, qreal r = 1.9) {
    QRadialGradient g(c - QPointF(0.6, 0.6), r * 1.4);
    g.setColorAt(0, shade(kSkin, 1.1));
    g.setColorAt(1, shade(kSkin, 0.85));
    fill(p, ellipse(c, r, r * 0.95), g);
}

// A face looking slightly to the viewer's left, with eyes, brows, nose and mouth.
void face(QPainter& p, QPointF c, qreal r, bool beard, const QColor& beardColor) {
    // Features are placed as fractions of r from c, so the same code serves heads of radius 5, 5.6
    // and 5.8. Skin comes first, the beard or mouth next, and eyes and nose last, on top.
    // beardColor is read only when beard is set.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.5);
    g.setColorAt(0, shade(kSkin, 1.08));
    g.setColorAt(0.7, kSkin);
    g.setColorAt(1, shade(kSkin, 0.82));
    fill(p, ellipse(c, r * 0.9, r), g);
    // Ear.
    fill(p, ellipse(c + QPointF(r * 0.86, r * 0.1), r * 0.2, r * 0.32), shade(kSkin, 0.92), 0.45);
    // Cheeks.
    p.setPen(Qt::NoPen);
    // The low alpha lets the skin shading show through the blush.
    p.setBrush(QColor(230, 110, 100, 70));
    p.drawEllipse(c + QPointF(-r * 0.5, r * 0.35), r * 0.22, r * 0.16);
    p.drawEllipse(c + QPointF(r * 0.42, r * 0.35), r * 0.22, r * 0.16);
    if (beard) {
        QPainterPath b;
        // The beard runs from one side of the face round the chin, down to 2 * r below the centre,
        // and back along the lower face at 0.55 * r. At the king's radius of 5.8 it ends 11.6
        // below the centre, over his collar.
        b.moveTo(c + QPointF(-r * 0.88, r * 0.05));
        b.cubicTo(c + QPointF(-r * 0.9, r * 1.2), c + QPointF(-r * 0.4, r * 1.85),
                  c + QPointF(0, r * 2.0));
        b.cubicTo(c + QPointF(r * 0.4, r * 1.85), c + QPointF(r * 0.9, r * 1.2),
                  c + QPointF(r * 0.86, r * 0.05));
        b.cubicTo(c + QPointF(r * 0.6, r * 0.7), c + QPointF(r * 0.3, r * 0.55),
                  c + QPointF(0, r * 0.55));
        b.cubicTo(c + QPointF(-r * 0.3, r * 0.55), c + QPointF(-r * 0.6, r * 0.7),
                  c + QPointF(-r * 0.88, r * 0.05));
        QLinearGradient bg(c.x() - r, 0, c.x() + r, 0);
        bg.setColorAt(0, shade(beardColor, 0.8));
        bg.setColorAt(0.4, shade(beardColor, 1.25));
        bg.setColorAt(1, shade(beardColor, 0.8));
        fill(p, b, bg, 0.5);
        p.setPen(QPen(shade(beardColor, 0.7), 0.35));
        for (int i = -2; i <= 2; ++i)
            p.drawLine(c + QPointF(i * r * 0.22, r * 0.9), c + QPointF(i * r * 0.16, r * 1.6));
        // Moustache.
        QPainterPath m;
        // The moustache lies along the beard's upper edge, about where a beardless face has its
        // mouth, so this branch draws no mouth.
        m.moveTo(c + QPointF(0, r * 0.38));
        m.cubicTo(c + QPointF(-r * 0.3, r * 0.3), c + QPointF(-r * 0.6, r * 0.45),
                  c + QPointF(-r * 0.7, r * 0.65));
        m.cubicTo(c + QPointF(-r * 0.4, r * 0.58), c + QPointF(-r * 0.2, r * 0.62),
                  c + QPointF(0, r * 0.52));
        m.cubicTo(c + QPointF(r * 0.2, r * 0.62), c + QPointF(r * 0.4, r * 0.58),
                  c + QPointF(r * 0.7, r * 0.65));
        m.cubicTo(c + QPointF(r * 0.6, r * 0.45), c + QPointF(r * 0.3, r * 0.3),
                  c + QPointF(0, r * 0.38));
        fill(p, m, shade(beardColor, 0.9), 0.35);
    } else {
        p.setPen(QPen(QColor(150, 60, 50), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-r * 0.28, r * 0.5));
        mouth.quadTo(c + QPointF(-r * 0.02, r * 0.68), c + QPointF(r * 0.24, r * 0.48));
        p.drawPath(mouth);
    }
    // Eyes and brows.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.05), r * 0.12, r * 0.15);
    p.drawEllipse(c + QPointF(r * 0.3, -r * 0.05), r * 0.12, r * 0.15);
    p.setBrush(Qt::white);
    // Both glints sit slightly up and to the right of their pupils, as if lit from one side.
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.1), r * 0.04, r * 0.04);
    p.drawEllipse(c + QPointF(r * 0.33, -r * 0.1), r * 0.04, r * 0.04);
    p.setPen(QPen(QColor(70, 40, 30), 0.45, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.58, -r * 0.32), c + QPointF(-r * 0.18, -r * 0.38));
    p.drawLine(c + QPointF(r * 0.12, -r * 0.38), c + QPointF(r * 0.5, -r * 0.32));
    // Nose.
    QPainterPath nose;
    // The line bulges to the left, which turns the otherwise nearly symmetrical face that way.
    nose.moveTo(c + QPointF(-r * 0.02, -r * 0.1));
    nose.quadTo(c + QPointF(-r * 0.2, r * 0.22), c + QPointF(0.05 * r, r * 0.27));
    p.setPen(QPen(shade(kSkin, 0.7), 0.45, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
}

void groundShadow(QPainter& p, QPointF c, qreal rx) {
    QRadialGradient g(c, rx);
    g.setColorAt(0, QColor(0, 0, 0, 70));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(c);
    p.scale(1, 0.18);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// Emblem held in a hand at `grip`: long emblems are placed so that their grip is in the hand.
void heldEmblem(QPainter& p, int suit, QPointF grip, qreal h, qreal angle) {
    p.save();
    // Moving the origin to the hand before turning makes the emblem lean about the grip. The
    // negative offsets below lift its centre above the hand by a share of its height.
    p.translate(grip);
    p.rotate(angle);
    switch (suit) {
        case 3:
            // The sword's grip is centred 34.5 units below the middle of its 100-unit box, hence
            // 0.345. At height 54 the sword's centre lies 18.6 above the hand.
            drawEmblem(p, 3, QPointF(0, -0.345 * h), h, 0);
            break;  // sword by its grip
        case 0:
            // 28 units below the centre is on the lower part of the trunk, where it narrows.
            drawEmblem(p, 0, QPointF(0, -0.28 * h), h, 0);
            break;  // baton, low
        case 2:
            // The cup's knot is centred at 13 units, so 0.12 puts it practically in the hand.
            drawEmblem(p, 2, QPointF(0, -0.12 * h), h, 0);
            break;  // cup by its knot
        default:
            // The coin's radius is 49 units, so 0.42 places the hand just inside its lower edge.
            drawEmblem(p, 1, QPointF(0, -0.42 * h), h, 0);
            break;  // coin held below
    }
    p.restore();
}

// Where each figure's near hand holds its emblem, by suit: the hand's place and the emblem's
// height and tilt (the sword and the baton lean, the cup and the coin stand).
struct Grip {
    QPointF at;
    qreal height;
    qreal angle;
};
using SuitGrips = std::array<Grip, 4>;  // baton, coin, cup, sword

// Indexed by suit number, so the order of the rows matters. The heights have to fit the card: a
// 54-high sword held at y 51 reaches 0.845 * 54 = 45.6 up, to y 5.4 before its tilt, just inside
// the clip that starts at 4.
constexpr SuitGrips kSotaGrips = {{
    {{48.5, 53}, 54, 10},
    {{48, 49}, 17, 0},
    {{48, 47}, 19, 0},
    {{48.5, 51}, 54, 6},
}};
// The rider's hand is higher than the page's, so the emblems are shorter: a 36-high sword held at
// y 38 reaches up to about 7.6 before its tilt.
constexpr SuitGrips kCaballoGrips = {{
    {{50, 40}, 38, 20},
    {{51, 35}, 15, 0},
    {{50.5, 34}, 16, 0},
    {{50, 38}, 36, 14},
}};
constexpr SuitGrips kReyGrips = {{
    {{47, 54}, 52, 8},
    {{46.5, 49}, 17, 0},
    {{46.5, 47}, 19, 0},
    {{47, 52}, 54, 4},
}};

// Draws the emblem of `suit` in the hand and gives back where the hand goes over it.
QPointF holdEmblem(QPainter& p, int suit, const SuitGrips& grips) {
    // An unknown suit becomes the coin, which keeps the index inside the four entries.
    const int s = suit >= 0 && suit < 4 ? suit : 1;
    const Grip& g = grips[static_cast<std::size_t>(s)];
    // The figures paint the near arm and hand after this call, using the returned point, so that
    // the fingers close over the emblem.
    heldEmblem(p, s, g.at, g.height, g.angle);
    return g.at;
}

void trimBand(QPainter& p, const QPainterPath& clipTo, const QPainterPath& band, const QColor& c) {
    p.save();
    // Intersecting keeps the clip paintFace has set; the default operation would replace it.
    // Callers can pass a band larger than the garment and let the garment's outline trim its ends.
    p.setClipPath(clipTo, Qt::IntersectClip);
    // Shaded over the band's own height, light at the top, so the band stands out from the cloth,
    // which is shaded sideways.
    QLinearGradient g(0, band.boundingRect().top(), 0, band.boundingRect().bottom());
    g.setColorAt(0, shade(c, 1.3));
    g.setColorAt(1, shade(c, 0.75));
    fill(p, band, g, 0.4);
    p.restore();
}

// ---- Sota ------------------------------------------------------------------------------------
void sota(QPainter& p, int suit) {
    // Painted from back to front: cape, legs, skirt, doublet, far arm, head, then the emblem with
    // the near arm and hand over it. Later shapes hide the rough ends of earlier ones, so moving a
    // block can expose a joint.
    const Palette c = palette(suit);
    groundShadow(p, QPointF(35, 87.5), 14);
    // Short cape behind the shoulders.
    QPainterPath cape;
    cape.moveTo(25, 36);
    cape.cubicTo(20, 44, 19, 56, 20, 64);
    cape.quadTo(24, 66, 28, 62);
    cape.lineTo(30, 38);
    cape.closeSubpath();
    fill(p, cape, cloth(19, 30, c.secondary));
    // Legs in hose, and shoes.
    fill(p, poly({{28.5, 66}, {33, 66}, {32.4, 85}, {29.4, 85}}), cloth(28.5, 33, c.hose));
    // The legs start at 66, above the skirt's hem, so that the skirt painted after them covers
    // their tops.
    fill(p, poly({{35.5, 66}, {40, 66}, {41, 85}, {38, 85}}), cloth(35.5, 41, c.hose));
    p.setPen(QPen(shade(c.hose, 0.6), 0.5));
    p.drawLine(QPointF(29, 75), QPointF(32.6, 75));
    p.drawLine(QPointF(35.9, 75), QPointF(40.4, 75));
    QPainterPath shoeL;
    shoeL.moveTo(32.6, 84.5);
    shoeL.cubicTo(32.8, 88, 26, 88.5, 25.5, 87);
    shoeL.cubicTo(26, 85.5, 28, 84.5, 29.2, 84.5);
    shoeL.closeSubpath();
    QPainterPath shoeR;
    shoeR.moveTo(37.8, 84.5);
    shoeR.cubicTo(37.6, 88, 44.5, 88.5, 45, 87);
    shoeR.cubicTo(44.5, 85.5, 42.5, 84.5, 41.2, 84.5);
    shoeR.closeSubpath();
    // The shoes begin at 84.5 and overlap the leg ends at 85, so they have to follow the legs.
    fill(p, shoeL, QColor(70, 40, 24));
    fill(p, shoeR, QColor(70, 40, 24));
    // Tunic skirt.
    QPainterPath skirt;
    skirt.moveTo(27.5, 53);
    skirt.lineTo(41.5, 53);
    skirt.cubicTo(44, 58, 46, 63, 47, 68);
    skirt.quadTo(35, 71.5, 22.5, 68);
    skirt.cubicTo(23.5, 63, 25.5, 58, 27.5, 53);
    fill(p, skirt, cloth(22, 47, shade(c.primary, 0.92)));
    // The strip is wider and deeper than the skirt; trimBand cuts it to shape, leaving a band from
    // 65.5 down to the curved hem.
    trimBand(p, skirt, poly({{20, 65.5}, {50, 65.5}, {50, 72}, {20, 72}}), c.trim);
    p.setPen(QPen(shade(c.primary, 0.6), 0.45));
    // The pleats spread from the middle: the one at 31 ends at 29, the one at 35 is straight and
    // the one at 39 ends at 41.
    for (qreal x : {31.0, 35.0, 39.0}) p.drawLine(QPointF(x, 55), QPointF(x + (x - 35) * 0.5, 65));
    // Doublet.
    QPainterPath body;
    // The doublet reaches down to 55, over the skirt's top at 53, and the belt painted from 52.5
    // then hides the joint.
    body.moveTo(26, 36.5);
    body.quadTo(35, 33, 43, 36.5);
    body.lineTo(41.8, 55);
    body.lineTo(27.2, 55);
    body.closeSubpath();
    fill(p, body, cloth(26, 43, c.primary));
    p.setPen(Qt::NoPen);
    p.setBrush(c.trim);
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(34.6, 38.5 + i * 3.2), 0.7, 0.7);
    fill(p, roundRect(QRectF(27, 52.5, 15, 2.6), 0.8), QColor(96, 56, 24), 0.4);
    fill(p, roundRect(QRectF(33, 52.2, 3.2, 3.2), 0.5), c.trim, 0.4);
    // Far arm hanging at the side, with a puffed sleeve.
    QPainterPath armL;
    armL.moveTo(26.5, 38);
    armL.cubicTo(24.5, 44, 23.5, 50, 23.5, 56);
    // A darker shade than the near arm's 0.95 sets this arm further back.
    limb(p, armL, shade(c.primary, 0.85), 4.2);
    // The puffed sleeve covers the round end of the limb at the shoulder.
    fill(p, ellipse({26, 38.5}, 3.6, 3.2), cloth(22.4, 29.6, c.secondary));
    hand(p, QPointF(23.6, 58));
    // Head: hair behind, neck, ruff, face, cap with feather.
    fill(p, ellipse({34.6, 24}, 7.2, 7.4), QColor(c.hair));
    // The neck runs from 29 to 34. The face hides its top and the ruff, centred on 34.4, its
    // bottom, so both must come later.
    fill(p, poly({{32.6, 29}, {36.4, 29}, {36.4, 34}, {32.6, 34}}), shade(kSkin, 0.9), 0.4);
    QPainterPath ruff;
    ruff.addEllipse(QPointF(34.6, 34.4), 6.4, 1.9);
    fill(p, ruff, QColor(250, 250, 244), 0.45);
    p.setPen(QPen(QColor(170, 170, 160), 0.35));
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(34.6 + i * 1.6, 33), QPointF(34.6 + i * 1.6, 35.8));
    face(p, QPointF(34.2, 24.4), 5.6, false, c.hair);
    QPainterPath bangs;
    // The fringe has a straight upper edge at 18; the cap is painted later and covers it.
    bangs.moveTo(29, 22.5);
    bangs.cubicTo(30, 19, 37, 18, 39.5, 21.5);
    bangs.lineTo(40, 18);
    bangs.lineTo(28.5, 18);
    bangs.closeSubpath();
    fill(p, bangs, QColor(c.hair), 0.4);
    // Cap.
    QPainterPath cap;
    cap.moveTo(26.5, 19.5);
    cap.cubicTo(26, 13, 42, 11.5, 43.5, 18.5);
    cap.quadTo(35, 21.5, 26.5, 19.5);
    fill(p, cap, cloth(26, 44, c.secondary));
    fill(p, ellipse({35, 19.6}, 8.8, 1.7), shade(c.secondary, 0.75), 0.45);
    QPainterPath feather;
    feather.moveTo(38.5, 15.5);
    feather.cubicTo(42, 10, 47, 8.5, 50, 9.5);
    feather.cubicTo(47, 11.5, 44, 14, 40.5, 17);
    feather.closeSubpath();
    fill(p, feather, QColor(250, 250, 240), 0.45);
    // The emblem in the near hand, then the hand over it.
    const QPointF grip = holdEmblem(p, suit, kSotaGrips);
    QPainterPath armR;
    armR.moveTo(42, 38.5);
    // The arm ends just beside the grip instead of at a fixed point, so it follows the hand as the
    // table moves it from suit to suit. The hand, 1.9 in radius, covers the small gap.
    armR.cubicTo(44, 43, 45, 46, grip.x() - 1.2, grip.y() - 0.5);
    limb(p, armR, shade(c.primary, 0.95), 4.0);
    fill(p, ellipse({42.5, 38.5}, 3.6, 3.2), cloth(38.9, 46.1, c.secondary));
    hand(p, grip);
}

// ---- Caballo ---------------------------------------------------------------------------------
void caballo(QPainter& p, int suit) {
    // The horse faces left. The order is far legs, tail, body, near legs, harness and saddle, then
    // the rider, and last the emblem with the near arm. Horse and rider overlap, so the rider
    // can't be painted any earlier.
    const Palette c = palette(suit);
    const QColor horse = c.horse;
    // A light coat gets a fixed grey mane and a darker one a deep shade of itself. Of the four
    // palettes only the coin suit's near-white horse, with a lightness of 225, passes 150.
    const QColor mane = horse.lightness() > 150 ? QColor(190, 186, 176) : shade(horse, 0.45);
    groundShadow(p, QPointF(35, 87.5), 22);
    auto leg = [&](std::initializer_list<QPointF> pts, const QColor& col) {
        limb(p, polyline(pts), col, 3.0);
        // The hoof is built on the last point, so the list must hold at least one.
        const QPointF hoof = *(pts.end() - 1);
        fill(p,
             poly({hoof + QPointF(-1.9, -0.6), hoof + QPointF(1.9, -0.6), hoof + QPointF(2.3, 1.6),
                   hoof + QPointF(-2.3, 1.6)}),
             QColor(50, 40, 36), 0.4);
    };
    // Far legs, darker.
    leg({{26, 68}, {29.5, 76}, {26.5, 81.5}}, shade(horse, 0.78));
    // The far legs come before the body, which hides their upper ends, and the 0.78 shade sets
    // them back.
    leg({{51, 66}, {53.5, 76}, {53, 85.5}}, shade(horse, 0.78));
    // Tail.
    QPainterPath tail;
    // The tail's root lies just inside the body's outline, which is painted over it.
    tail.moveTo(54, 57);
    tail.cubicTo(59, 58, 58.5, 66, 57, 73);
    tail.cubicTo(55, 70, 54.5, 66, 53, 62);
    tail.closeSubpath();
    fill(p, tail, mane);
    // Body.
    QPainterPath body;
    body.moveTo(19, 60);
    body.cubicTo(22, 52.5, 36, 53, 47, 54);
    body.cubicTo(55, 54, 58, 60, 55, 67);
    body.cubicTo(52, 71.5, 44, 71, 38, 71.5);
    body.cubicTo(30, 72, 24, 72, 21, 68);
    body.cubicTo(18, 66, 17.5, 62, 19, 60);
    // Fades from a light flank to a 0.7 shade at 22 units from the centre. Points further out keep
    // that last shade, so the muzzle, about 30 away, takes it in full.
    QRadialGradient bg(QPointF(36, 58), 22);
    bg.setColorAt(0, shade(horse, 1.18));
    bg.setColorAt(0.7, horse);
    bg.setColorAt(1, shade(horse, 0.7));
    // Neck and head.
    QPainterPath neck;
    neck.moveTo(18.5, 66);
    neck.cubicTo(14, 58, 12.5, 50, 13, 44);
    neck.lineTo(20, 40.5);
    neck.cubicTo(22, 47, 26, 53, 30, 56);
    neck.closeSubpath();
    QPainterPath head;
    head.moveTo(13.5, 39.5);
    head.cubicTo(10, 41, 6, 47, 5, 51);
    head.cubicTo(4.5, 54, 7.5, 55.5, 9.5, 54);
    head.cubicTo(12.5, 51.5, 16, 48.5, 19.5, 45);
    head.closeSubpath();
    // The united outline gives one coat and one contour; separate fills would show lines where
    // neck, head and body meet.
    const QPainterPath horseShape = body.united(neck).united(head);
    fill(p, horseShape, bg);
    // Near legs.
    leg({{22, 68}, {21, 77}, {20.5, 85.5}}, horse);
    // The near legs use the full coat colour and go over the body, in contrast to the far pair.
    leg({{46, 68}, {44.5, 76}, {47.5, 85.5}}, horse);
    // Ears, mane, eye, nostril, muzzle.
    fill(p, poly({{15.5, 40.5}, {16.5, 35.5}, {18.5, 40.5}}), shade(horse, 0.9), 0.45);
    QPainterPath maneP;
    maneP.moveTo(18.5, 39.5);
    maneP.cubicTo(22, 44, 25, 50, 31, 55);
    maneP.cubicTo(27, 54, 24, 53, 22, 51);
    maneP.cubicTo(20, 48, 18.5, 45, 17, 42);
    maneP.closeSubpath();
    fill(p, maneP, mane, 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(12.8, 44.5), 0.9, 0.8);
    p.setBrush(shade(horse, 0.55));
    p.drawEllipse(QPointF(6.6, 52.2), 0.8, 0.6);
    // Bridle and reins.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 40, 20), 0.7));
    p.drawLine(QPointF(9.5, 51), QPointF(16.5, 42));
    p.drawLine(QPointF(9.5, 51), QPointF(12.5, 47.5));
    QPainterPath rein;
    rein.moveTo(10, 51.5);
    // The rein ends at (30.5, 49), where the rider's far hand is painted later and covers its end.
    // The two points must stay together.
    rein.quadTo(20, 56, 30.5, 49);
    p.drawPath(rein);
    // Saddle cloth with fringe.
    QPainterPath saddle;
    saddle.moveTo(32, 53.5);
    saddle.lineTo(46, 54.5);
    saddle.lineTo(45, 66);
    saddle.quadTo(39, 67.5, 33, 66);
    saddle.closeSubpath();
    fill(p, saddle, cloth(32, 46, c.secondary));
    p.setPen(QPen(c.trim, 0.8));
    p.drawLine(QPointF(33.2, 65.2), QPointF(44.8, 65.2));
    p.setPen(QPen(shade(c.trim, 0.8), 0.4));
    // The threads hang in steps of 1.2, from 33.6 to 44.4, which keeps them within the width of
    // the cloth's lower edge.
    for (qreal x = 33.6; x < 45; x += 1.2) p.drawLine(QPointF(x, 66), QPointF(x, 67.6));
    // Rider's leg.
    QPainterPath thigh;
    // Hip, knee and foot of the one visible leg. It begins at 54 so that the torso, which reaches
    // 55, is painted over its start.
    thigh.moveTo(39, 54);
    thigh.lineTo(34.5, 60);
    thigh.lineTo(35.5, 66);
    limb(p, thigh, c.hose, 3.8);
    // The boot goes over the lower end of the limb at 66.
    fill(p, roundRect(QRectF(33.2, 64, 4.6, 4.8), 1.4), QColor(70, 40, 24), 0.45);
    p.setPen(QPen(QColor(150, 150, 160), 0.7));
    p.drawLine(QPointF(35.5, 57), QPointF(35.5, 69));
    // Torso.
    QPainterPath torso;
    torso.moveTo(35, 38);
    torso.quadTo(40, 35.5, 45, 38.5);
    torso.lineTo(44, 55);
    torso.lineTo(35, 55);
    torso.closeSubpath();
    fill(p, torso, cloth(34.5, 45, c.primary));
    // The band is again larger than the garment, and the torso's outline cuts it to the strip
    // below 51.5.
    trimBand(p, torso, poly({{30, 51.5}, {50, 51.5}, {50, 56}, {30, 56}}), c.trim);
    p.setPen(Qt::NoPen);
    p.setBrush(c.trim);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(40, 40 + i * 3), 0.65, 0.65);
    // Arm holding the reins.
    QPainterPath armL;
    armL.moveTo(36.5, 40);
    armL.cubicTo(34, 44, 32, 46.5, 30.8, 48.5);
    limb(p, armL, shade(c.primary, 0.85), 3.6);
    hand(p, QPointF(30.5, 49), 1.7);
    // Head and hat.
    fill(p, ellipse({40.2, 29.2}, 6, 6.2), QColor(c.hair));
    // The neck goes between hair and face, and its lower end at 37.5 disappears under the white
    // collar.
    fill(p, poly({{38.4, 33.5}, {41.6, 33.5}, {41.6, 37.5}, {38.4, 37.5}}), shade(kSkin, 0.9), 0.4);
    fill(p, ellipse({40, 37.6}, 5, 1.5), QColor(250, 250, 244), 0.4);
    face(p, QPointF(39.8, 29.6), 5.0, false, c.hair);
    QPainterPath hat;
    // The hat hides the top of hair and face, so it follows both; the brim centred on 25.3 then
    // covers its lower edge.
    hat.moveTo(33, 25.5);
    hat.cubicTo(33.5, 18, 46, 17.5, 47, 25);
    hat.quadTo(40, 26.5, 33, 25.5);
    fill(p, hat, cloth(33, 47, c.secondary));
    fill(p, ellipse({40, 25.3}, 9.5, 1.8), shade(c.secondary, 0.75), 0.45);
    fill(p, roundRect(QRectF(34.5, 22.4, 11, 1.8), 0.6), c.trim, 0.35);
    // Emblem raised in the near hand.
    const QPointF grip = holdEmblem(p, suit, kCaballoGrips);
    QPainterPath armR;
    armR.moveTo(44, 40);
    // The sleeve's end follows the grip here too. The grips lie at or above the shoulder's 40, so
    // the arm dips at the elbow and comes up again to the hand.
    armR.cubicTo(47, 43, 49, 42, grip.x() - 0.5, grip.y() + 0.6);
    limb(p, armR, shade(c.primary, 0.95), 3.6);
    hand(p, grip, 1.8);
}

// ---- Rey -------------------------------------------------------------------------------------
void rey(QPainter& p, int suit) {
    // Built from back to front like the page, with the long robe taking the place of legs and
    // skirt.
    const Palette c = palette(suit);
    groundShadow(p, QPointF(34, 88), 17);
    // Cape behind.
    QPainterPath cape;
    // The cape spans about 16 to 50 at the bottom, against 21 to 45.5 for the robe, so a strip of
    // it shows on both sides.
    cape.moveTo(26, 36);
    cape.cubicTo(20, 48, 16, 68, 16.5, 86);
    cape.quadTo(33, 90, 50, 86);
    cape.cubicTo(50, 68, 46, 48, 40, 36);
    cape.closeSubpath();
    fill(p, cape, cloth(16, 50, c.secondary));
    // Shoes.
    fill(p, ellipse({28.5, 87}, 3.4, 1.6), QColor(70, 40, 24), 0.45);
    // Both shoes come before the robe. Its hem falls to about 87, and the toes, reaching 88.6,
    // stay visible below it.
    fill(p, ellipse({38.5, 87}, 3.4, 1.6), QColor(70, 40, 24), 0.45);
    // Robe.
    QPainterPath robe;
    robe.moveTo(26.5, 37);
    robe.quadTo(33, 34, 40, 37);
    robe.cubicTo(42, 52, 45, 70, 45.5, 86);
    robe.quadTo(33, 88.5, 21, 86);
    robe.cubicTo(21.5, 70, 24.5, 52, 26.5, 37);
    fill(p, robe, cloth(21, 46, c.primary));
    // Embroidered front band and hem.
    trimBand(p, robe, poly({{31.2, 36}, {34.8, 36}, {36.6, 90}, {29.4, 90}}), c.trim);
    // The hem comes after the front band, so that its upper edge line runs unbroken across it.
    trimBand(p, robe, poly({{18, 82.5}, {50, 82.5}, {50, 90}, {18, 90}}), c.trim);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    // The jewels follow the front band in steps of 8.5, from 42 to 76. The belt, from 55 to 57.6,
    // fits between those at 50.5 and 59, and the collar later covers the first one.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(33 + i * 0.2, 42 + i * 8.5), 0.9, 0.9);
    // Belt.
    fill(p, roundRect(QRectF(25, 55, 17.5, 2.6), 1), shade(c.trim, 0.8), 0.45);
    // Ermine collar over the shoulders.
    QPainterPath collar;
    // The collar covers the robe's neckline and the top of the front band. It must come before the
    // head, because the beard hangs over it.
    collar.moveTo(24, 38.5);
    collar.cubicTo(27, 34.5, 39, 34.5, 42.5, 38.5);
    collar.cubicTo(41, 42.5, 37, 44, 33.2, 44);
    collar.cubicTo(29.5, 44, 25.5, 42.5, 24, 38.5);
    fill(p, collar, QColor(252, 250, 244), 0.5);
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    for (QPointF d : {QPointF(27, 39.5), QPointF(30.5, 41.7), QPointF(36, 41.7),
                      QPointF(39.5, 39.5), QPointF(33.2, 42.6)})
        p.drawEllipse(d, 0.5, 0.8);
    // Far arm across the robe.
    QPainterPath armL;
    armL.moveTo(26.5, 42);
    armL.cubicTo(24, 48, 25, 53, 29, 55);
    limb(p, armL, shade(c.primary, 0.82), 4.4);
    fill(p, ellipse({26, 50.5}, 2.2, 2.6), QColor(252, 250, 244), 0.4);
    hand(p, QPointF(30, 55.5));
    // Head with beard and crown.
    fill(p, ellipse({33.4, 24.4}, 6.8, 7.2), QColor(c.hair));
    // The kings of coins and swords get a pale grey beard whatever their hair colour; the other
    // two match beard to hair.
    const QColor beard = suit == 1 || suit == 3 ? QColor(206, 204, 200) : QColor(c.hair);
    face(p, QPointF(33.2, 25), 5.8, true, beard);
    QPainterPath crown;
    // Four peaks with dips between them, at x 25.5, 31, 35.6 and 41. The beads below are placed
    // 0.3 above these peaks, so they have to be moved with them.
    crown.moveTo(26.5, 20.5);
    crown.lineTo(25.5, 12.5);
    crown.lineTo(29, 16.2);
    crown.lineTo(31, 10.5);
    crown.lineTo(33.3, 15.6);
    crown.lineTo(35.6, 10.5);
    crown.lineTo(37.6, 16.2);
    crown.lineTo(41, 12.5);
    crown.lineTo(40, 20.5);
    crown.quadTo(33.3, 22, 26.5, 20.5);
    fill(p, crown, gold(25, 41), 0.5);
    fill(p, roundRect(QRectF(26.4, 17.6, 13.8, 3.2), 1), gold(26, 40), 0.45);
    p.setPen(Qt::NoPen);
    for (QPointF j : {QPointF(29.3, 19.2), QPointF(37.3, 19.2)}) {
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(j, 0.9, 0.9);
    }
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QPointF(33.3, 19.2), 1.1, 1.1);
    for (QPointF b :
         {QPointF(25.5, 12.2), QPointF(31, 10.2), QPointF(35.6, 10.2), QPointF(41, 12.2)}) {
        // Each bead needs its own gradient, since the centre is given in card coordinates and not
        // relative to the bead.
        QRadialGradient bg(b - QPointF(0.3, 0.3), 1.2);
        bg.setColorAt(0, QColor(255, 250, 200));
        bg.setColorAt(1, QColor(200, 140, 20));
        fill(p, ellipse(b, 0.95, 0.95), bg, 0.35);
    }
    // The emblem in the near hand.
    const QPointF grip = holdEmblem(p, suit, kReyGrips);
    QPainterPath armR;
    armR.moveTo(40, 41);
    // The sleeve ends beside the grip of whichever suit is held. The cuff and the hand are placed
    // from the same point, so the three move together when the table changes.
    armR.cubicTo(43, 46, 44.5, 49, grip.x() - 1.2, grip.y() + 0.2);
    limb(p, armR, shade(c.primary, 0.92), 4.4);
    fill(p, ellipse({grip.x() - 2.6, grip.y() + 0.4}, 1.8, 2.5), QColor(252, 250, 244), 0.4);
    // Comes last, so that the hand lies over both the emblem and the cuff.
    hand(p, grip);
}

}  // namespace

// Chooses by value alone: 10 and 11 have their own figures and any other value gets the king. The
// figures leave pens and brushes set, and the restore here undoes that for the caller.
void drawFigure(QPainter& p, int value, int suit) {
    p.save();
    switch (value) {
        case 10:
            sota(p, suit);
            break;
        case 11:
            caballo(p, suit);
            break;
        default:
            rey(p, suit);
            break;
    }
    p.restore();
}

}  // namespace quiranda::art::detail

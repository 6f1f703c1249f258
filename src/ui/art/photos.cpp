// SPDX-License-Identifier: GPL-3.0-or-later
// Four friendly cartoon portraits of card players.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <cmath>

namespace quiranda::art {
using namespace detail;
namespace {

// Paints one of four portraits in a fixed space of 80 by 80 units, with faces centred on x = 40.
// playerPhoto() picks a Person, paints the background and rays, sets a clip to the rounded frame
// and hands over to the routine for that person. Each routine stacks shared parts (bust, head,
// eyes, brows, nose, smile) with its own clothes and hair, and finishes with the hand of cards.
// Nothing is sorted by depth: later shapes cover earlier ones, so the order of calls decides what
// is in front. The helpers leave their pen and brush set, so each step chooses its own.
const QColor kOutline(60, 36, 28);

// The palette and the drawing routine for one portrait. The table in playerPhoto() fills it by
// position, so the order of the fields matters.
struct Person {
    QColor ground, skin, hair, shirt, iris;
    int kind;  // 1 capped man, 2 long-haired woman, 3 grandfather, 4 curly-haired girl
};

// Fill plus the common dark outline; w is the outline width in portrait units, and small details
// pass less than 1 to keep the line from swamping them.
void fillO(QPainter& p, const QPainterPath& path, const QBrush& b, qreal w = 1.0) {
    fillStroke(p, path, b, kOutline, w);
}

// Puts the bright centre up and to the left of the shape, so all skin appears lit from the same
// side. With c = (62, 78) and r = 8 the centre is (59.6, 75.2) and the radius 11.2. c and r should
// match the shape being filled, or the highlight drifts off it.
QRadialGradient skinShade(const QColor& skin, QPointF c, qreal r) {
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.4);
    g.setColorAt(0, shade(skin, 1.1));
    g.setColorAt(0.65, skin);
    g.setColorAt(1, shade(skin, 0.82));
    return g;
}

// Called last by each portrait so that the hand lies over the clothes. The palm reaches y = 86 and
// the pivot is at 84, both below the picture, where they are cut off.
void cardsInHand(QPainter& p, const Person& who) {
    // A small fan of cards held at the bottom right.
    const QPointF pivot(62, 84);
    // Fingers behind the cards.
    QPainterPath palm;
    palm.addRoundedRect(QRectF(55, 74, 14, 12), 5, 5);
    fillO(p, palm, skinShade(who.skin, QPointF(62, 78), 8), 0.9);
    const int faces[3][2] = {{1, 1}, {12, 2}, {3, 0}};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(pivot);
        // The angles are -20, -3 and 14 degrees. Because the rotation comes before the shift by
        // (-9, -30), the cards turn about a point near their lower edge and spread like a fan.
        p.rotate(-20 + i * 17);
        p.translate(-9, -30);
        p.scale(0.26, 0.26);
        p.setPen(QPen(QColor(0, 0, 0, 60), 3));
        paintFace(p, faces[i][0], faces[i][1]);
        // Without this the next card would inherit the rotation and the 0.26 scale of this one.
        p.restore();
    }
    // Thumb over the cards.
    p.save();
    p.translate(57.5, 74);
    p.rotate(-50);
    // The gradient is centred on (0, 0) because the painter has already been moved and turned to
    // the thumb.
    fillO(p, ellipse(QPointF(0, 0), 5.2, 2.6), skinShade(who.skin, QPointF(0, 0), 5), 0.9);
    p.restore();
}

// Draws white, iris, pupil and highlight in that order, each on top of the last. side mirrors only
// the eye centre: the small offsets keep their sign, so both eyes look the same way and both
// highlights sit on the left.
void eyes(QPainter& p, const Person& who, qreal y, qreal spread) {
    for (int side = -1; side <= 1; side += 2) {
        const QPointF c(40 + side * spread, y);
        fillO(p, ellipse(c, 3.4, 3.8), QColor(255, 255, 255), 0.8);
        QRadialGradient ig(c + QPointF(0, 0.6), 2.4);
        ig.setColorAt(0, shade(who.iris, 1.3));
        ig.setColorAt(1, shade(who.iris, 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(ig);
        p.drawEllipse(c + QPointF(0.2, 0.6), 2.3, 2.5);
        p.setBrush(QColor(20, 14, 12));
        p.drawEllipse(c + QPointF(0.2, 0.6), 1.1, 1.2);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(-0.6, -0.4), 0.8, 0.8);
    }
}

void brows(QPainter& p, const QColor& c, qreal y, qreal spread, qreal width) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath b;
        // Runs from the outer end to the inner one, mirrored by side. With a spread of 6.5 the
        // left brow goes from x = 30 to 36.7 and the right one from 50 to 43.3.
        b.moveTo(40 + side * (spread + 3.5), y + 1);
        b.quadTo(40 + side * spread, y - 1.6, 40 + side * (spread - 3.2), y + 0.2);
        p.drawPath(b);
    }
}

void smile(QPainter& p, qreal y, qreal w, bool teeth, const QColor& lips) {
    QPainterPath m;
    m.moveTo(40 - w, y);
    m.quadTo(40, y + w * 0.95, 40 + w, y);
    m.quadTo(40, y + w * 0.35, 40 - w, y);
    fillO(p, m, teeth ? QColor(120, 30, 30) : lips, 0.8);
    if (teeth) {
        QPainterPath t;
        // Starts slightly inside the corners and stays between the two mouth curves: for w = 5.5
        // its middle runs from about 1.44 to 2.13 below y.
        t.moveTo(40 - w * 0.8, y + 0.4);
        t.quadTo(40, y + w * 0.45, 40 + w * 0.8, y + 0.4);
        t.quadTo(40, y + w * 0.7, 40 - w * 0.8, y + 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 250));
        p.drawPath(t);
        p.setBrush(QColor(240, 110, 110));
        p.drawEllipse(QPointF(40, y + w * 0.62), w * 0.35, w * 0.12);
    }
}

void nose(QPainter& p, const QColor& skin, qreal y) {
    QPainterPath n;
    n.moveTo(40.5, y - 5);
    n.quadTo(37, y + 1, 39.5, y + 1.6);
    n.quadTo(41.5, y + 2, 43, y + 0.6);
    p.setPen(QPen(shade(skin, 0.68), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(n);
}

void cheeks(QPainter& p, qreal y) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 100, 100, 60));
    p.drawEllipse(QPointF(30, y), 3.6, 2.4);
    p.drawEllipse(QPointF(50, y), 3.6, 2.4);
}

// Has to come before head(): the neck starts at y = 48 and the chin, at about 54, hides its upper
// end.
void bust(QPainter& p, const Person& who) {
    // Shoulders.
    QPainterPath body;
    // The base is at y = 81, one unit below the picture, so the outline along the bottom does not
    // show.
    body.moveTo(6, 81);
    body.cubicTo(8, 66, 20, 61, 40, 61);
    body.cubicTo(60, 61, 72, 66, 74, 81);
    body.closeSubpath();
    QLinearGradient sg(0, 60, 0, 80);
    sg.setColorAt(0, shade(who.shirt, 1.15));
    sg.setColorAt(1, shade(who.shirt, 0.8));
    fillO(p, body, sg);
    // Neck.
    QPainterPath neck;
    neck.moveTo(33.5, 48);
    neck.lineTo(33, 62);
    neck.quadTo(40, 67, 47, 62);
    neck.lineTo(46.5, 48);
    neck.closeSubpath();
    fillO(p, neck, shade(who.skin, 0.88), 0.9);
}

// rx is half the width of the face and ry the distance from its centre to the chin. Hair, glasses
// and earrings are placed by fixed coordinates in the callers, so a change of either radius means
// adjusting those too.
void head(QPainter& p, const Person& who, qreal rx = 15, qreal ry = 17.5) {
    const QPointF c(40, 37);
    // Ears go first so that the face covers their inner halves.
    for (int side = -1; side <= 1; side += 2)
        fillO(p, ellipse(c + QPointF(side * (rx - 0.5), 2.5), 3.4, 4.6),
              skinShade(who.skin, c + QPointF(side * rx, 2), 4), 0.9);
    QPainterPath face;
    face.moveTo(c + QPointF(-rx, -3));
    // The curve reaches only three quarters of the way to its control points, hence the factor
    // 1.3: with ry = 17.5 the crown ends about 17.8 above the centre. The control points straight
    // above and below the sides make the two halves join smoothly.
    face.cubicTo(c + QPointF(-rx, -ry * 1.3), c + QPointF(rx, -ry * 1.3), c + QPointF(rx, -3));
    face.cubicTo(c + QPointF(rx, ry * 0.6), c + QPointF(rx * 0.45, ry), c + QPointF(0, ry));
    face.cubicTo(c + QPointF(-rx * 0.45, ry), c + QPointF(-rx, ry * 0.6), c + QPointF(-rx, -3));
    fillO(p, face, skinShade(who.skin, c, ry));
}

// ---- The four players ------------------------------------------------------------------------

void ramon(QPainter& p, const Person& w) {
    bust(p, w);
    // Vest over a white shirt, red neckerchief.
    QPainterPath shirt;
    shirt.moveTo(30, 62);
    shirt.lineTo(40, 80);
    shirt.lineTo(50, 62);
    shirt.quadTo(40, 66, 30, 62);
    fillO(p, shirt, QColor(246, 244, 236), 0.8);
    QPainterPath scarf;
    scarf.moveTo(31, 60.5);
    scarf.quadTo(40, 67, 49, 60.5);
    scarf.lineTo(47, 66);
    scarf.lineTo(40, 74);
    scarf.lineTo(33, 66);
    scarf.closeSubpath();
    QLinearGradient rg(0, 60, 0, 74);
    rg.setColorAt(0, QColor(230, 60, 50));
    rg.setColorAt(1, QColor(160, 20, 24));
    fillO(p, scarf, rg, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (QPointF d : {QPointF(36, 65), QPointF(40, 69), QPointF(44, 65), QPointF(40, 64.5)})
        p.drawEllipse(d, 0.7, 0.7);
    head(p, w);
    // Sideburns and hair under the cap.
    p.setPen(Qt::NoPen);
    p.setBrush(w.hair);
    p.drawRoundedRect(QRectF(24.8, 28, 4, 11), 2, 2);
    p.drawRoundedRect(QRectF(51.2, 28, 4, 11), 2, 2);
    eyes(p, w, 38, 6.3);
    brows(p, w.hair, 32.5, 6.5, 1.9);
    nose(p, w.skin, 43.5);
    cheeks(p, 45);
    smile(p, 48.5, 5.5, true, QColor(190, 80, 80));
    // Big moustache.
    QPainterPath m;
    // Painted after the smile so that it hangs over the upper lip.
    m.moveTo(40, 45);
    m.cubicTo(36, 43, 30, 44, 28.5, 49);
    m.cubicTo(32, 47, 35.5, 48, 40, 47.5);
    m.cubicTo(44.5, 48, 48, 47, 51.5, 49);
    m.cubicTo(50, 44, 44, 43, 40, 45);
    fillO(p, m, w.hair, 0.8);
    // Flat cap (boina).
    QPainterPath cap;
    cap.moveTo(23, 29);
    cap.cubicTo(20, 14, 56, 10, 58, 26);
    cap.cubicTo(50, 23, 32, 23.5, 23, 29);
    QLinearGradient cg(0, 14, 0, 29);
    cg.setColorAt(0, QColor(70, 80, 110));
    cg.setColorAt(1, QColor(30, 34, 54));
    fillO(p, cap, cg);
    QPainterPath brim;
    // The brim shares the cap's two lower corners, (23, 29) and (58, 26); move them in both paths
    // or a gap opens.
    brim.moveTo(23, 29);
    brim.cubicTo(30, 23.5, 50, 22.5, 58, 26);
    brim.cubicTo(58, 28.5, 52, 29, 40, 28.5);
    brim.cubicTo(30, 28.5, 25, 30, 23, 29);
    fillO(p, brim, QColor(24, 26, 40), 0.8);
    fillO(p, ellipse({41, 14.5}, 1.6, 1.2), QColor(30, 34, 54), 0.6);
    cardsInHand(p, w);
}

void lucia(QPainter& p, const Person& w) {
    // Long hair behind the shoulders.
    QPainterPath back;
    // Must precede bust(), which then covers the hair lying below the shoulder line.
    back.moveTo(22, 34);
    back.cubicTo(18, 50, 16, 62, 14, 72);
    back.cubicTo(24, 76, 56, 76, 66, 72);
    back.cubicTo(64, 62, 62, 50, 58, 34);
    back.closeSubpath();
    // Reused for the bangs further down. The gradient is fixed in portrait coordinates, so front
    // and back hair have the same tone at the same height.
    QLinearGradient hg(0, 20, 0, 76);
    hg.setColorAt(0, shade(w.hair, 1.2));
    hg.setColorAt(1, shade(w.hair, 0.75));
    fillO(p, back, hg);
    bust(p, w);
    // Neckline.
    QPainterPath v;
    v.moveTo(32, 62);
    v.quadTo(40, 72, 48, 62);
    v.quadTo(40, 65, 32, 62);
    fillO(p, v, shade(w.skin, 0.88), 0.8);
    // Necklace.
    p.setPen(QPen(QColor(250, 250, 240), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath neck;
    neck.moveTo(34, 60);
    neck.quadTo(40, 66, 46, 60);
    p.drawPath(neck);
    // The chain's lowest point is y = 63, halfway to its control point at 66, so the bead hangs
    // right there.
    fillO(p, ellipse({40, 64}, 1.4, 1.4), QColor(255, 250, 240), 0.6);
    head(p, w, 14.5, 17);
    eyes(p, w, 38.5, 6.2);
    // Lashes.
    p.setPen(QPen(QColor(40, 20, 20), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int side = -1; side <= 1; side += 2) {
        // The lashes start near the outer edge of the eye, 6.2 + 3.4 = 9.6 from the middle, and
        // have to follow any change to the spread given to eyes().
        p.drawLine(QPointF(40 + side * 9.4, 36.2), QPointF(40 + side * 10.6, 35.2));
        p.drawLine(QPointF(40 + side * 8.6, 35.2), QPointF(40 + side * 9.4, 34));
    }
    brows(p, shade(w.hair, 0.7), 32.5, 6.5, 1.3);
    nose(p, w.skin, 44);
    cheeks(p, 45.5);
    smile(p, 48.5, 4.8, true, QColor(210, 60, 80));
    // Bangs framing the face.
    QPainterPath top;
    // Comes after the face so that the hair overlaps the forehead. The second half of the path
    // returns along the inside and leaves eyes and mouth free.
    top.moveTo(24, 44);
    top.cubicTo(18, 20, 40, 12, 50, 17);
    top.cubicTo(60, 20, 62, 32, 56, 44);
    top.cubicTo(56, 34, 52, 28, 48, 25);
    top.cubicTo(42, 30, 34, 31, 28, 30);
    top.cubicTo(26, 34, 25, 38, 24, 44);
    fillO(p, top, hg);
    p.setPen(QPen(shade(w.hair, 1.4), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shine;
    shine.moveTo(30, 21);
    shine.quadTo(38, 16.5, 46, 18);
    p.drawPath(shine);
    // Earrings.
    for (int side = -1; side <= 1; side += 2) {
        QRadialGradient eg(QPointF(40 + side * 14.5, 46), 2.2);
        eg.setColorAt(0, QColor(255, 246, 180));
        eg.setColorAt(1, QColor(200, 140, 20));
        // Drawn after the bangs, just below the ears, which end near y = 44.
        fillO(p, ellipse({40 + side * 14.5, 46.5}, 1.8, 1.8), eg, 0.6);
    }
    // A flower in the hair.
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart; the yellow disc drawn after the loop hides where they
        // meet.
        const qreal a = i * 2 * M_PI / 5;
        fillO(p, ellipse({54 + 2.4 * std::cos(a), 22 + 2.4 * std::sin(a)}, 2, 2),
              QColor(250, 110, 140), 0.6);
    }
    fillO(p, ellipse({54, 22}, 1.4, 1.4), QColor(255, 220, 80), 0.5);
    cardsInHand(p, w);
}

void abuelo(QPainter& p, const Person& w) {
    bust(p, w);
    // Cardigan with collar and buttons.
    QPainterPath collar;
    collar.moveTo(31, 61);
    collar.lineTo(36, 70);
    collar.lineTo(40, 64);
    collar.lineTo(44, 70);
    collar.lineTo(49, 61);
    collar.quadTo(40, 65, 31, 61);
    fillO(p, collar, QColor(246, 244, 236), 0.8);
    p.setPen(QPen(shade(w.shirt, 0.6), 1.0));
    p.drawLine(QPointF(40, 70), QPointF(40, 81));
    fillO(p, ellipse({42, 74}, 1, 1), QColor(240, 230, 200), 0.5);
    head(p, w, 15.5, 17.5);
    // Grey hair at the sides of a bald crown.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath h;
        // side mirrors the tuft about x = 40; the crown between the two stays bare.
        h.moveTo(40 + side * 15.8, 38);
        h.cubicTo(40 + side * 18, 30, 40 + side * 16, 24, 40 + side * 10, 22);
        h.cubicTo(40 + side * 13, 27, 40 + side * 13.5, 32, 40 + side * 13, 38);
        h.closeSubpath();
        fillO(p, h, w.hair, 0.8);
    }
    // Shine on the crown.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(34, 24), 4.5, 2.2);
    // Wrinkles.
    p.setPen(QPen(shade(w.skin, 0.75), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: from 30 degrees over 120 degrees, which is the top
    // of the ellipse only.
    p.drawArc(QRectF(33, 27, 14, 6), 30 * 16, 120 * 16);
    eyes(p, w, 38.5, 6.3);
    // Round spectacles.
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.setBrush(QColor(200, 230, 255, 50));
    // The lenses are centred on the eyes, 40 - 6.3 and 40 + 6.3. With a radius of 5.2 their inner
    // edges fall at 38.9 and 41.1, where the bridge is attached, and their outer edges at 28.5 and
    // 51.5, where the side pieces begin. A new eye spread means new numbers in all five calls.
    p.drawEllipse(QPointF(33.7, 38.5), 5.2, 5.2);
    p.drawEllipse(QPointF(46.3, 38.5), 5.2, 5.2);
    p.drawLine(QPointF(38.9, 38), QPointF(41.1, 38));
    p.drawLine(QPointF(28.5, 37.5), QPointF(25, 36.5));
    p.drawLine(QPointF(51.5, 37.5), QPointF(55, 36.5));
    brows(p, w.hair, 31.5, 6.5, 2.0);
    nose(p, w.skin, 44.5);
    cheeks(p, 46);
    // White beard around a smile.
    QPainterPath beard;
    beard.moveTo(25, 40);
    beard.cubicTo(25, 60, 34, 62, 40, 62);
    beard.cubicTo(46, 62, 55, 60, 55, 40);
    beard.cubicTo(52, 46, 47, 45.5, 40, 45.5);
    beard.cubicTo(33, 45.5, 28, 46, 25, 40);
    QLinearGradient bg(0, 40, 0, 62);
    bg.setColorAt(0, QColor(250, 250, 250));
    bg.setColorAt(1, QColor(200, 200, 204));
    fillO(p, beard, bg);
    // Has to follow the beard, which would otherwise cover the mouth.
    smile(p, 50, 4.6, false, QColor(150, 60, 60));
    cardsInHand(p, w);
}

void sofia(QPainter& p, const Person& w) {
    // Curly hair: a cloud of circles behind the head.
    const QPointF c(40, 33);
    QPainterPath cloud = ellipse(c, 20, 18);
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * M_PI / 14;
        // Merging the circles into one path gives a single outline around the whole cloud; filled
        // one by one, each curl would show its full ring.
        cloud =
            cloud.united(ellipse(c + QPointF(std::cos(a) * 19, std::sin(a) * 17 - 1), 7.5, 7.5));
    }
    QRadialGradient hg(c + QPointF(-6, -8), 30);
    hg.setColorAt(0, shade(w.hair, 1.6));
    hg.setColorAt(1, w.hair);
    fillO(p, cloud, hg);
    bust(p, w);
    // Striped top.
    QPainterPath top;
    top.moveTo(6, 81);
    top.cubicTo(8, 66, 20, 61, 40, 61);
    top.cubicTo(60, 61, 72, 66, 74, 81);
    top.closeSubpath();
    p.save();
    p.setClipPath(top);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.2));
    for (qreal y = 66; y < 82; y += 5) p.drawLine(QPointF(0, y), QPointF(80, y));
    // Brings back the frame clip from playerPhoto(), which setClipPath() replaced.
    p.restore();
    QPainterPath neckline;
    neckline.moveTo(33, 61.5);
    neckline.quadTo(40, 67, 47, 61.5);
    p.setPen(QPen(kOutline, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(neckline);
    head(p, w, 14.5, 17);
    eyes(p, w, 38.5, 6.2);
    brows(p, shade(w.hair, 0.8), 32.2, 6.5, 1.5);
    nose(p, w.skin, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 70));
    // Same places as in cheeks(), with a slightly stronger colour.
    p.drawEllipse(QPointF(30, 45.5), 3.6, 2.4);
    p.drawEllipse(QPointF(50, 45.5), 3.6, 2.4);
    smile(p, 48, 6, true, QColor(190, 70, 80));
    // Headband with a bow.
    QPainterPath band;
    band.moveTo(22, 28);
    band.cubicTo(26, 14, 54, 14, 58, 28);
    band.lineTo(56, 29.5);
    band.cubicTo(52, 18, 28, 18, 24, 29.5);
    band.closeSubpath();
    fillO(p, band, QColor(250, 200, 40), 0.8);
    fillO(p, ellipse({27, 21}, 3.6, 2.4), QColor(250, 200, 40), 0.8);
    fillO(p, ellipse({22, 23.5}, 3.6, 2.4), QColor(250, 200, 40), 0.8);
    // The knot goes last, midway between the two loops, and covers the point where they meet.
    fillO(p, ellipse({24.5, 22.3}, 1.5, 1.5), QColor(230, 160, 20), 0.7);
    // Hoop earrings.
    p.setPen(QPen(QColor(230, 170, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(25.5, 46), 2.2, 2.6);
    p.drawEllipse(QPointF(54.5, 46), 2.2, 2.6);
    cardsInHand(p, w);
}

}  // namespace

QImage playerPhoto(int n, qreal dpr) {
    // Any number outside 1 to 4 falls back to the first portrait, which also keeps the index n - 1
    // within the table.
    if (n < 1 || n > 4) n = 1;
    static const Person people[4] = {
        {QColor(40, 150, 150), QColor(232, 184, 140), QColor(60, 36, 24), QColor(120, 76, 44),
         QColor(110, 70, 30), 1},
        {QColor(250, 196, 70), QColor(250, 214, 186), QColor(170, 70, 30), QColor(50, 150, 90),
         QColor(60, 130, 60), 2},
        {QColor(110, 170, 230), QColor(240, 196, 164), QColor(214, 214, 218), QColor(60, 80, 150),
         QColor(70, 110, 160), 3},
        {QColor(226, 120, 170), QColor(150, 96, 62), QColor(36, 24, 20), QColor(236, 110, 40),
         QColor(60, 36, 20), 4}};
    const Person& who = people[n - 1];
    QImage img = canvas(80, 80, dpr);
    QPainter p(&img);
    prepare(p);
    const QPainterPath frame = roundRect(QRectF(0.5, 0.5, 79, 79), 9);
    QRadialGradient g(QPointF(40, 32), 56);
    g.setColorAt(0, shade(who.ground, 1.4));
    g.setColorAt(1, shade(who.ground, 0.75));
    fillStroke(p, frame, g, Qt::transparent, 0);
    // Limits the rays and the portrait to the rounded frame, since shapes such as the shoulders
    // and the hand run past the edge.
    p.save();
    p.setClipPath(frame);
    // Soft rays behind the player.
    p.translate(40, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    for (int i = 0; i < 12; ++i) {
        // The turns add up: twelve times 30 degrees is a full circle, so the axes are straight
        // again after the loop and the translation back restores the original position. A count
        // and angle that do not make 360 would tilt the portrait.
        p.rotate(30);
        QPainterPath ray;
        ray.moveTo(0, 0);
        // At a length of 70 the rays pass even the farthest corner, about 59.5 units from (40,
        // 36). Each is some 13 degrees wide, leaving gaps of about 17.
        ray.lineTo(-8, -70);
        ray.lineTo(8, -70);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.translate(-40, -36);
    switch (who.kind) {
        case 1:
            ramon(p, who);
            break;
        case 2:
            lucia(p, who);
            break;
        case 3:
            abuelo(p, who);
            break;
        default:
            sofia(p, who);
            break;
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    // Drawn once the clip is gone and on top of everything, so the rim stays whole. The inset of
    // 0.6 is half the pen width, which puts the outer edge of the line exactly on the picture's
    // border.
    p.setPen(QPen(shade(who.ground, 0.55), 1.2));
    p.drawPath(roundRect(QRectF(0.6, 0.6, 78.8, 78.8), 9));
    return img;
}

}  // namespace quiranda::art

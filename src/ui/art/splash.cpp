// SPDX-License-Identifier: GPL-3.0-or-later
// The splash artwork and the application icon.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quiranda::art {
using namespace detail;
namespace {

// The splash's size, and the height of the band at its foot that the glow and rays leave plain: it
// begins at 282 - 45 = 237.
constexpr int kSplashW = 279, kSplashH = 282, kCalm = 45;

// Builds a soft shadow from faint rounded rectangles laid over each other, widest first. They
// overlap most near the card, so it is darkest there. With 4 layers and a spread of 2.5 they reach
// 2.5, 1.875, 1.25 and 0.625 beyond the card. The corner radius grows by the same amount, to keep
// the edges parallel.
void cardShadow(QPainter& p, const QRectF& r, qreal radius, int layers, qreal spread) {
    p.setPen(Qt::NoPen);
    for (int i = layers; i >= 1; --i) {
        p.setBrush(QColor(60, 20, 0, 22));
        const qreal g = spread * i / layers;
        p.drawRoundedRect(r.adjusted(-g, -g, g, g).translated(1.5, 2.5), radius + g, radius + g);
    }
}

// A word set along a gentle arc, each letter with a drop shadow, a dark outline and gold fill.
void arcTitle(QPainter& p, const QString& word, const QFont& font, QPointF centre, qreal radius,
              qreal spacing) {
    QFontMetricsF fm(font);
    qreal total = 0;
    for (QChar ch : word) total += fm.horizontalAdvance(ch) + spacing;
    // The loop added a space after the last letter too; without this the word would sit slightly
    // left of the middle.
    total -= spacing;
    qreal x = -total / 2;
    std::vector<QPainterPath> glyphs;
    for (QChar ch : word) {
        const qreal adv = fm.horizontalAdvance(ch);
        const qreal mid = x + adv / 2;
        // The distance along the arc divided by the radius is the angle: a letter 42 units right
        // of the middle on a radius of 420 leans by 0.1 radians, about 5.7 degrees.
        const qreal angle = mid / radius;  // radians
        QPainterPath g;
        // The letter is centred on x = 0 with its baseline at y = 0, so the rotation below turns
        // it about the middle of its foot.
        g.addText(-adv / 2, 0, font, QString(ch));
        QTransform t;
        // centre is the top of the arc; the circle's own centre lies radius below it. At angle 0
        // the letter stands exactly there, and at 0.1 radians on a radius of 420 it is about 41.9
        // to the right and 2.1 lower.
        t.translate(centre.x() + radius * std::sin(angle),
                    centre.y() + radius - radius * std::cos(angle));
        t.rotate(angle * 180 / M_PI);
        glyphs.push_back(t.map(g));
        x += adv + spacing;
    }
    QPainterPath all;
    // Joining the letters lets each layer below be painted for the whole word at once, so one
    // letter's outline cannot cover its neighbour's gold.
    for (const QPainterPath& g : glyphs) all.addPath(g);
    const QRectF b = all.boundingRect();
    // Shadow.
    p.save();
    p.translate(2.2, 3.2);
    fillStroke(p, all, QColor(90, 30, 0, 110), QColor(90, 30, 0, 110), 5);
    p.restore();
    // Outer cream outline, dark outline, gold fill.
    fillStroke(p, all, Qt::NoBrush, QColor(255, 244, 220), 6.5);
    // Each layer is narrower than the one before and covers its middle. Outside the letters this
    // leaves 1.6 of dark outline and then 1.65 of cream.
    fillStroke(p, all, Qt::NoBrush, QColor(110, 30, 10), 3.2);
    QLinearGradient g(0, b.top(), 0, b.bottom());
    g.setColorAt(0.0, QColor(255, 250, 200));
    g.setColorAt(0.45, QColor(255, 206, 60));
    g.setColorAt(0.55, QColor(236, 160, 20));
    g.setColorAt(1.0, QColor(190, 80, 10));
    fillStroke(p, all, g, Qt::transparent, 0);
    // Gloss on the upper half of the letters.
    p.save();
    // The clip keeps the white gloss, which is filled as a plain rectangle, inside the letters.
    p.setClipPath(all);
    QLinearGradient gl(0, b.top(), 0, b.center().y());
    gl.setColorAt(0, QColor(255, 255, 255, 150));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.48), gl);
    p.restore();
}

}  // namespace

QImage splash(qreal dpr) {
    QImage img = canvas(kSplashW, kSplashH, dpr);
    QPainter p(&img);
    prepare(p);
    const QColor orange(255, 128, 64);
    p.fillRect(QRectF(0, 0, kSplashW, kSplashH), orange);
    const qreal calmTop = kSplashH - kCalm;
    // A warm glow and rays behind the cards, fading out before the calm band.
    QRadialGradient glow(QPointF(139.5, 130), 150);
    glow.setColorAt(0, QColor(255, 200, 120, 200));
    glow.setColorAt(0.6, QColor(255, 160, 90, 80));
    glow.setColorAt(1, QColor(255, 128, 64, 0));
    QLinearGradient fade(0, calmTop - 40, 0, calmTop);
    fade.setColorAt(0, Qt::black);
    fade.setColorAt(1, Qt::transparent);
    {
        // The glow and rays get a layer of their own because the mask below erases what it is
        // painted on; used directly on the splash, it would take the orange ground away too.
        QImage layer = canvas(kSplashW, kSplashH, dpr);
        QPainter l(&layer);
        prepare(l);
        l.fillRect(QRectF(0, 0, kSplashW, kSplashH), glow);
        l.translate(139.5, 170);
        l.setPen(Qt::NoPen);
        l.setBrush(QColor(255, 236, 200, 46));
        for (int i = 0; i < 18; ++i) {
            // The turns add up, so 18 steps of 20 degrees go once around the circle.
            l.rotate(20);
            QPainterPath ray;
            ray.moveTo(0, 0);
            ray.lineTo(-14, -260);
            ray.lineTo(14, -260);
            ray.closeSubpath();
            l.drawPath(ray);
        }
        // Undoes the move and the turns, so that the mask lies straight over the whole layer.
        l.resetTransform();
        // This mode keeps the layer's pixels only as far as the mask is opaque: fully above y =
        // 187, fading to nothing at 233, just before the plain band. Only the mask's alpha counts,
        // not its black.
        l.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, calmTop - 50, 0, calmTop - 4);
        mask.setColorAt(0, Qt::black);
        mask.setColorAt(1, Qt::transparent);
        l.fillRect(QRectF(0, 0, kSplashW, kSplashH), mask);
        // Painting on the layer has to end before it is used as a source.
        l.end();
        p.drawImage(QPointF(0, 0), layer);
    }
    // The fan: the four top cards of Truco and the king of cups.
    const int cards[5][2] = {{7, 1}, {7, 3}, {12, 2}, {1, 0}, {1, 3}};
    const qreal s = 1.08;
    const QPointF pivot(139.5, 262);
    const QSizeF size(kCardWidth * s, kCardHeight * s);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        // The cards turn about a point below them, by -30, -15, 0, 15 and 30 degrees, and each
        // later one overlaps the one before.
        p.rotate((i - 2) * 15.0);
        const QRectF r(-size.width() / 2, -50 - size.height(), size.width(), size.height());
        // The shadow is drawn before the painter is scaled, so its corner radius is multiplied by
        // s here.
        cardShadow(p, r, 5 * s, 4, 2.5);
        p.translate(r.topLeft());
        p.scale(s, s);
        paintFace(p, cards[i][0], cards[i][1]);
        p.restore();
    }
    // Title.
    QFont f = serifFont(40, true);
    // arcTitle adds its own space between letters, so the font must not bring any.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    arcTitle(p, "QUIRANDA", f, QPointF(139.5, 56), 420, 0.8);
    // Subtitle ribbon.
    const QPainterPath sub = textPath("~ TRUCO ~", sansFont(11.5, true), QPointF(139.5, 80));
    fillStroke(p, sub, Qt::NoBrush, QColor(150, 50, 10, 160), 2.4);
    fillStroke(p, sub, QColor(255, 248, 230), Qt::transparent, 0);
    return img;
}

namespace {

// Where each card of the icon lies, in units of a 256-unit square: turned by `angle` degrees
// about a point near its foot, as a hand of cards fans out.
QTransform iconCardFrame(qreal angle) {
    QTransform t;
    t.translate(120, 252);
    t.rotate(angle);
    return t;
}
const QRectF kIconCard(-56, -198, 112, 158);

// The criss-cross of a card's back, as one shape inside `in`.
QPainterPath backLattice(const QRectF& in) {
    QPainterPath lines;
    for (qreal t = -300; t < 300; t += 20) {
        lines.moveTo(t, -220), lines.lineTo(t + 220, 0);
        lines.moveTo(t, -220), lines.lineTo(t - 220, 0);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(4);
    return stroker.createStroke(lines).intersected(roundRect(in, 8));
}

// The letter on the face card: large enough to read at the smallest sizes.
QPainterPath iconLetter(bool tiny) {
    return textPath("Q", serifFont(tiny ? 150 : 128, true),
                    kIconCard.center() + QPointF(0, tiny ? 4 : 6));
}

// The symbolic icon: the two cards of the small icon as one flat shape, the letter cut out of
// the face and a gap around it in the card behind, for a desktop to tint.
void paintSymbolicIcon(QPainter& p) {
    const QPainterPath card = roundRect(kIconCard, 14);
    const QPainterPath face = iconCardFrame(8).map(card);
    QPainterPathStroker margin;
    margin.setWidth(28);
    const QPainterPath behind =
        iconCardFrame(-12).map(card).subtracted(margin.createStroke(face).united(face));
    const QPainterPath shape =
        behind.united(face.subtracted(iconCardFrame(8).map(iconLetter(true))));
    p.fillPath(shape, QColor(0x2e, 0x34, 0x36));
}

}  // namespace

void paintAppIcon(QPainter& p, int size, IconStyle style) {
    prepare(p);
    const qreal k = size / 256.0;
    p.scale(k, k);
    if (style == IconStyle::Symbolic) return paintSymbolicIcon(p);
    const qreal lw = std::max(5.0, 1.1 / k);  // outline width in 256-units
    const bool tiny = size <= 24;
    auto card = [&](qreal angle, const QColor& back, bool face) {
        p.save();
        p.setTransform(iconCardFrame(angle), true);
        const QRectF& r = kIconCard;
        QPainterPath shape = roundRect(r, 14);
        fillStroke(p, shape.translated(4, 6), QColor(0, 0, 0, 60), Qt::transparent, 0);
        if (face) {
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, QColor(255, 255, 250));
            g.setColorAt(1, QColor(240, 232, 214));
            fillStroke(p, shape, g, QColor(60, 40, 30), lw);
            if (!tiny) {
                drawEmblem(p, 1, r.topLeft() + QPointF(22, 24), 26);
                drawEmblem(p, 1, r.bottomRight() - QPointF(22, 24), 26);
            }
            QLinearGradient qg(0, r.top() + 30, 0, r.bottom() - 20);
            qg.setColorAt(0, QColor(230, 50, 40));
            qg.setColorAt(1, QColor(140, 10, 20));
            fillStroke(p, iconLetter(tiny), qg, QColor(90, 10, 10), tiny ? 0 : 3);
        } else {
            fillStroke(p, shape, QColor(255, 255, 255), QColor(60, 40, 30), lw);
            // Shapes, not a clip: the scalable icon's writer keeps no clipping.
            const QRectF in = r.adjusted(12, 12, -12, -12);
            QLinearGradient g(in.topLeft(), in.bottomRight());
            g.setColorAt(0, shade(back, 1.2));
            g.setColorAt(1, shade(back, 0.8));
            p.fillPath(roundRect(in, 8), g);
            if (!tiny) p.fillPath(backLattice(in), QColor(255, 255, 255, 110));
        }
        p.restore();
    };
    if (tiny) {
        card(-12, QColor(30, 80, 170), false);
        card(8, QColor(0, 0, 0), true);
    } else {
        card(-18, QColor(30, 80, 170), false);
        card(-3, QColor(190, 30, 40), false);
        card(12, QColor(0, 0, 0), true);
    }
}

QImage appIcon(int size) {
    if (size < 1) size = 1;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintAppIcon(p, size, IconStyle::Full);
    return img;
}

}  // namespace quiranda::art

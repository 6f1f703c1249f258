// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetricsF>

#include "ui/art/art_p.h"

#include <algorithm>
#include <cmath>

namespace quiranda::art {

// Returns a deep copy at the same ratio, so the result shares no pixel buffer with the source. A
// null image, or one a painter is still open on, comes back as it is.
QImage keepable(QImage painted) {
    if (painted.isNull() || painted.paintingActive()) return painted;
    QImage copy = painted.copy();
    copy.setDevicePixelRatio(painted.devicePixelRatio());
    return copy;
}

}  // namespace quiranda::art

namespace quiranda::art::detail {

QImage canvas(int w, int h, qreal dpr) {
    // Written as a negation so that a NaN ratio falls back to 1.0 as well as zero and negative
    // ones.
    if (!(dpr > 0)) dpr = 1.0;
    // Width and height are logical: 50 at ratio 1.5 gives 75 pixels. The floor of 1 avoids a null
    // image, which a painter cannot open.
    QImage img(std::max(1, qRound(w * dpr)), std::max(1, qRound(h * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // over it.
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

static QFont makeFont(const QString& family, qreal px, bool bold) {
    QFont f(family);
    // Pixel sizes are whole numbers above zero, so a request for 11.5 becomes 12.
    f.setPixelSize(std::max(1, qRound(px)));
    f.setBold(bold);
    f.setStyleHint(family.contains("Serif") ? QFont::Serif : QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont serifFont(qreal px, bool bold) {
    return makeFont("Liberation Serif", px, bold);
}
QFont sansFont(qreal px, bool bold) {
    return makeFont("Liberation Sans", px, bold);
}

QPainterPath textPath(const QString& s, const QFont& f, QPointF c, qreal stretchX) {
    QPainterPath raw;
    raw.addText(0, 0, f, s);
    const QRectF b = raw.boundingRect();
    // The last transform added acts first: the outline's centre goes to the origin, is stretched
    // there, then moves to c. Stretching therefore does not shift the text.
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(stretchX, 1.0);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(raw);
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Factor 0.55 keeps 55% of the colour over black, 1.35 goes 35% of the way to white, and 2 or more
// is plain white. Alpha is kept.
QColor shade(const QColor& c, qreal f) {
    if (f < 1) return mix(QColor(0, 0, 0, c.alpha()), c, f);
    return mix(c, QColor(255, 255, 255, c.alpha()), f - 1);
}

void fillStroke(QPainter& p, const QPainterPath& path, const QBrush& b, const QColor& pen,
                qreal width) {
    p.setBrush(b);
    // A zero-width QPen would still draw a hairline, so having no outline needs NoPen. Brush and
    // pen stay set on the painter afterwards.
    if (width > 0) {
        QPen pn(pen, width);
        pn.setJoinStyle(Qt::RoundJoin);
        pn.setCapStyle(Qt::RoundCap);
        p.setPen(pn);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(path);
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    return e;
}

QPainterPath roundRect(const QRectF& r, qreal radius) {
    QPainterPath e;
    e.addRoundedRect(r, radius, radius);
    return e;
}

QLinearGradient cylinder(qreal x0, qreal x1, const QColor& base) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, shade(base, 0.55));
    g.setColorAt(0.32, shade(base, 1.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, shade(base, 0.5));
    return g;
}

QLinearGradient gold(qreal x0, qreal x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, QColor(150, 98, 12));
    g.setColorAt(0.28, QColor(255, 236, 140));
    g.setColorAt(0.45, QColor(246, 196, 52));
    g.setColorAt(0.8, QColor(196, 132, 18));
    g.setColorAt(1.0, QColor(128, 80, 6));
    return g;
}

QColor suitInk(int suit) {
    switch (suit) {
        case 0:
            return QColor(40, 110, 40);  // Paus: green
        case 1:
            return QColor(190, 125, 0);  // Ouros: gold
        case 2:
            return QColor(190, 30, 36);  // Copas: red
        default:
            return QColor(30, 70, 160);  // Espadas: blue
    }
}

}  // namespace quiranda::art::detail

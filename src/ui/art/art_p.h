// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing helpers shared by the art files.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quiranda::art::detail {

// A transparent image of logical size w x h at the given device pixel ratio.
QImage canvas(int w, int h, qreal dpr);
// Antialiased painter settings.
void prepare(QPainter& p);

QFont serifFont(qreal pixelSize, bool bold = true);
QFont sansFont(qreal pixelSize, bool bold = true);
// The outline of a text, centred on c (horizontally on the advance, vertically on cap height).
QPainterPath textPath(const QString& s, const QFont& f, QPointF c, qreal stretchX = 1.0);

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor shade(const QColor& c, qreal f);  // f < 1 darker, f > 1 lighter
void fillStroke(QPainter& p, const QPainterPath& path, const QBrush& b, const QColor& pen,
                qreal width);
QPainterPath ellipse(QPointF c, qreal rx, qreal ry);
QPainterPath roundRect(const QRectF& r, qreal radius);
// A horizontal "cylinder" gradient from x0 to x1: dark edge, highlight left of centre, dark edge.
QLinearGradient cylinder(qreal x0, qreal x1, const QColor& base);
QLinearGradient gold(qreal x0, qreal x1);

// Suit emblems. Drawn centred on c, rotated by angle degrees, scaled so that the emblem is
// `height` logical pixels tall (the coin is `height` across). `ornate` adds the ace's detail.
void drawEmblem(QPainter& p, int suit, QPointF c, qreal height, qreal angle = 0,
                bool ornate = false);
// Suit colours: index text / frame colour.
QColor suitInk(int suit);

// The court figures (10 Sota, 11 Caballo, 12 Rey) in card coordinates (71 x 96).
void drawFigure(QPainter& p, int value, int suit);

// The face of a card painted at the painter's current transform (card coordinates 71 x 96).
void paintFace(QPainter& p, int value, int suit);
void paintBack(QPainter& p, int design);

}  // namespace quiranda::art::detail

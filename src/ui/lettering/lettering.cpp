// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lettering/lettering.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <iterator>

#include "ui/art/art.h"
#include "ui/art/prebaked.h"
#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"

namespace quiranda::widgets {

namespace {

// Greedy word wrap at blanks; a word longer than the line stays whole. Blanks at the start of a
// paragraph are kept, as the help texts indent their first line with them.
QStringList breakLines(const QString& text, const QFontMetricsF& fm, qreal width) {
    QStringList lines;
    for (const QString& para : text.split('\n')) {
        QString line;
        bool first = true;
        for (const QString& word : para.split(' ')) {
            const QString tryLine = first ? word : line + ' ' + word;
            // The test on `line.trimmed()` keeps an indent with its first word. "  Ola" splits
            // into "", "" and "Ola", so the line is still blank when "Ola" arrives; breaking there
            // would leave an empty line above a word too long for the width.
            if (!first && !line.trimmed().isEmpty() && fm.horizontalAdvance(tryLine) > width) {
                lines << line;
                line = word;
            } else {
                line = tryLine;
            }
            first = false;
        }
        // Runs for an empty paragraph too, so a blank line in the text stays blank and the list
        // has at least one entry, which the height in drawLettering counts on.
        lines << line;
    }
    return lines;
}

// Nothing is clipped here: in a box at 10 and 100 wide, a centred line of 60 starts at 30, while
// one of 120 starts at 0 and sticks out by 10 on both sides.
qreal lineLeft(const QRectF& box, qreal advance, ui::Align align) {
    switch (align) {
        case ui::Align::Left:
            return box.left();
        case ui::Align::Center:
            return box.left() + (box.width() - advance) / 2;
        case ui::Align::Right:
            return box.right() - advance;
    }
    return box.left();
}

// The eight neighbours of a pixel: a rim drawn at each leaves no gap at the letters' corners.
constexpr QPointF kRim[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

void drawPlainLines(QPainter& p, const QRectF& box, const Lettering& l, const QStringList& lines,
                    qreal top, const QFontMetricsF& fm) {
    // Invalid for the plain look, which is how the rim passes below are skipped without asking for
    // the effect again.
    const QColor rim = inkOf(l).rim;
    // drawText at a point takes the baseline, not the top of the letters, hence the ascent.
    qreal y = top + fm.ascent();
    for (const QString& line : lines) {
        const qreal x = lineLeft(box, fm.horizontalAdvance(line), l.align);
        if (rim.isValid()) {
            p.setPen(rim);
            for (const QPointF d : kRim) p.drawText(QPointF(x, y) + d, line);
        }
        // The letters go last, over the rim copies, which would otherwise cover their edges.
        p.setPen(l.colour);
        p.drawText(QPointF(x, y), line);
        y += fm.lineSpacing();
    }
}

// The art looks' strokes and fills; every fill stands out from its stroke by 4.5:1 at least.
const QColor kOutline(255, 255, 0);
const QColor kGradientStroke(40, 12, 0);
const QColor kGradientStops[] = {{255, 246, 170}, {255, 170, 30}, {225, 95, 20}};
const QColor kGoldStroke(40, 22, 0);
const QColor kGoldStops[] = {{255, 250, 200}, {255, 215, 0}, {200, 140, 10}, {255, 225, 90}};

void drawPathLines(QPainter& p, const QRectF& box, const Lettering& l, const QStringList& lines,
                   qreal top, const QFontMetricsF& fm) {
    QPainterPath path;
    qreal y = top + fm.ascent();
    for (const QString& line : lines) {
        // All lines go into one path, so the bounding box below spans the whole block and a
        // gradient runs once from the first line to the last instead of starting anew on each.
        path.addText(QPointF(lineLeft(box, fm.horizontalAdvance(line), l.align), y), l.font, line);
        y += fm.lineSpacing();
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = path.boundingRect();
    switch (l.effect) {
        case ui::Effect::Outlined: {
            p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 200));
            // A stroke is centred on the glyph's edge, so half of it lies inside the letter.
            // Filling afterwards covers that half: of the 2.2 pixels about 1.1 remain visible
            // outside, and the letters keep their weight. The other looks rely on the same order
            // of shadow, stroke and fill.
            p.strokePath(path, QPen(kOutline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(path, l.colour);
            break;
        }
        case ui::Effect::Gradient: {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, kGradientStops[0]);
            g.setColorAt(0.45, kGradientStops[1]);
            g.setColorAt(1, kGradientStops[2]);
            p.fillPath(path.translated(1.5, 1.5), QColor(0, 0, 0, 170));
            p.strokePath(path,
                         QPen(kGradientStroke, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(path, g);
            break;
        }
        case ui::Effect::Gold:
        default: {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            // The colour falls quickly from gold to its darkest between 0.35 and 0.55 and
            // brightens again toward the bottom, which gives the letters a metallic band.
            g.setColorAt(0, kGoldStops[0]);
            g.setColorAt(0.35, kGoldStops[1]);
            g.setColorAt(0.55, kGoldStops[2]);
            g.setColorAt(1, kGoldStops[3]);
            p.fillPath(path.translated(3, 3), QColor(0, 0, 0, 150));
            p.strokePath(path, QPen(kGoldStroke, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(path, g);
            // This thin translucent line comes after the fill, which would otherwise hide its
            // inner half.
            p.strokePath(path, QPen(QColor(255, 255, 230, 120), 0.6));
            break;
        }
    }
}

}  // namespace

void drawLettering(QPainter& p, const QRectF& box, const Lettering& l) {
    if (l.text.isEmpty()) return;
    p.save();
    p.setFont(l.font);
    const QFontMetricsF fm(l.font);
    const QStringList lines = l.wrap ? breakLines(l.text, fm, box.width()) : QStringList{l.text};
    // The spacing counts only between lines: with a height of 20 and a spacing of 22, three lines
    // take 20 + 2 * 22 = 64.
    const qreal height = fm.height() + fm.lineSpacing() * static_cast<qreal>(lines.size() - 1);
    // Ordinary labels hang from their top edge; the art lettering is centred in its box.
    const bool plain = l.effect == ui::Effect::None || l.effect == ui::Effect::Embossed;
    // Lettering taller than its box gets a negative offset and overflows equally above and below.
    const qreal top = plain ? box.top() : box.top() + (box.height() - height) / 2;
    if (plain)
        drawPlainLines(p, box, l, lines, top, fm);
    else
        drawPathLines(p, box, l, lines, top, fm);
    p.restore();
}

QColor rimFor(const QColor& letters) {
    const QColor cream(255, 255, 235), black(0, 0, 0);
    // Relative luminance as WCAG defines it: each channel is first taken back from sRGB to linear
    // light, then weighted by how bright the eye finds it.
    auto luminance = [](const QColor& c) {
        auto channel = [](qreal v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const qreal l = luminance(letters);
    // Both sides are WCAG contrast ratios, cream against the letters and the letters against
    // black, whose luminance is 0. Cream wins for letters darker than about 0.18: pure blue (0.07)
    // gets cream at 8.5 to 2.4, pure red (0.21) gets black at 5.3 to 4.0.
    return (luminance(cream) + 0.05) / (l + 0.05) > (l + 0.05) / 0.05 ? cream : black;
}

// The rims and stops are the same constants the drawing code paints with, so a colour changed
// there changes here too. Shadows and the gold's thin highlight are not reported.
Ink inkOf(const Lettering& l) {
    switch (l.effect) {
        case ui::Effect::None:
            return {{l.colour}, {}};
        case ui::Effect::Embossed:
            return {{l.colour}, rimFor(l.colour)};
        case ui::Effect::Outlined:
            return {{l.colour}, kOutline};
        case ui::Effect::Gradient:
            return {{std::begin(kGradientStops), std::end(kGradientStops)}, kGradientStroke};
        case ui::Effect::Gold:
            return {{std::begin(kGoldStops), std::end(kGoldStops)}, kGoldStroke};
    }
    return {{l.colour}, {}};
}

void drawRimmedText(QPainter& p, const QRectF& box, int flags, const QString& text,
                    const QColor& colour, const QColor& rim) {
    p.setPen(rim);
    // The whole box is shifted, not a point, so the alignment in `flags` works out the same for
    // each copy and the rim stays even.
    for (const QPointF d : kRim) p.drawText(box.translated(d), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

Lettering letteringOf(const ui::Control& c) {
    const QColor colour = c.enabled() ? qtColour(c.fontColor()) : QColor(128, 128, 128);
    Lettering l{
        language::shown(c.caption()), qtFont(c.font), colour, c.effect, c.align, c.wordWrap};
    // The design sized each label for its Portuguese caption; a translation that is longer on
    // one line is drawn a little smaller until it fits, down to three quarters of the size.
    if (!l.wrap && !l.text.isEmpty() && l.text != toQt(c.caption())) {
        // Three quarters rounded up in whole pixels: 16 gives 12, and 13 gives 10 rather than 9.
        // The loop stops there even if the text is still too wide, so a very long translation can
        // overrun its label.
        const int smallest = (c.font.pixelSize * 3 + 3) / 4;
        while (l.font.pixelSize() > smallest &&
               QFontMetricsF(l.font).horizontalAdvance(l.text) > c.width())
            l.font.setPixelSize(l.font.pixelSize() - 1);
    }
    return l;
}

bool isArtLettering(ui::Effect e) {
    return e == ui::Effect::Outlined || e == ui::Effect::Gradient || e == ui::Effect::Gold;
}

QImage letteringPicture(const Lettering& l, QSize size, qreal dpr) {
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that drawing goes on in label units: a label of 200 by
    // 40 at ratio 1.5 has 300 by 60 pixels but is still drawn into a box of 200 by 40.
    img.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawLettering(p, QRectF(QPointF(0, 0), QSizeF(size)), l);
    // The painter must let go of the image before it is moved away.
    p.end();
    return art::keepable(std::move(img));
}

QString prebakedLetteringName(const Lettering& l, QSize size) {
    // The name has to change with whatever changes the picture, so a new field of Lettering that
    // affects drawing belongs in this description; otherwise two different letterings would share
    // one picture. The colour is written with its alpha as eight hex digits, opaque red being
    // ffff0000. The ratio is left out because it is passed separately when loading.
    const QString description = QString("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10x%11")
                                    .arg(l.text, l.font.family())
                                    .arg(l.font.pixelSize())
                                    .arg(l.font.bold())
                                    .arg(l.font.italic())
                                    .arg(l.colour.rgba(), 8, 16, QChar('0'))
                                    .arg(static_cast<int>(l.effect))
                                    .arg(static_cast<int>(l.align))
                                    .arg(l.wrap)
                                    .arg(size.width())
                                    .arg(size.height());
    return art::prebakedNameFor("lettering", description);
}

QImage prebakedLettering(const Lettering& l, QSize size, qreal dpr) {
    return art::loadPrebakedAt(prebakedLetteringName(l, size), dpr);
}

}  // namespace quiranda::widgets

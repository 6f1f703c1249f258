// SPDX-License-Identifier: GPL-3.0-or-later
// Text must stay readable: every colour the log writes in stands out from the log's face, and
// every caption on the table from what lies under its letters on each of the table's pictures,
// by at least the 4.5:1 contrast asked of body text (the WCAG measure of relative luminance).
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "ui/art/art.h"
#include "ui/lettering/lettering.h"
#include "view/table_view.h"

using namespace quiranda;

namespace {

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ui::Rgb c) {
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
           0.0722 * channel(c & 0xFF);
}

double contrast(ui::Rgb a, ui::Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ui::Rgb rgbOf(const QColor& c) {
    return ui::rgb(c.red(), c.green(), c.blue());
}

// The table pictures are tiles laid from the table's corner: the lowest contrast of `colour`
// against any pixel of any of them under the box (in the table's coordinates).
double worstOnTheTablePictures(ui::Rgb colour, const QRect& box) {
    double worst = 21;
    for (int n = 1; n <= art::kBackgrounds; ++n) {
        const QImage tile = art::background(n, 1);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb under = tile.pixel(x % tile.width(), y % tile.height());
                worst = std::min(
                    worst, contrast(colour, ui::rgb(qRed(under), qGreen(under), qBlue(under))));
            }
    }
    return worst;
}

// The face a control's letters lie on: the first opaque one of it and its parents.
const ui::Control* faceOf(const ui::Control& c) {
    const ui::Control* face = &c;
    while (face && face->transparent) face = face->parent();
    return face;
}

QRect boxOnTheTable(const ui::Control& c) {
    QRect box(c.left(), c.top(), c.width(), c.height());
    for (const ui::Control* p = c.parent(); p && p->parent(); p = p->parent())
        box.translate(p->left(), p->top());
    return box;
}

}  // namespace

TEST(Contrast, EveryColourOfTheLogReadsAgainstItsFace) {
    const ui::TableView view;
    for (const ui::Rgb colour : {ui::kLogBlue, ui::kLogRed, ui::kLogSilver, ui::kLogGreen})
        EXPECT_GE(contrast(colour, view.Memo1.color), 4.5) << std::hex << colour;
    // The measure itself: black on white is the largest contrast there is.
    EXPECT_NEAR(contrast(ui::rgb(0, 0, 0), ui::rgb(255, 255, 255)), 21.0, 1e-9);
}

TEST(Contrast, EveryCaptionOnAPlainFaceReadsAgainstIt) {
    // The face under a caption: its own when it is opaque, else its panel's when that is one
    // colour. Captions over the table's pictures are not measured here.
    const ui::TableView view;
    for (const ui::Control* c : view.controls()) {
        // Outlined letters carry their own contrast.
        if (c->kind() != ui::Kind::Label || c->effect == ui::Effect::Outlined) continue;
        const ui::Control* face = c->transparent ? c->parent() : c;
        if (!face || face->transparent || face->picture().kind != ui::Picture::Kind::None) continue;
        EXPECT_GE(contrast(c->fontColor(), face->color), 4.5)
            << c->name() << " on " << face->name();
    }
}

TEST(Contrast, EveryCaptionOnTheTablePicturesReadsOnEachOfThem) {
    ui::TableView view;
    int measured = 0;
    for (ui::Control* c : view.controls()) {
        if (c->kind() != ui::Kind::Label) continue;
        const ui::Control* face = faceOf(*c);
        if (!face || face->picture().kind != ui::Picture::Kind::Background) continue;
        SCOPED_TRACE(c->name());
        ++measured;
        // The truco level words are lit in turn.
        std::vector<ui::Rgb> colours = {c->fontColor()};
        if (c->fontColor() == ui::kLampDim) colours.push_back(ui::kLampLit);
        for (const ui::Rgb colour : colours) {
            c->setFontColor(colour);
            const widgets::Ink ink = widgets::inkOf(widgets::letteringOf(*c));
            for (const QColor& letters : ink.letters) {
                // Rimmed letters read against their rim, whatever the picture under it.
                if (ink.rim.isValid())
                    EXPECT_GE(contrast(rgbOf(letters), rgbOf(ink.rim)), 4.5) << std::hex << colour;
                else
                    EXPECT_GE(worstOnTheTablePictures(rgbOf(letters), boxOnTheTable(*c)), 4.5)
                        << std::hex << colour;
            }
        }
    }
    // The level words, the IP and "Local" labels, the product name, the victory.
    EXPECT_GE(measured, 12);
    // The measure finds what was seen: the dim level words of old, bare on the table, vanish on
    // the light wood.
    EXPECT_LT(worstOnTheTablePictures(ui::rgb(112, 112, 56), boxOnTheTable(view.TRUCOL)), 2.0);
}

TEST(Contrast, ARimStandsOutFromLettersOfAnyColour) {
    const ui::TableView view;
    for (const ui::Rgb colour :
         {ui::kLampDim, ui::kLampLit, ui::rgb(0, 0, 128), ui::rgb(255, 255, 255),
          ui::rgb(119, 119, 119), ui::rgb(0, 0, 0), view.TrucoButton.fontColor()}) {
        const QColor letters((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
        EXPECT_GE(contrast(colour, rgbOf(widgets::rimFor(letters))), 4.5) << std::hex << colour;
    }
}

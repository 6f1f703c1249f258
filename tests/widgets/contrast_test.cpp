// Text must stay readable: every colour the log writes in stands out from the log's face by at
// least the 4.5:1 contrast asked of body text (the WCAG measure of relative luminance).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/model/table_view.h"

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

// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and lettering drawn at build time must be the ones the game draws now: a stale or
// wrongly named resource would show another picture than the game's own at start-up.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/art/prebaked.h"
#include "ui/lettering/dot_display.h"
#include "ui/lettering/lettering.h"
#include "ui/lettering/startup_lettering.h"
#include "ui/widgets/pictures.h"
#include "view/controls.h"
#include "view/dialogs/splash_window.h"
#include "window_fixture.h"

using namespace quiranda;

TEST(Prebaked, EveryResourceIsThePictureTheArtDraws) {
    // Looking up one picture registers the resources.
    widgets::picture({ui::Picture::Kind::Splash, 0}, 1.0);
    for (const art::Prebaked& pic : art::prebakedPictures()) {
        for (int ratio : art::kPrebakedRatios) {
            const QString file = art::prebakedFile(pic.name, ratio);
            const QImage baked = art::loadPrebaked(pic.name, ratio);
            ASSERT_FALSE(baked.isNull()) << file.toStdString();
            EXPECT_EQ(baked.devicePixelRatio(), ratio);
            const QImage drawn = pic.draw(ratio);
            EXPECT_EQ(baked.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << file.toStdString();
        }
    }
}

TEST(Prebaked, PicturesReadTheSameAfterTheirPagesAreGivenBack) {
    widgets::usePrebakedResources();
    std::vector<QImage> before;
    for (const art::Prebaked& pic : art::prebakedPictures())
        for (int ratio : art::kPrebakedRatios)
            before.push_back(art::loadPrebaked(pic.name, ratio).copy());
    // One read in place and still held, as a shown picture is.
    const QImage shown = art::loadPrebaked("background-1", 1);
    const QImage shownCopy = shown.copy();
    art::releasePrebakedPages();
    EXPECT_EQ(shown, shownCopy);
    std::size_t i = 0;
    for (const art::Prebaked& pic : art::prebakedPictures())
        for (int ratio : art::kPrebakedRatios)
            EXPECT_EQ(art::loadPrebaked(pic.name, ratio), before[i++])
                << art::prebakedFile(pic.name, ratio).toStdString();
}

TEST(Prebaked, PicturesKeepTheirLogicalSizeAtEveryRatio) {
    // 1 and 2 come from the resources, 1.5 is drawn: all three must lay out the same.
    const struct {
        ui::Picture picture;
        QSize logical;
    } cases[] = {
        {{ui::Picture::Kind::Splash, 0}, {279, 282}},     {{ui::Picture::Kind::Photo, 3}, {80, 80}},
        {{ui::Picture::Kind::Background, 8}, {128, 128}}, {{ui::Picture::Kind::Icon, 0}, {64, 64}},
        {{ui::Picture::Kind::Tool, 8}, {24, 24}},
    };
    for (const auto& c : cases)
        for (qreal dpr : {1.0, 1.5, 2.0}) {
            const QPixmap pm = widgets::picture(c.picture, dpr);
            EXPECT_EQ(pm.deviceIndependentSize().toSize(), c.logical) << dpr;
            EXPECT_EQ(pm.devicePixelRatio(), dpr);
        }
    for (qreal dpr : {1.0, 1.5, 2.0})
        EXPECT_EQ(widgets::cardBack(5, dpr).deviceIndependentSize().toSize(), QSize(71, 96));
}

TEST(Prebaked, TheStartUpLetteringAndDisplaysAreDrawnAtBuildTimeAsTheyAreDrawnNow) {
    // A start's window: its labels register the lettering resources.
    quiranda::testing::WindowFixture shown;
    for (const art::Prebaked& pic : widgets::startupLettering())
        for (int ratio : art::kPrebakedRatios) {
            const QImage baked = art::loadPrebaked(pic.name, ratio);
            ASSERT_FALSE(baked.isNull()) << pic.name.toStdString();
            EXPECT_EQ(baked, pic.draw(ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << pic.name.toStdString();
        }
    // Every art lettering and score display a first start shows is among them, so a change to a
    // look or a text cannot leave its start-up picture behind unnoticed.
    const ui::SplashWindow splash;
    std::vector<const ui::Control*> labels(splash.controls().begin(), splash.controls().end());
    labels.insert(labels.end(), shown.view().controls().begin(), shown.view().controls().end());
    int found = 0;
    for (const ui::Control* c : labels) {
        if (!c->visible() || !widgets::isArtLettering(c->effect) || c->caption().empty()) continue;
        SCOPED_TRACE(c->name());
        EXPECT_FALSE(widgets::prebakedLettering(widgets::letteringOf(*c),
                                                QSize(c->width(), c->height()), 1.0)
                         .isNull());
        ++found;
    }
    EXPECT_EQ(found, 3);  // the version number, the product name, the greeting
    for (const ui::LcdView* lcd : {&shown.view().PMT, &shown.view().PST})
        EXPECT_FALSE(widgets::prebakedDotDisplay(widgets::dotDisplayOf(*lcd),
                                                 QSize(lcd->width(), lcd->height()), 1.0)
                         .isNull())
            << lcd->name();
}

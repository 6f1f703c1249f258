// The pictures drawn at build time must be the ones the art draws now: a stale or wrongly named
// resource would show another picture than the game's own at start-up.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/art/prebaked.h"
#include "ui/model/controls.h"
#include "ui/widgets/pictures.h"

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

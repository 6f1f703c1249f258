// SPDX-License-Identifier: GPL-3.0-or-later
// The scalable icons: what an SVG renderer makes of them is the picture the PNG icons show.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

#include "desktop/icon_svg.h"

namespace {

using quiranda::art::IconStyle;

QImage rendered(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    renderer.render(&p);
    return img;
}

TEST(IconSvg, ShowsWhatThePngIconShows) {
    constexpr int kSize = 128;
    const QImage svg = rendered(quiranda::desktop::appIconSvg(256, IconStyle::Full), kSize);
    const QImage png = quiranda::art::appIcon(kSize).convertToFormat(QImage::Format_ARGB32);
    // Edges may differ by the renderers' antialiasing; a lost clip, gradient or shape would
    // move far more than this.
    long long difference = 0;
    int differentPixels = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            difference += d;
            differentPixels += d > 64;
        }
    EXPECT_LT(difference / (kSize * kSize), 6);
    EXPECT_LT(differentPixels, kSize * kSize / 50);
}

TEST(IconSvg, TheSymbolicIconIsOneColourWithTheLetterCutOut) {
    const QImage img = rendered(quiranda::desktop::appIconSvg(16, IconStyle::Symbolic), 64);
    int covered = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 250) continue;
            ++covered;
            EXPECT_EQ(c & 0xFFFFFF, 0x2e3436u) << x << "," << y;
        }
    EXPECT_GT(covered, 64 * 64 / 5);
    // The middle of the face card is the letter's hole or its stroke, not all ink.
    int holes = 0;
    for (int y = 24; y < 40; ++y)
        for (int x = 28; x < 44; ++x) holes += qAlpha(img.pixel(x, y)) == 0;
    EXPECT_GT(holes, 10);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

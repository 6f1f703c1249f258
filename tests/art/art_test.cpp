// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures have the sizes and ratios art.h gives them, differ where they must, and tile.
#include <gtest/gtest.h>
#include <QGuiApplication>

#include <cmath>
#include <vector>

#include "ui/art/art.h"

namespace art = quiranda::art;

namespace {

// There is no 8 or 9: ten values in four suits make the 40 faces the tests below ask for.
constexpr int kValues[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

void expectSize(const QImage& img, int w, int h, qreal dpr) {
    ASSERT_FALSE(img.isNull());
    EXPECT_DOUBLE_EQ(img.devicePixelRatio(), dpr);
    EXPECT_EQ(img.width(), qRound(w * dpr));
    EXPECT_EQ(img.height(), qRound(h * dpr));
}

// Something was drawn: not all pixels are the same.
bool hasContent(const QImage& img) {
    // The corner pixel is the reference, so the image must not be empty. Only even rows and
    // columns are sampled: a mark lying wholly on odd ones would not count.
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != first) return true;
    return false;
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white;
// alpha plays no part.
int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

TEST(Art, SizesAndRatios) {
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        // Suits and lamps count from 0, while backs, photos and backgrounds count from 1.
        for (int suit = 0; suit < 4; ++suit)
            for (int v : kValues) expectSize(art::cardFace(v, suit, dpr), 71, 96, dpr);
        for (int d = 1; d <= art::kBackDesigns; ++d) expectSize(art::cardBack(d, dpr), 71, 96, dpr);
        for (int n = 1; n <= 4; ++n) expectSize(art::playerPhoto(n, dpr), 80, 80, dpr);
        for (int n = 1; n <= art::kBackgrounds; ++n)
            expectSize(art::background(n, dpr), art::kBackgroundTile, art::kBackgroundTile, dpr);
        for (int n = 0; n < 6; ++n) expectSize(art::lamp(n, dpr), 15, 15, dpr);
        expectSize(art::trophy(dpr), 65, 65, dpr);
        expectSize(art::cup(dpr), 33, 33, dpr);
        // The loop relies on the enumerators being contiguous from 0 with Exit last; one added
        // after Exit would go untested.
        for (int t = 0; t <= static_cast<int>(art::ToolPicture::Exit); ++t)
            expectSize(art::toolPicture(static_cast<art::ToolPicture>(t), dpr), 24, 24, dpr);
        expectSize(art::splash(dpr), 279, 282, dpr);
    }
    EXPECT_GE(art::kBackDesigns, 10);
    // An icon is asked for in real pixels, so its ratio must stay 1 whatever the size.
    for (int size : {16, 32, 48, 256}) {
        const QImage icon = art::appIcon(size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_DOUBLE_EQ(icon.devicePixelRatio(), 1.0);
        EXPECT_TRUE(hasContent(icon));
    }
}

TEST(Art, EveryPictureHasContent) {
    for (int n = 0; n < 6; ++n) EXPECT_TRUE(hasContent(art::lamp(n)));
    for (int t = 0; t <= static_cast<int>(art::ToolPicture::Exit); ++t)
        EXPECT_TRUE(hasContent(art::toolPicture(static_cast<art::ToolPicture>(t)))) << t;
    EXPECT_TRUE(hasContent(art::trophy()));
    EXPECT_TRUE(hasContent(art::cup()));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(hasContent(art::playerPhoto(n))) << n;
}

TEST(Art, FacesArePairwiseDifferent) {
    std::vector<QImage> faces;
    for (int suit = 0; suit < 4; ++suit)
        for (int v : kValues) faces.push_back(art::cardFace(v, suit));
    // Starting j after i compares each pair once and never a face with itself: 40 faces give 780
    // comparisons.
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_NE(faces[i], faces[j]) << i << " " << j;
}

TEST(Art, BacksArePairwiseDifferent) {
    std::vector<QImage> backs;
    for (int d = 1; d <= art::kBackDesigns; ++d) backs.push_back(art::cardBack(d));
    // The indices printed on failure count from 0, so "0 1" means designs 1 and 2.
    for (size_t i = 0; i < backs.size(); ++i)
        for (size_t j = i + 1; j < backs.size(); ++j)
            EXPECT_NE(backs[i], backs[j]) << i << " " << j;
}

TEST(Art, PhotosArePairwiseDifferent) {
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) EXPECT_NE(art::playerPhoto(a), art::playerPhoto(b));
}

// Opposite edges of a tile meet without a seam: each pixel of the last column is close to the
// pixel of the first column in the same row (and likewise for rows), on average and at worst.
TEST(Art, BackgroundsTileSeamlessly) {
    for (qreal dpr : {1.0, 2.0})
        for (int n = 1; n <= art::kBackgrounds; ++n) {
            const QImage t = art::background(n, dpr).convertToFormat(QImage::Format_RGB32);
            const int w = t.width(), h = t.height();
            double sumCols = 0, sumRows = 0, sumInner = 0;
            int worst = 0;
            for (int i = 0; i < h; ++i) {
                const int d = distance(t.pixel(w - 1, i), t.pixel(0, i));
                sumCols += d;
                // Two neighbouring columns in the middle give the tile's ordinary roughness, the
                // yardstick for the column wrap below.
                sumInner += distance(t.pixel(w / 2, i), t.pixel(w / 2 + 1, i));
                worst = std::max(worst, d);
            }
            for (int i = 0; i < w; ++i) {
                const int d = distance(t.pixel(i, h - 1), t.pixel(i, 0));
                sumRows += d;
                worst = std::max(worst, d);
            }
            // sumCols gathers one term per row, hence the division by h, and sumRows one per
            // column. The limit applies to the three channels together, about 13 each.
            EXPECT_LT(sumCols / h, 40) << "background " << n << " dpr " << dpr;
            EXPECT_LT(sumRows / w, 40) << "background " << n << " dpr " << dpr;
            // The wrap is no rougher than an ordinary neighbouring pair inside the tile.
            EXPECT_LT(sumCols / h, 3 * sumInner / h + 12) << "background " << n;
            // The averages can hide a single bad spot: one jump of 250 among 100 rows adds just
            // 2.5. This bound covers both directions.
            EXPECT_LT(worst, 200) << "background " << n;
        }
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used in painting, and it must outlive
    // the tests. Built first, it also takes Qt's own options out of argv before GoogleTest reads
    // the rest.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

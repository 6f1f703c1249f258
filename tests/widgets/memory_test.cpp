// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps between hands: a bounded set of card faces that still look as drawn,
// pictures without their painters, and a trim of freed memory that never wakes a table at rest.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "ui/art/art.h"
#include "ui/widgets/idle_trim.h"
#include "ui/widgets/pictures.h"
#include "view/table_view.h"

using namespace quiranda;

namespace {

void turnLoopFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST(Memory, ACardFaceLetGoIsDrawnAgainTheSame) {
    const QImage first = widgets::cardFace(1, 1, 1.0).toImage();
    // Every other face of the deck, more than are kept, pushes the first one out.
    for (int suit = 1; suit <= 4; ++suit)
        for (int value : {2, 3, 4, 5, 6, 7, 10, 11, 12}) widgets::cardFace(value, suit, 1.0);
    EXPECT_EQ(widgets::cardFace(1, 1, 1.0).toImage(), first);
    EXPECT_EQ(widgets::cardFace(1, 1, 1.0).toImage(),
              art::cardFace(1, 1, 1.0).convertToFormat(first.format()));
}

TEST(Memory, AKeptPictureHasThePaintedPixelsAndRatio) {
    QImage painted(20, 10, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(2.0);
    painted.fill(Qt::transparent);
    {
        QPainter p(&painted);
        p.fillRect(QRectF(1, 1, 5, 2), QColor(200, 10, 10, 128));
    }
    const QImage kept = art::keepable(painted);
    EXPECT_EQ(kept, painted);
    EXPECT_EQ(kept.devicePixelRatio(), 2.0);
    EXPECT_TRUE(art::keepable(QImage()).isNull());
}

TEST(Memory, OneTrimFollowsABurstOfChangesAndNoneFollowsRest) {
    ui::TableView view;
    widgets::IdleTrim trim(view, 20);
    turnLoopFor(80);
    EXPECT_EQ(trim.trims(), 0) << "a table at rest never wakes for a trim";

    for (int i = 0; i < 50; ++i) view.Sua1.setVisible(i % 2 == 0);
    QElapsedTimer clock;
    clock.start();
    while (trim.trims() == 0 && clock.elapsed() < 5000) turnLoopFor(5);
    EXPECT_EQ(trim.trims(), 1);
    turnLoopFor(80);
    EXPECT_EQ(trim.trims(), 1) << "the burst is over: nothing more to give back";
}

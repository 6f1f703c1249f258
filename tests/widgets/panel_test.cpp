// SPDX-License-Identifier: GPL-3.0-or-later
// A textured panel laid tile by tile must look as Qt's tiling lays it, whatever part of it is
// painted: a whole repaint, or a small exposed piece across the tiles' edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/widgets/panel_widget.h"
#include "ui/widgets/pictures.h"
#include "view/table_view.h"

using namespace quiranda;

TEST(Panel, ATextureLooksTheSameInEveryPaintedPiece) {
    ui::TableView view;
    ui::Control& felt = view.PAPEL;
    ASSERT_EQ(felt.picture().kind, ui::Picture::Kind::Background);
    widgets::PanelWidget panel(felt, nullptr);
    panel.resize(felt.width(), felt.height());
    const QRect whole(0, 0, felt.width(), felt.height());

    QImage expected(whole.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    {
        QPainter p(&expected);
        p.drawTiledPixmap(whole, widgets::picture(felt.picture(), 1.0));
        widgets::drawBevel(p, whole, felt.bevel);
    }
    const QSize tile = widgets::picture(felt.picture(), 1.0).deviceIndependentSize().toSize();
    const QRect pieces[] = {
        whole,
        {tile.width() - 3, tile.height() - 5, 9, 11},            // across a corner of four tiles
        {tile.width() + 1, 1, tile.width() * 2, tile.height()},  // starting inside a tile
        {whole.right(), whole.bottom() - 40, 1, 41},             // the last column's edge
    };
    for (const QRect& piece : pieces) {
        SCOPED_TRACE(testing::Message() << piece.x() << "," << piece.y() << " " << piece.width()
                                        << "x" << piece.height());
        QImage painted(whole.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::magenta);
        // The piece lands at the offset given, as it lies in the panel.
        panel.render(&painted, piece.topLeft(), QRegion(piece));
        const QRect inside = piece & whole;
        ASSERT_FALSE(inside.isEmpty());
        EXPECT_EQ(painted.copy(inside), expected.copy(inside));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/row_bands.h"

#include <algorithm>
#include <cmath>

namespace quiranda::widgets {

namespace {

// Qt slices a fill when it has 96 rows or more.
constexpr int kDeviceRowsPerBand = 64;

}  // namespace

void paintInBands(QPainter& p, const QRegion& area, qreal deviceRatio,
                  const std::function<void(const QRegion& band)>& paint) {
    // On a screen of a fractional ratio the bands' edges would fall between device rows, to be
    // filled twice or not at all: there the area is painted whole, unclipped.
    if (deviceRatio < 1 || deviceRatio != std::floor(deviceRatio)) {
        p.save();
        paint(area);
        p.restore();
        return;
    }
    const int rows = std::max(1, kDeviceRowsPerBand / static_cast<int>(deviceRatio));
    // One rectangle of the region at a time: a clip of several would slice again.
    for (const QRect& piece : area)
        for (int y = piece.top(); y <= piece.bottom(); y += rows) {
            const QRect band(piece.left(), y, piece.width(),
                             std::min(rows, piece.bottom() - y + 1));
            p.save();
            p.setClipRect(band);
            paint(QRegion(band));
            p.restore();
        }
}

}  // namespace quiranda::widgets

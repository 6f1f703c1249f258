// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting in bands of rows. Qt's raster engine cuts any fill that reaches 96 rows or more (a
// gradient, a tall line, a scaled picture, anything under a clip of many rectangles) into slices
// for its thread pool and waits for them: the table's first paint would start and wake threads
// for fills that take microseconds each. Under a clip of one rectangle fewer rows tall, the same
// pixels are filled on the window's thread.
#include <QPainter>
#include <QRegion>
#include <functional>

namespace quiranda::widgets {

// Calls `paint` once for every band of `area` (in the painter's device-independent coordinates;
// the painter has no transform or clip of its own yet), with the painter clipped to that band;
// the painter's state is restored after each. `deviceRatio` is the device pixels per unit, so that
// a band stays short on the device whatever the screen.
void paintInBands(QPainter& p, const QRegion& area, qreal deviceRatio,
                  const std::function<void(const QRegion& band)>& paint);

}  // namespace quiranda::widgets

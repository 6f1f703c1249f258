// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own widget style, with one change for the start-up: the menu bar's overflow
// button gets a chevron drawn in code instead of the style's picture files. Reading those files
// makes Qt look through every image format plugin on the system, for a button that never shows:
// the game's menu fits its window. The scroll bars of a zoomed window grow with it, and are
// drawn a band of rows at a time (see row_bands.h).
#include <QProxyStyle>

namespace quiranda::widgets {

class ApplicationStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace quiranda::widgets

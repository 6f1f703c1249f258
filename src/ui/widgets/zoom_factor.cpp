// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/zoom_factor.h"

#include <QVariant>

namespace quiranda::widgets {

namespace {
// Keeps the zoom as a dynamic property on the top-level widget, where zoomOf() looks it up for any
// widget inside, so setWindowZoom() must be given that top-level widget.
constexpr const char* kZoomProperty = "quirandaZoom";
}

QFont Zoom::font(QFont f) const {
    if (factor == 1) return f;
    // A font sized in points reports a pixel size of -1.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, at(f.pixelSize())));
    else
        f.setPointSizeF(f.pointSizeF() * factor);
    return f;
}

qreal zoomOf(const QWidget* w) {
    if (!w) return 1;
    const QVariant z = w->window()->property(kZoomProperty);
    return z.isValid() ? z.toReal() : 1;
}

void setWindowZoom(QWidget* window, qreal factor) {
    window->setProperty(kZoomProperty, factor);
}

}  // namespace quiranda::widgets

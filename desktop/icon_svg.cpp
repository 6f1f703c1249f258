// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/icon_svg.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace quiranda::desktop {

QByteArray appIconSvg(int size, art::IconStyle style) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle("QUIRANDA");
    svg.setDescription("The icon of QUIRANDA, Truco paulista");
    QPainter p(&svg);
    art::paintAppIcon(p, size, style);
    // The generator writes the document to the buffer when painting ends. Without this call p
    // would still be active at the return, and the bytes copied would be incomplete.
    p.end();
    return out.data();
}

}  // namespace quiranda::desktop

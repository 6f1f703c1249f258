// SPDX-License-Identifier: GPL-3.0-or-later
// art-gallery DIR: writes PNG contact sheets of every picture of the game into DIR.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

#include "ui/art/art.h"

namespace art = quiranda::art;

namespace {

// Makes each set of pictures with the art functions, arranges it in a grid with sheet() and writes
// it with save(), one PNG after another. A single success flag runs through all the writes in
// main(), so a failed file does not stop the later ones but still changes the exit code. In a
// sheet() call, zoom times the sheet's dpr gives the pixels per logical unit; where that equals
// the dpr the pictures were made at, as with 4.0 = 2.0 * 2.0 in faces-zoom.png, their pixels need
// no scaling.
constexpr int kValues[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

// A sheet of cells, each image drawn at its logical size times `zoom`, on a neutral table.
QImage sheet(const std::vector<QImage>& images, int columns, qreal zoom, qreal dpr,
             const QColor& ground = QColor(36, 96, 56), int gap = 10) {
    // Every cell gets the largest zoomed width and height, so mixed sizes share one grid. A
    // smaller image keeps its own size and sits at the top left of its cell.
    int cw = 0, ch = 0;
    for (const QImage& i : images) {
        cw = std::max(cw, qRound(i.deviceIndependentSize().width() * zoom));
        ch = std::max(ch, qRound(i.deviceIndependentSize().height() * zoom));
    }
    const int n = static_cast<int>(images.size());
    // Rounds up so that a part-filled last row is kept: 13 images in 9 columns give (13 + 8) / 9 =
    // 2 rows. columns must not be zero.
    const int rows = (n + columns - 1) / columns;
    QImage out(qRound((gap + columns * (cw + gap)) * dpr), qRound((gap + rows * (ch + gap)) * dpr),
               QImage::Format_ARGB32_Premultiplied);
    // The size above is in device pixels; once the ratio is set, the painter below works in
    // logical units.
    out.setDevicePixelRatio(dpr);
    out.fill(ground);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, zoom < 1.5);
    for (int k = 0; k < n; ++k) {
        const QSizeF s = images[k].deviceIndependentSize() * zoom;
        const QRectF r(gap + (k % columns) * (cw + gap), gap + (k / columns) * (ch + gap),
                       s.width(), s.height());
        p.drawImage(r, images[k]);
    }
    return out;
}

bool save(const QDir& dir, const QString& name, const QImage& img) {
    const QString path = dir.filePath(name);
    // QImage takes the file format from the suffix, so the name has to end in .png.
    if (!img.save(path)) {
        std::fprintf(stderr, "art-gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the argument check because Qt removes the options it recognises, such as
    // -platform, from argc and argv. The text drawn on the splash also needs the application
    // object.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: art-gallery DIR\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) return 1;
    // Updated with &=, which does not short-circuit, so save() runs even after an earlier failure.
    bool ok = true;

    for (qreal dpr : {1.0, 2.0}) {
        std::vector<QImage> faces;
        // Ten values per suit and ten columns put each suit on its own row.
        for (int suit = 0; suit < 4; ++suit)
            for (int v : kValues) faces.push_back(art::cardFace(v, suit, dpr));
        ok &= save(dir, QString("faces-dpr%1.png").arg(dpr), sheet(faces, 10, 1.0, dpr));
    }
    {
        std::vector<QImage> faces;
        for (int suit = 0; suit < 4; ++suit)
            for (int v : {1, 10, 11, 12}) faces.push_back(art::cardFace(v, suit, 4.0));
        ok &= save(dir, "faces-zoom.png", sheet(faces, 8, 2.0, 2.0));
    }
    {
        std::vector<QImage> faces;
        for (int v : {10, 11, 12}) faces.push_back(art::cardFace(v, 2, 3.0));
        faces.push_back(art::cardFace(11, 3, 3.0));
        ok &= save(dir, "faces-large.png", sheet(faces, 4, 3.0, 1.0));
    }
    std::vector<QImage> backs;
    for (int d = 1; d <= art::kBackDesigns; ++d) backs.push_back(art::cardBack(d, 2.0));
    ok &= save(dir, "backs.png", sheet(backs, 6, 1.0, 2.0));

    std::vector<QImage> photos;
    for (int n = 1; n <= 4; ++n) photos.push_back(art::playerPhoto(n, 2.0));
    for (int n = 1; n <= 4; ++n)
        ok &= save(dir, QString("photo-%1.png").arg(n), art::playerPhoto(n, 3.0));
    ok &= save(dir, "photos.png", sheet(photos, 4, 2.0, 1.0, QColor(60, 60, 60)));

    std::vector<QImage> tiled;
    for (int n = 1; n <= art::kBackgrounds; ++n) {
        const QImage tile = art::background(n, 1.0);
        // Repeating the tile three by three brings its edges together, which makes a visible seam
        // easy to spot.
        QImage big(tile.width() * 3, tile.height() * 3, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&big);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) p.drawImage(x * tile.width(), y * tile.height(), tile);
        p.end();
        ok &= save(dir, QString("background-%1.png").arg(n), big);
        tiled.push_back(big);
    }
    ok &= save(dir, "backgrounds.png", sheet(tiled, 4, 1.0, 1.0, QColor(30, 30, 30)));
    ok &= save(dir, "background-dpr2.png", art::background(1, 2.0));

    std::vector<QImage> lamps;
    for (int n = 0; n < 6; ++n) lamps.push_back(art::lamp(n, 4.0));
    ok &= save(dir, "lamps.png", sheet(lamps, 6, 4.0, 1.0, QColor(50, 50, 50)));
    ok &= save(dir, "lamps-actual.png", sheet(lamps, 6, 1.0, 1.0, QColor(36, 96, 56), 4));

    ok &= save(dir, "trophies.png",
               sheet({art::trophy(2.0), art::cup(2.0), art::trophy(1.0), art::cup(1.0)}, 4, 2.0,
                     1.0, QColor(36, 96, 56)));

    std::vector<QImage> tools;
    // Relies on the enumerators running without gaps from 0 to Exit; one placed after Exit would
    // not be drawn.
    for (int t = 0; t <= static_cast<int>(art::ToolPicture::Exit); ++t)
        tools.push_back(art::toolPicture(static_cast<art::ToolPicture>(t), 4.0));
    ok &= save(dir, "tools.png", sheet(tools, 9, 3.0, 1.0, QColor(236, 233, 226)));
    std::vector<QImage> tools1;
    for (int t = 0; t <= static_cast<int>(art::ToolPicture::Exit); ++t)
        tools1.push_back(art::toolPicture(static_cast<art::ToolPicture>(t), 1.0));
    ok &= save(dir, "tools-actual.png", sheet(tools1, 9, 1.0, 1.0, QColor(236, 233, 226), 6));

    {
        QImage s = art::splash(2.0);
        QPainter p(&s);
        p.setPen(QColor(0, 0, 0, 140));
        p.setFont(QFont("Liberation Sans", 9));
        p.drawText(QRectF(0, 282 - 45, 279, 20), Qt::AlignCenter, "4.2");
        p.drawRect(QRectF(20, 282 - 18, 239, 8));
        p.end();
        ok &= save(dir, "splash.png", s);
    }
    std::vector<QImage> icons;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icons.push_back(art::appIcon(size));
    ok &= save(dir, "icons.png", sheet(icons, 7, 1.0, 1.0, QColor(200, 200, 200)));
    return ok ? 0 : 1;
}

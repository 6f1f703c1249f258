// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/prebaked.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "ui/art/art.h"

namespace quiranda::art {

QImage iconAt(int size, qreal dpr) {
    QImage icon = appIcon(qRound(size * dpr));
    icon.setDevicePixelRatio(dpr);
    return icon;
}

const std::vector<Prebaked>& prebakedPictures() {
    static const std::vector<Prebaked> all = [] {
        std::vector<Prebaked> v;
        auto add = [&v](QString name, std::function<QImage(qreal)> draw) {
            v.push_back({std::move(name), std::move(draw)});
        };
        add("splash", [](qreal d) { return splash(d); });
        for (int size : {16, 32, 48, 64})
            add(QString("icon-%1").arg(size), [size](qreal d) { return iconAt(size, d); });
        // The settings choose which photos, table texture and card back a start shows.
        for (int n = 1; n <= 4; ++n)
            add(QString("photo-%1").arg(n), [n](qreal d) { return playerPhoto(n, d); });
        for (int n = 1; n <= kBackgrounds; ++n)
            add(QString("background-%1").arg(n), [n](qreal d) { return background(n, d); });
        for (int n = 1; n <= kBackDesigns; ++n)
            add(QString("back-%1").arg(n), [n](qreal d) { return cardBack(n, d); });
        for (int n = 0; n <= 5; ++n)
            add(QString("lamp-%1").arg(n), [n](qreal d) { return lamp(n, d); });
        for (int n = 0; n <= 8; ++n)
            add(QString("tool-%1").arg(n),
                [n](qreal d) { return toolPicture(static_cast<ToolPicture>(n), d); });
        add("trophy", [](qreal d) { return trophy(d); });
        add("cup", [](qreal d) { return cup(d); });
        return v;
    }();
    return all;
}

// One folder per ratio: the resource compiler lays out each folder's files together, so the
// pictures a usual screen shows do not lie among the packed ones for sharp screens, and the pages
// the system maps around each one read stay few.
QString prebakedFile(const QString& name, int ratio) {
    return QString("art/%2x/%1.argb").arg(name).arg(ratio);
}

namespace {

// A file: this tag, the width and the height in pixels (native 32-bit integers, as the pixels
// are), then the rows of premultiplied ARGB32 pixels without padding.
constexpr char kTag[8] = {'Q', 'A', 'R', 'G', 'B', '3', '2', 'P'};
constexpr qsizetype kHeader = sizeof kTag + 2 * sizeof(qint32);

}  // namespace

QByteArray encodePrebaked(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qint32 size[2] = {img.width(), img.height()};
    QByteArray out(kTag, sizeof kTag);
    out.append(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < img.height(); ++y)
        out.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4);
    return out;
}

QImage loadPrebaked(const QString& name, int ratio) {
    const QResource res(':' + prebakedFile(name, ratio));
    if (!res.isValid()) return {};
    const bool inPlace = res.compressionAlgorithm() == QResource::NoCompression;
    // Stored as it is, the file is read where it lies; packed, it is unpacked into memory that
    // the picture then keeps.
    auto* unpacked = inPlace ? nullptr : new QByteArray(res.uncompressedData());
    const char* bytes = inPlace ? reinterpret_cast<const char*>(res.data()) : unpacked->constData();
    const qsizetype length = inPlace ? res.size() : unpacked->size();
    auto drop = [](void* data) { delete static_cast<QByteArray*>(data); };
    qint32 size[2] = {0, 0};
    if (length >= kHeader && std::memcmp(bytes, kTag, sizeof kTag) == 0)
        std::memcpy(size, bytes + sizeof kTag, sizeof size);
    const auto [w, h] = size;
    if (w <= 0 || h <= 0 || length != kHeader + qsizetype(w) * h * 4) {
        drop(unpacked);
        return {};
    }
    const auto* pixels = reinterpret_cast<const uchar*>(bytes + kHeader);
    QImage img;
    if (!inPlace)
        img = QImage(const_cast<uchar*>(pixels), w, h, w * 4, QImage::Format_ARGB32_Premultiplied,
                     drop, unpacked);
    else if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        img = QImage(pixels, w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
    else  // pixels must lie on word boundaries to be read in place
        img = QImage(pixels, w, h, w * 4, QImage::Format_ARGB32_Premultiplied).copy();
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage loadPrebakedAt(const QString& name, qreal dpr) {
    for (int ratio : kPrebakedRatios)
        if (qFuzzyCompare(dpr, qreal(ratio))) return loadPrebaked(name, ratio);
    return {};
}

bool hasPrebakedAt(const QString& name, qreal dpr) {
    for (int ratio : kPrebakedRatios)
        if (qFuzzyCompare(dpr, qreal(ratio)))
            return QResource(':' + prebakedFile(name, ratio)).isValid();
    return false;
}

namespace {

using Span = std::pair<std::uintptr_t, std::uintptr_t>;  // [first, end) of bytes in the program

// Where the prebaked files lie, the files of one resource compiler run joined into one span.
std::vector<Span> prebakedSpans() {
    std::vector<Span> files;
    QDirIterator it(":/art", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QResource res(it.next());
        const auto first = reinterpret_cast<std::uintptr_t>(res.data());
        if (first && res.size() > 0) files.push_back({first, first + res.size()});
    }
    std::sort(files.begin(), files.end());
    // Files closer than this lie in the same resource data; two resource libraries lie apart.
    constexpr std::uintptr_t kGap = 64 * 1024;
    std::vector<Span> spans;
    for (const Span& f : files) {
        if (!spans.empty() && f.first <= spans.back().second + kGap)
            spans.back().second = std::max(spans.back().second, f.second);
        else
            spans.push_back(f);
    }
    return spans;
}

}  // namespace

void releasePrebakedPages() {
    static const std::vector<Span> spans = prebakedSpans();
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const auto& [first, end] : spans) {
        // Only whole pages: the ones at the edges may hold the program's other constants.
        const std::uintptr_t from = (first + page - 1) & ~(page - 1);
        const std::uintptr_t to = end & ~(page - 1);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

QString prebakedNameFor(const QString& kind, const QString& description) {
    const QByteArray digest =
        QCryptographicHash::hash(description.toUtf8(), QCryptographicHash::Md5);
    return kind + '-' + QString::fromLatin1(digest.toHex().left(16));
}

int bakeInto(const QString& path, const std::vector<Prebaked>& pictures) {
    const QDir dir(path);
    for (int ratio : kPrebakedRatios)
        if (!dir.mkpath(QString("art/%1x").arg(ratio))) return 1;
    QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Prebaked& pic : pictures) {
        for (int ratio : kPrebakedRatios) {
            const QString file = prebakedFile(pic.name, ratio);
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(encodePrebaked(pic.draw(ratio))) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(file)));
                return 1;
            }
            // The pictures of a usual screen are stored as they are, to be shown from where
            // they lie in the program; the larger ones for sharp screens stay packed.
            qrc += ratio == 1
                       ? QString("  <file compression-algorithm=\"none\">%1</file>\n").arg(file)
                       : QString("  <file>%1</file>\n").arg(file);
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    // Rewritten only when the list changes, so the resource compiler does not run for nothing.
    QFile out(dir.filePath("prebaked.qrc"));
    if (out.open(QIODevice::ReadOnly) && out.readAll() == qrc.toUtf8()) return 0;
    out.close();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    out.write(qrc.toUtf8());
    return 0;
}

}  // namespace quiranda::art

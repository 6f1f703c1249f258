// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/pictures.h"

#include <QtCore/qresource.h>
#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <tuple>

#include "ui/art/art.h"
#include "ui/art/prebaked.h"

// The resources live in static libraries, so they are registered by hand (and only once).
static bool registerPrebaked() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands before the
    // namespace opens.
    Q_INIT_RESOURCE(prebaked_art);
    Q_INIT_RESOURCE(prebaked_lettering);
    return true;
}

namespace quiranda::widgets {

void usePrebakedResources() {
    // The static's initialiser runs on the first call only, so any number of widgets may ask.
    static const bool registered = registerPrebaked();
    (void)registered;
}

namespace {

using Key = std::tuple<int, int, int, int>;  // what, a, b, dpr in hundredths

// Reads each pixel as 32 bits, so the caller must check the format first.
bool everyPixelOpaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

std::map<Key, QPixmap>& store() {
    static std::map<Key, QPixmap> pictures;
    return pictures;
}

// The card faces drawn most recently, newest first. A hand shows seven faces at most; keeping
// all forty for ever costs a megabyte (four at twice the pixels) to save a few milliseconds of
// drawing per hand.
constexpr std::size_t kFacesKept = 16;
// The first number of a key keeps the sorts apart: the picture's kind, 100 for faces, 101 for
// backs. The values of ui::Picture::Kind must stay clear of both.
constexpr int kFaceKind = 100;
std::deque<Key>& recentFaces() {
    static std::deque<Key> faces;
    return faces;
}

// Moves the face to the front and drops the one unused longest from the list and the store
// together: a seventeenth face pushes out the last of sixteen.
void noteFaceUse(const Key& key) {
    auto& recent = recentFaces();
    auto it = std::find(recent.begin(), recent.end(), key);
    // On an empty list begin() equals end(), which must not pass for "already in front".
    if (it == recent.begin() && it != recent.end()) return;
    if (it != recent.end()) recent.erase(it);
    recent.push_front(key);
    while (recent.size() > kFacesKept) {
        store().erase(recent.back());
        recent.pop_back();
    }
}

// Looks the key up and draws only on a miss. A null result is stored too, so it is not tried again
// until its entry is dropped. Pixmaps share their pixels, so one already handed out outlives its
// entry here.
QPixmap cached(Key key, const std::function<QImage()>& draw) {
    if (std::get<0>(key) == kFaceKind) noteFaceUse(key);
    auto it = store().find(key);
    if (it != store().end()) return it->second;
    QImage img = draw();
    // An opaque picture (the table textures, the photos) is copied rather than blended, and a
    // panel under it need not paint its own face first.
    if (img.format() == QImage::Format_ARGB32_Premultiplied && everyPixelOpaque(img)) {
        const qreal dpr = img.devicePixelRatio();
        img = std::move(img).convertToFormat(QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
    }
    QPixmap pm = QPixmap::fromImage(std::move(img));
    store().emplace(key, pm);
    return pm;
}

// The build's prebaked file when there is one for this ratio, else the picture drawn now.
QImage prebakedOr(const QString& name, qreal dpr, const std::function<QImage()>& draw) {
    // Resources of a static library are found only once registered, so this comes before the load.
    usePrebakedResources();
    QImage img = art::loadPrebakedAt(name, dpr);
    return img.isNull() ? art::keepable(draw()) : img;
}

// Whole numbers make exact keys: a ratio of 1.25 becomes 125.
int hundredths(qreal dpr) {
    return qRound(dpr * 100);
}

bool isDeckValue(int v) {
    return (v >= 1 && v <= 7) || (v >= 10 && v <= 12);
}

// A value outside the deck (the component accepts 0..13) shows a plain white card.
QImage blankFace(qreal dpr) {
    QImage img(qRound(art::kCardWidth * dpr), qRound(art::kCardHeight * dpr),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels; clearing it also leaves the corners outside the rounded
    // card transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(252, 250, 244));
    // Set in by half a unit, the outline, 1 wide, lies wholly inside the image instead of being
    // cut at its edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, art::kCardWidth - 1, art::kCardHeight - 1), 4, 4);
    return img;
}

}  // namespace

QPixmap picture(const ui::Picture& pic, qreal dpr) {
    using K = ui::Picture::Kind;
    // The key holds the index as asked for, before any clamping: lamps 5 and 9 look the same but
    // are two entries.
    const Key key{static_cast<int>(pic.kind), pic.index, 0, hundredths(dpr)};
    return cached(key, [&]() -> QImage {
        auto named = [&](const QString& name, auto draw) { return prebakedOr(name, dpr, draw); };
        switch (pic.kind) {
            case K::None:
                return {};
            case K::Lamp: {
                // An index out of range shows the nearest picture: -1 gives lamp 0, 9 gives lamp
                // 5.
                const int n = std::clamp(pic.index, 0, 5);
                return named(QString("lamp-%1").arg(n), [&] { return art::lamp(n, dpr); });
            }
            case K::Photo: {
                const int n = std::clamp(pic.index, 1, 4);
                return named(QString("photo-%1").arg(n), [&] { return art::playerPhoto(n, dpr); });
            }
            case K::Background: {
                const int n = std::clamp(pic.index, 1, art::kBackgrounds);
                return named(QString("background-%1").arg(n),
                             [&] { return art::background(n, dpr); });
            }
            case K::Trophy:
                return named("trophy", [&] { return art::trophy(dpr); });
            case K::Cup:
                return named("cup", [&] { return art::cup(dpr); });
            case K::Tool: {
                const int n = std::clamp(pic.index, 0, 8);
                return named(QString("tool-%1").arg(n), [&] {
                    return art::toolPicture(static_cast<art::ToolPicture>(n), dpr);
                });
            }
            case K::Splash:
                return named("splash", [&] { return art::splash(dpr); });
            case K::Icon:
                return named("icon-64", [&] { return art::iconAt(64, dpr); });
        }
        return {};
    });
}

// Faces have no prebaked file and are drawn on a miss. Values outside 1..7 and 10..12 get the
// blank card.
QPixmap cardFace(int value, int suit, qreal dpr) {
    return cached({kFaceKind, value, suit, hundredths(dpr)}, [&] {
        return art::keepable(isDeckValue(value) ? art::cardFace(value, suit, dpr) : blankFace(dpr));
    });
}

// Drops the picture at every ratio, so the next request loads or draws it anew. The index must be
// the one that picture() was given, not the clamped one.
void forgetPicture(const ui::Picture& pic) {
    const int kind = static_cast<int>(pic.kind);
    std::erase_if(store(), [&](const auto& entry) {
        return std::get<0>(entry.first) == kind && std::get<1>(entry.first) == pic.index;
    });
}

// Both containers are cut by the same rule; a face left in the list without its picture would
// still take one of the sixteen places.
void keepPicturesFor(qreal dpr) {
    const int kept = hundredths(dpr);
    std::erase_if(store(), [&](const auto& entry) { return std::get<3>(entry.first) != kept; });
    std::erase_if(recentFaces(), [&](const Key& key) { return std::get<3>(key) != kept; });
}

QPixmap cardBack(int design, qreal dpr) {
    return cached({101, design, 0, hundredths(dpr)}, [&] {
        const int n = std::clamp(design, 1, art::kBackDesigns);
        return prebakedOr(QString("back-%1").arg(n), dpr, [&] { return art::cardBack(n, dpr); });
    });
}

// These pictures bypass the store, so each call loads or draws all four sizes again, at ratio 1.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(
            prebakedOr(QString("icon-%1").arg(size), 1, [size] { return art::iconAt(size, 1); })));
    return icon;
}

}  // namespace quiranda::widgets

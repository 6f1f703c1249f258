#include "ui/widgets/pictures.h"

#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "ui/art/art.h"

namespace quiranda::widgets {

namespace {

using Key = std::tuple<int, int, int, int>;  // what, a, b, dpr in hundredths

QPixmap cached(Key key, const std::function<QImage()>& draw) {
    static std::map<Key, QPixmap> store;
    auto it = store.find(key);
    if (it != store.end()) return it->second;
    QPixmap pm = QPixmap::fromImage(draw());
    store.emplace(key, pm);
    return pm;
}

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
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(252, 250, 244));
    p.drawRoundedRect(QRectF(0.5, 0.5, art::kCardWidth - 1, art::kCardHeight - 1), 4, 4);
    return img;
}

}  // namespace

QPixmap picture(const ui::Picture& pic, qreal dpr) {
    using K = ui::Picture::Kind;
    const Key key{static_cast<int>(pic.kind), pic.index, 0, hundredths(dpr)};
    return cached(key, [&]() -> QImage {
        switch (pic.kind) {
            case K::None:
                return {};
            case K::Lamp:
                return art::lamp(std::clamp(pic.index, 0, 5), dpr);
            case K::Photo:
                return art::playerPhoto(std::clamp(pic.index, 1, 4), dpr);
            case K::Background:
                return art::background(std::clamp(pic.index, 1, art::kBackgrounds), dpr);
            case K::Trophy:
                return art::trophy(dpr);
            case K::Cup:
                return art::cup(dpr);
            case K::Tool:
                return art::toolPicture(static_cast<art::ToolPicture>(std::clamp(pic.index, 0, 8)),
                                        dpr);
            case K::Splash:
                return art::splash(dpr);
            case K::Icon: {
                QImage icon = art::appIcon(qRound(64 * dpr));
                icon.setDevicePixelRatio(dpr);
                return icon;
            }
        }
        return {};
    });
}

QPixmap cardFace(int value, int suit, qreal dpr) {
    return cached({100, value, suit, hundredths(dpr)}, [&] {
        return isDeckValue(value) ? art::cardFace(value, suit, dpr) : blankFace(dpr);
    });
}

QPixmap cardBack(int design, qreal dpr) {
    return cached({101, design, 0, hundredths(dpr)},
                  [&] { return art::cardBack(std::clamp(design, 1, art::kBackDesigns), dpr); });
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(art::appIcon(size)));
    return icon;
}

}  // namespace quiranda::widgets

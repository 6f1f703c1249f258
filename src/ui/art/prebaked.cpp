#include "ui/art/prebaked.h"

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

QString prebakedFile(const QString& name, int ratio) {
    return QString("art/%1@%2x.png").arg(name).arg(ratio);
}

}  // namespace quiranda::art

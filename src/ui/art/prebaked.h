#pragma once
// The pictures a start-up can show, drawn once at build time into PNG resources at the common
// device pixel ratios, so the window does not spend its first frame painting them. The drawing
// functions stay the source: the build regenerates the files from them, and any other ratio is
// drawn at run time.
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace quiranda::art {

struct Prebaked {
    QString name;                           // "splash", "back-3", "icon-48", ...
    std::function<QImage(qreal dpr)> draw;  // the same picture the game would draw
};

// Every prebaked picture, each made at every ratio of kPrebakedRatios.
const std::vector<Prebaked>& prebakedPictures();
inline constexpr int kPrebakedRatios[] = {1, 2};

// The file of `name` at `ratio`, relative to the resource root (":/").
QString prebakedFile(const QString& name, int ratio);

// The application icon, size x size at ratio dpr (the window icon and the about box use it).
QImage iconAt(int size, qreal dpr);

}  // namespace quiranda::art

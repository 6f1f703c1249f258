// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures a start-up can show, drawn once at build time into resources at the common device
// pixel ratios, so the window does not spend its first frame painting them. They are kept as
// premultiplied pixels rather than PNG: decoding a dozen PNGs cost more than the table's paint. The
// drawing functions stay the source: the build regenerates the files from them, and any other ratio
// is drawn at run time.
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

// The file's bytes for a picture, and the picture back from the resource (null when the
// resource is not there or is not one of these files), with its device pixel ratio set.
QByteArray encodePrebaked(const QImage& image);
QImage loadPrebaked(const QString& name, int ratio);
// The picture for device pixel ratio `dpr`: null when that is not a prebaked ratio or there is
// no such resource.
QImage loadPrebakedAt(const QString& name, qreal dpr);
// Whether loadPrebakedAt would find a resource, without reading it.
bool hasPrebakedAt(const QString& name, qreal dpr);

// Lets the system take back the memory pages of every prebaked picture the program has read.
// Those stored as they are lie in the program's file, so the pages are clean copies of it: a
// picture still shown is read back from the file when it is next painted, and the rest (the
// splash once it is gone, the textures and backs the settings did not choose, which the system
// maps beside the ones read) no longer count against the window.
void releasePrebakedPages();

// The name of a picture known by what it shows rather than by a number: `kind` and a digest of
// `description`, which must name everything the drawing depends on.
QString prebakedNameFor(const QString& kind, const QString& description);

// Draws every picture of the list at every ratio into files in directory `path`, and the list of
// them for the resource compiler into path/prebaked.qrc (rewritten only when the list changes).
// Returns the exit status of a build tool.
int bakeInto(const QString& path, const std::vector<Prebaked>& pictures);

// The application icon, size x size at ratio dpr (the window icon and the about box use it).
QImage iconAt(int size, qreal dpr);

}  // namespace quiranda::art

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QUIRANDA's pictures, all drawn in code with QPainter (no image files read).
//
// Every function returns a QImage whose devicePixelRatio is the given dpr and whose logical size
// (pixel size / dpr) is the size given beside it here, so it stays crisp on high-density screens.
// A QGuiApplication must exist (the lettering needs the font database).
#include <QImage>
#include <QPainter>

namespace quiranda::art {

// Suits use the card component's numbering: 0 Paus (batons/clubs), 1 Ouros (coins),
// 2 Copas (cups), 3 Espadas (swords). Values are 1..7, 10 (Sota), 11 (Caballo), 12 (Rey).
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
QImage cardFace(int value, int suit, qreal dpr = 1.0);  // 71 x 96 logical

inline constexpr int kBackDesigns = 12;
QImage cardBack(int design, qreal dpr = 1.0);  // design 1..kBackDesigns, 71 x 96

QImage playerPhoto(int n, qreal dpr = 1.0);  // n 1..4, 80 x 80

// Seamlessly tiling table textures, kBackgroundTile x kBackgroundTile logical.
inline constexpr int kBackgrounds = 8;
inline constexpr int kBackgroundTile = 128;
QImage background(int n, qreal dpr = 1.0);  // n 1..kBackgrounds

// 15 x 15: 0 green unlit, 1 green lit, 2 yellow unlit, 3 yellow lit, 4 red unlit, 5 red lit.
QImage lamp(int n, qreal dpr = 1.0);

QImage trophy(qreal dpr = 1.0);  // 65 x 65
QImage cup(qreal dpr = 1.0);     // 33 x 33

enum class ToolPicture { NewGame, Truco, Hide, Run, Listen, Connect, Disconnect, Options, Exit };
QImage toolPicture(ToolPicture p, qreal dpr = 1.0);  // 24 x 24

// 279 x 282; the bottom 45 px are left calm for the version text, credit line and progress bar.
QImage splash(qreal dpr = 1.0);

QImage appIcon(int size);  // size x size pixels, dpr 1

// The icon on any paint device, size x size units from the painter's origin: the full picture,
// or the one-colour symbolic form (drawn for 16 units) that desktops tint to their theme. The
// PNG icons, the scalable one and the window's own are all this drawing.
enum class IconStyle { Full, Symbolic };
void paintAppIcon(QPainter& p, int size, IconStyle style);

// A picture fit to be kept: an image that was painted on keeps its painter's machinery (the
// rasterizer's and the stroker's buffers, often larger than the picture) for as long as it
// lives; a copy of its pixels does not.
QImage keepable(QImage painted);

}  // namespace quiranda::art

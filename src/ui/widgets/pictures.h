// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the model names, drawn once per device pixel ratio and kept.
#include <QPixmap>

#include "view/controls.h"

namespace quiranda::widgets {

QPixmap picture(const ui::Picture& p, qreal dpr);
// Lets go of a picture that will not be shown again (the splash, once the table is up); it is
// drawn anew should it be wanted after all.
void forgetPicture(const ui::Picture& p);
// Lets go of every picture drawn for another ratio than `dpr`: after a zoom, the pictures of the
// one before would only take memory.
void keepPicturesFor(qreal dpr);
// Registers the pictures and lettering drawn at build time; the first look-up of a picture does
// it too.
void usePrebakedResources();
QPixmap cardFace(int value, int suit, qreal dpr);
QPixmap cardBack(int design, qreal dpr);
QIcon applicationIcon();

}  // namespace quiranda::widgets

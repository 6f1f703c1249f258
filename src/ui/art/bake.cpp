// SPDX-License-Identifier: GPL-3.0-or-later
// art-bake DIR: draws every prebaked picture at every ratio into DIR as pixel files, and writes
// DIR/prebaked.qrc listing them for the resource compiler.
#include <QGuiApplication>
#include <cstdio>

#include "ui/art/prebaked.h"

namespace art = quiranda::art;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: art-bake DIR\n");
        return 2;
    }
    return art::bakeInto(QString::fromLocal8Bit(argv[1]), art::prebakedPictures());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// lettering-bake DIR: draws the art lettering a start shows at every prebaked ratio into DIR as
// pixel files, and writes DIR/prebaked.qrc listing them for the resource compiler.
#include <QGuiApplication>
#include <cstdio>

#include "ui/lettering/fonts.h"
#include "ui/lettering/startup_lettering.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lettering-bake DIR\n");
        return 2;
    }
    quiranda::widgets::installFontSubstitutes();
    return quiranda::art::bakeInto(QString::fromLocal8Bit(argv[1]),
                                   quiranda::widgets::startupLettering());
}

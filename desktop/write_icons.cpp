// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon for the desktop's icon theme, all from the one drawing:
//   DIR/SIZE/quiranda.png for each SIZE, DIR/scalable/quiranda.svg and
//   DIR/symbolic/quiranda-symbolic.svg.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "desktop/icon_svg.h"
#include "ui/art/art.h"

namespace {

// True only if the file opened, took at least one byte and flushed. The flush brings out a write
// error that QFile's buffer could otherwise hold back until the file closes, when nothing checks
// it.
bool writeSvg(const QString& name, int size, quiranda::art::IconStyle style) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) &&
           file.write(quiranda::desktop::appIconSvg(size, style)) > 0 && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: quiranda-icons DIR SIZE...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString folder = dir + '/' + QString::number(size);
        // toInt gives 0 for text that is no number, so "abc" and "-5" both stop here before a
        // folder is made. Icons of earlier sizes stay on disk.
        if (size <= 0 || !QDir().mkpath(folder) ||
            !quiranda::art::appIcon(size).save(folder + "/quiranda.png", "PNG")) {
            std::fprintf(stderr, "cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    using quiranda::art::IconStyle;
    // mkpath also succeeds on a folder that exists, so a second run overwrites the icons in place.
    if (!QDir().mkpath(dir + "/scalable") || !QDir().mkpath(dir + "/symbolic") ||
        !writeSvg(dir + "/scalable/quiranda.svg", 256, IconStyle::Full) ||
        !writeSvg(dir + "/symbolic/quiranda-symbolic.svg", 16, IconStyle::Symbolic)) {
        std::fprintf(stderr, "cannot write the scalable icons\n");
        return 1;
    }
    return 0;
}

// Writes the application icon as PNG files for the desktop's icon theme: DIR/SIZE/quiranda.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/art/art.h"

// Renders one icon per size argument, in order, and stops at the first failure with exit status 1,
// leaving icons already written in place.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quiranda-icons DIR SIZE...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        // Text that is not a number becomes 0, which the check below rejects before any folder is
        // made.
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString folder = dir + '/' + QString::number(size);
        // save() does not create folders, so mkpath must come first.
        if (size <= 0 || !QDir().mkpath(folder) ||
            !quiranda::art::appIcon(size).save(folder + "/quiranda.png", "PNG")) {
            std::fprintf(stderr, "cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}

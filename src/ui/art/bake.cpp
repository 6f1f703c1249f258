// art-bake DIR: draws every prebaked picture at every ratio into DIR as pixel files, and writes
// DIR/prebaked.qrc listing them for the resource compiler.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "ui/art/prebaked.h"

namespace art = quiranda::art;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: art-bake DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath("art")) return 1;
    QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const art::Prebaked& pic : art::prebakedPictures()) {
        for (int ratio : art::kPrebakedRatios) {
            const QString file = art::prebakedFile(pic.name, ratio);
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(art::encodePrebaked(pic.draw(ratio))) < 0) {
                std::fprintf(stderr, "art-bake: cannot write %s\n", qPrintable(file));
                return 1;
            }
            qrc += QString("  <file>%1</file>\n").arg(file);
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    // Rewritten only when the list changes, so the resource compiler does not run for nothing.
    QFile out(dir.filePath("prebaked.qrc"));
    if (out.open(QIODevice::ReadOnly) && out.readAll() == qrc.toUtf8()) return 0;
    out.close();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    out.write(qrc.toUtf8());
    return 0;
}

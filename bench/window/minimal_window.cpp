// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest useful Qt Widgets window, a main window with 20 labels, for comparing the table
// window's start-up time, memory and CPU with what Qt itself costs. --empty leaves the labels out
// (what a window without text costs: no font is loaded). Same flag as the game:
// --bench-first-frame.
#include <sys/resource.h>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include "ui/widgets/first_frame_report.h"

#include <chrono>
#include <cstdio>
#include <cstring>

using quiranda::widgets::FirstFrame;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("minimal");
    window.setFixedSize(638, 414);
    FirstFrame firstFrame;
    bool labels = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bench-first-frame") == 0)
            window.installEventFilter(&firstFrame);
        else if (std::strcmp(argv[i], "--empty") == 0)
            labels = false;
    }
    auto* centre = new QWidget;
    auto* grid = new QGridLayout(centre);
    for (int i = 0; labels && i < 20; ++i)
        grid->addWidget(new QLabel(QString("Label %1").arg(i + 1)), i / 4, i % 4);
    window.setCentralWidget(centre);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/splash_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace quiranda::widgets {

SplashScreen::SplashScreen(ui::SplashWindow& splash)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), splash_(splash) {
    setObjectName(QString::fromStdString(splash.name()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 128, 64));
    setPalette(pal);
    renderer_ = std::make_unique<FormRenderer>(splash, this, nullptr, nullptr);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::showNow() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    // A splash screen's show runs the event loop once, which paints it when the display has
    // mapped it already; else it is painted here.
    if (!painted_) repaint();
}

void SplashScreen::paintEvent(QPaintEvent*) {
    painted_ = true;
}

void SplashScreen::advance(int by) {
    // Each repaint waits for the display server; a bar already full has nothing new to show.
    const int before = splash_.Bar1.position();
    splash_.advance(by);
    if (splash_.Bar1.position() == before) return;
    // Only the bar moved: the picture and the lettering under it need not be drawn again.
    if (QWidget* bar = renderer_->widget(splash_.Bar1))
        bar->repaint();
    else
        repaint();
}

}  // namespace quiranda::widgets

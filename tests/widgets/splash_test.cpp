// SPDX-License-Identifier: GPL-3.0-or-later
// The splash is on screen, painted, when showNow returns, and painted once: the show's own pass of
// the event loop may paint it already, and a second paint before the table would be wasted.
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

#include "ui/widgets/splash_screen.h"
#include "view/dialogs/splash_window.h"

using namespace quiranda;

namespace {

struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

TEST(Splash, IsPaintedOnceWhenShown) {
    ui::SplashWindow model;
    widgets::SplashScreen splash(model);
    PaintCount picture;
    QWidget* image = splash.findChild<QWidget*>("Image1");
    ASSERT_NE(image, nullptr);
    image->installEventFilter(&picture);
    splash.showNow();
    EXPECT_EQ(picture.paints, 1);
    splash.advance(10);  // only the bar is drawn again
    EXPECT_EQ(picture.paints, 1);
}

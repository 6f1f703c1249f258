// SPDX-License-Identifier: GPL-3.0-or-later
// The idle lights cost nothing while nobody can see the window: their timers are held then, and
// every timer of the game keeps its time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

#include "table/qt_services.h"
#include "ui/widgets/window_sight.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Turns the event loop until `done` or 5 s: long enough for a loaded machine.
void turnLoopUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void turnLoopFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct TwoTimers : ui::Form {
    TwoTimers() : ui::Form("T", "", 10, 10), game(*this, "Game", 1), lights(*this, "Lights", 1) {
        lights.decorative = true;
        game.onTimer = [this] { ++gameTicks; };
        lights.onTimer = [this] { ++lightTicks; };
        game.setEnabled(true);
        lights.setEnabled(true);
    }
    ui::TimerCtl game, lights;
    int gameTicks = 0, lightTicks = 0;
};

}  // namespace

TEST(WindowSight, AHeldDriverStopsOnlyTheDecorativeTimers) {
    TwoTimers form;
    TimerDriver timers(form);
    timers.holdDecorative(true);
    turnLoopUntil([&] { return form.gameTicks >= 5; });
    EXPECT_GE(form.gameTicks, 5) << "a timer of the game keeps its time";
    EXPECT_EQ(form.lightTicks, 0);

    // Switched off and on while held: it still waits for the window to be seen.
    form.lights.setEnabled(false);
    form.lights.setEnabled(true);
    turnLoopFor(20);
    EXPECT_EQ(form.lightTicks, 0);

    timers.holdDecorative(false);
    turnLoopUntil([&] { return form.lightTicks >= 2; });
    EXPECT_GE(form.lightTicks, 2);

    // A timer its owner switched off during the hold stays off once the hold ends.
    timers.holdDecorative(true);
    form.lights.setEnabled(false);
    timers.holdDecorative(false);
    const int before = form.lightTicks;
    turnLoopFor(20);
    EXPECT_EQ(form.lightTicks, before);
}

TEST(WindowSight, EachWayOfGoingOutOfSightHoldsTheLightsUntilSeenAgain) {
    struct Case {
        const char* name;
        std::function<void(QWidget&, widgets::WindowSight&)> hide, showAgain;
    };
    const Case cases[] = {
        {"hidden", [](QWidget& w, auto&) { w.hide(); }, [](QWidget& w, auto&) { w.show(); }},
        {"minimised", [](QWidget& w, auto&) { w.showMinimized(); },
         [](QWidget& w, auto&) { w.showNormal(); }},
        {"covered", [](QWidget&, widgets::WindowSight& s) { s.setObscured(true); },
         [](QWidget&, widgets::WindowSight& s) { s.setObscured(false); }},
    };
    WindowFixture f;
    f.window.activateWindow();
    widgets::WindowSight sight(&f.window);
    widgets::holdAnimationsUnseen(f.t.timers, sight);
    turnLoopUntil([&] { return sight.seen() && !f.t.timers.holdsDecorative(); });
    ASSERT_TRUE(sight.seen());
    ASSERT_FALSE(f.t.timers.holdsDecorative()) << "a window seen and focused runs its lights";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide(f.window, sight);
        turnLoopUntil([&] { return !sight.seen(); });
        EXPECT_FALSE(sight.seen());
        EXPECT_TRUE(f.t.timers.holdsDecorative());
        c.showAgain(f.window, sight);
        f.window.activateWindow();
        turnLoopUntil([&] { return sight.seen() && !f.t.timers.holdsDecorative(); });
        EXPECT_TRUE(sight.seen());
        EXPECT_FALSE(f.t.timers.holdsDecorative());
    }
}

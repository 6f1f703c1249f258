// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Production services on QtCore: waits, the timers of the view model, and the shuffle's seeds.
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "table/services.h"
#include "view/controls.h"

namespace quiranda {

class QtWaits : public WaitService {
  public:
    // Painting belongs to whoever shows the window; headless players leave it empty.
    std::function<void()> paint;
    // Tests and simulations set this: pauses then take no time.
    bool instant = false;
    long long sleptMs = 0;  // total asked for, also when instant
    int pauses = 0;         // how many pauses were asked for, also when instant
    // When set, an instant pause runs this in its place: a test looks at the table, and runs the
    // event loop, in the middle of a pause (logical time: the pause lasts as long as this does).
    std::function<void(int ms)> duringPause;

    void sleep(int ms) override;
    void processEvents() override;
    void waitForEvents() override;
    void paintNow() override;
};

// Turns the enabled timers of a form into Qt timers. A time scale of 0 makes every timer fire on
// the next pass of the event loop (tests); 1 keeps the design intervals.
class TimerDriver {
  public:
    explicit TimerDriver(ui::Form& form, double scale = 1.0);
    ~TimerDriver();
    TimerDriver(const TimerDriver&) = delete;
    TimerDriver& operator=(const TimerDriver&) = delete;

    void setScale(double scale);
    // Per-timer override of the scale (e.g. keep the idle lights slow in a fast test).
    void setScale(const std::string& timer, double scale);
    // While nobody can see the window, its decorative timers do not run (see
    // TimerCtl::decorative); every other timer of the table keeps its time.
    void holdDecorative(bool held);
    bool holdsDecorative() const { return held_; }

  private:
    void follow(ui::TimerCtl& t);
    int intervalFor(const ui::TimerCtl& t) const;

    ui::Form& form_;
    double scale_;
    bool held_ = false;
    std::map<std::string, double> scales_;
    int listener_ = 0;
    QObject context_;
    std::map<ui::TimerCtl*, QTimer*> timers_;
};

}  // namespace quiranda

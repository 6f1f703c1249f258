// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt_services.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace quiranda {

// The totals grow before the instant check, so they count what was asked for even when no time
// passes. With instant set, or ms at 0 or below, duringPause runs in place of the wait.
void QtWaits::sleep(int ms) {
    sleptMs += ms;
    ++pauses;
    const bool waits = !instant && ms > 0;
    // A pause never shows a half-updated table.
    paintNow();
    if (!waits) {
        if (duringPause) duringPause(ms);
        return;
    }
    // The window goes on meanwhile: a nested loop runs for as long as the pause lasts.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtWaits::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtWaits::waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtWaits::paintNow() {
    if (paint) paint();
}

// Timers already on the form are taken up here; the listener then catches each later change of
// Enabled or Interval.
TimerDriver::TimerDriver(ui::Form& form, double scale) : form_(form), scale_(scale) {
    for (ui::Control* c : form.controls())
        if (c->kind() == ui::Kind::Timer) follow(static_cast<ui::TimerCtl&>(*c));
    listener_ = form_.addListener([this](ui::Control& c, ui::Prop p) {
        if (c.kind() != ui::Kind::Timer) return;
        if (p == ui::Prop::Enabled || p == ui::Prop::Interval)
            follow(static_cast<ui::TimerCtl&>(c));
    });
}

// The listener captures this, so it must go before the driver does. The Qt timers are children of
// context_ and go with it.
TimerDriver::~TimerDriver() {
    form_.removeListener(listener_);
}

void TimerDriver::setScale(double scale) {
    scale_ = scale;
    for (auto& [ctl, timer] : timers_) follow(*ctl);
}

void TimerDriver::setScale(const std::string& timer, double scale) {
    scales_[timer] = scale;
    for (auto& [ctl, t] : timers_) follow(*ctl);
}

void TimerDriver::holdDecorative(bool held) {
    if (held_ == held) return;
    held_ = held;
    for (auto& [ctl, t] : timers_)
        if (ctl->decorative) follow(*ctl);
}

// A scale set by name wins over the general one, whichever was set last. An interval of 5 at scale
// 0.5 gives 2.5, rounded to 3.
int TimerDriver::intervalFor(const ui::TimerCtl& t) const {
    auto it = scales_.find(t.name());
    const double s = it != scales_.end() ? it->second : scale_;
    return static_cast<int>(std::lround(t.interval() * s));
}

// Safe to repeat: the Qt timer is made once, then only adjusted. Its callback holds t by
// reference, so the control must outlive it.
void TimerDriver::follow(ui::TimerCtl& t) {
    if (t.eventDriven) return;
    QTimer*& timer = timers_[&t];
    if (!timer) {
        timer = new QTimer(&context_);
        QObject::connect(timer, &QTimer::timeout, &context_, [&t] { t.tick(); });
    }
    // On a running timer, setInterval begins the countdown anew.
    timer->setInterval(intervalFor(t));
    const bool runs = t.enabled() && !(held_ && t.decorative);
    if (runs && !timer->isActive()) timer->start();
    if (!runs && timer->isActive()) timer->stop();
}

}  // namespace quiranda

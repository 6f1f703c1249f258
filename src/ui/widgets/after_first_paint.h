// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that can wait until the window is on screen: run once, on the loop's next pass after the
// watched widget's first paint. Filters installed later are asked first, so a FirstFrame
// installed after this one still reports the frame before this work runs.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace quiranda::widgets {

class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QObject* watched, std::function<void()> work) : work_(std::move(work)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && work_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [work = std::move(work_)] { work(); });
            work_ = nullptr;
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    std::function<void()> work_;
};

}  // namespace quiranda::widgets

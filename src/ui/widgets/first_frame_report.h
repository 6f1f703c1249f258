// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up bench: once a watched window's first frame is on screen, prints the
// processor time spent so far and the wall-clock time, for the game and for the minimal window
// it is compared with, measured the same way.
#include <sys/resource.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace quiranda::widgets {

class FirstFrame : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                // The processor time spent so far, all threads, is less at the mercy of a busy
                // machine than the wall clock.
                rusage use{};
                getrusage(RUSAGE_SELF, &use);
                std::printf(
                    "first-frame-cpu-us %lld\n",
                    static_cast<long long>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000000 +
                        use.ru_utime.tv_usec + use.ru_stime.tv_usec);
                std::printf(
                    "first-frame-epoch-ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count()));
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    bool seen_ = false;
};

}  // namespace quiranda::widgets

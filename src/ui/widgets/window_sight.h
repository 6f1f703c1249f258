// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the player can see the table window at all: shown, not minimised, on the screen (a
// window manager unmaps a window on another workspace) and not wholly under other windows. The
// window's decorative timers run only while it can be seen and its program has the focus.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

class QWidget;

namespace quiranda {
class TimerDriver;
}

namespace quiranda::widgets {

class WindowSight : public QObject, public QAbstractNativeEventFilter {
  public:
    // Watches a shown top-level widget's window.
    explicit WindowSight(QWidget* window);
    // Also listens for the X server's word that the window is wholly covered; a round trip to the
    // server, best made once the window is on screen.
    void watchForCover();
    ~WindowSight() override;
    WindowSight(const WindowSight&) = delete;
    WindowSight& operator=(const WindowSight&) = delete;

    bool seen() const;
    // Told whenever seen() may have changed.
    std::function<void()> changed;

    // The X server's word that the window is wholly covered (X11 only: other platforms, and a
    // compositing window manager, which keeps every window drawn off screen, never say it).
    bool obscured() const { return obscured_; }
    void setObscured(bool obscured);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    QPointer<QWindow> window_;
    unsigned nativeId_ = 0;
    bool obscured_ = false;
    bool watchingCover_ = false;
};

// The decorative timers of `timers` run while `sight` sees the window and the program is the
// active one (the idle lights stand still otherwise anyway), and are held the rest of the time.
void holdAnimationsUnseen(TimerDriver& timers, WindowSight& sight);

}  // namespace quiranda::widgets

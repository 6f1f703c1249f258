// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_sight.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>

#include "table/qt_services.h"
#include "ui/widgets/table_window.h"

#if defined(QUIRANDA_HAS_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace quiranda::widgets {

namespace {

#if defined(QUIRANDA_HAS_XCB)
// Works out whether a window can be seen and holds the decorative timers while it cannot, or while
// the application is not active. Qt's events for the window and, once watchForCover() has
// succeeded, the X server's visibility events feed the same state. The `changed` callback carries
// no value, so its receiver asks seen() again.
xcb_connection_t* xConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

}  // namespace

WindowSight::WindowSight(QWidget* window) {
    // winId() makes the native window if there is none yet; before that windowHandle() may be
    // null.
    nativeId_ = static_cast<unsigned>(window->winId());
    window_ = window->windowHandle();
    window_->installEventFilter(this);
    connect(window_, &QWindow::visibilityChanged, this, [this] {
        if (changed) changed();
    });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowSight::~WindowSight() {
    // The application object may already be gone when this runs.
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool WindowSight::seen() const {
    if (!window_ || !window_->isExposed() || obscured_) return false;
    const QWindow::Visibility v = window_->visibility();
    return v != QWindow::Hidden && v != QWindow::Minimized;
}

void WindowSight::setObscured(bool obscured) {
    if (obscured_ == obscured) return;
    obscured_ = obscured;
    if (changed) changed();
}

void WindowSight::watchForCover() {
#if defined(QUIRANDA_HAS_XCB)
    xcb_connection_t* c = xConnection();
    if (!c || !nativeId_) return;
    // Qt does not ask the X server for this news: the bit is added to the events Qt chose.
    const auto cookie = xcb_get_window_attributes(c, nativeId_);
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(c, cookie, nullptr);
    if (!reply) return;
    const uint32_t events = reply->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(reply);
    // This replaces the connection's whole event mask for the window, so sending the new bit alone
    // would cut off Qt's own events.
    xcb_change_window_attributes(c, nativeId_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(c);
    watchingCover_ = true;
#endif
}

bool WindowSight::eventFilter(QObject* watched, QEvent* e) {
    if (watched != window_) return QObject::eventFilter(watched, e);
    // Qt has set isExposed() before it sends the event.
    if (e->type() == QEvent::Expose && changed) changed();
    if (e->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        // The window was made anew (a change of its kind): another native window to ask about.
        nativeId_ = static_cast<unsigned>(window_->winId());
        // What was known of the old native window says nothing about the new one; left true, it
        // would keep seen() false.
        obscured_ = false;
        if (watchingCover_) watchForCover();
    }
    return QObject::eventFilter(watched, e);
}

bool WindowSight::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
#if defined(QUIRANDA_HAS_XCB)
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0x8f & 0x7f gives 15, a visibility
    // notice.
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* news = static_cast<const xcb_visibility_notify_event_t*>(message);
    // A partly covered window still counts as seen.
    if (news->window == nativeId_) setObscured(news->state == XCB_VISIBILITY_FULLY_OBSCURED);
#else
    (void)type;
    (void)message;
#endif
    return false;
}

void holdAnimationsUnseen(TimerDriver& timers, WindowSight& sight) {
    auto follow = [&timers, &sight] {
        timers.holdDecorative(!sight.seen() || !applicationIsActive());
    };
    // This replaces any earlier callback. The lambda keeps references, so `timers` must outlive
    // these notices.
    sight.changed = follow;
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &sight, follow);
    // Neither signal reports the state already in place, so it is applied once here.
    follow();
}

}  // namespace quiranda::widgets

// SPDX-License-Identifier: GPL-3.0-or-later
// Watches an X display from outside the programs under test and prints, for every top-level
// window, the moment its contents were first drawn, as the X server saw it:
//
//   damage EPOCH_NS WINDOW_ID WIDTHxHEIGHT NAME
//
// A program's own report of its first frame says when it handed the pixels over; this says when
// they reached the screen, whatever the program believes. Being connected for the whole run also
// keeps an Xvfb started without -noreset from resetting between the programs' start-ups.
//
//   first-damage            (uses $DISPLAY; prints "ready" once it watches)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

long long epochNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::string nameOf(Display* display, Window w) {
    char* name = nullptr;
    std::string text = "-";
    if (XFetchName(display, w, &name) && name) {
        text = *name ? name : "-";
        XFree(name);
    }
    for (char& c : text)
        if (c == ' ' || c == '\n') c = '_';
    return text;
}

// Windows that die while we look at them are no error of the watcher.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first-damage: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first-damage: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<Damage, Window> watched;
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            const Damage d = XDamageCreate(display, e.xcreatewindow.window, XDamageReportNonEmpty);
            watched[d] = e.xcreatewindow.window;
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto* n = reinterpret_cast<const XDamageNotifyEvent*>(&e);
            const long long now = epochNs();
            auto it = watched.find(n->damage);
            if (it == watched.end()) continue;
            const Window w = it->second;
            std::printf("damage %lld 0x%lx %dx%d %s\n", now, w, n->geometry.width,
                        n->geometry.height, nameOf(display, w).c_str());
            std::fflush(stdout);
            // Only the first drawing of each window is news.
            XDamageDestroy(display, n->damage);
            watched.erase(it);
        }
    }
}

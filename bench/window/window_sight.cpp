// SPDX-License-Identifier: GPL-3.0-or-later
// Does to a program's top-level window what a window manager or another program would, so that
// scripts/bench_window.sh can measure the program while nobody can see it:
//
//   window-sight minimise PID     unmaps the window and marks it iconic, as a window manager
//                                 minimises it (or leaves it on another workspace)
//   window-sight restore PID      maps it again, marks it normal and gives it the focus
//   window-sight unfocus PID      gives the focus away from it, as a click on another program
//   window-sight cover PID        lays a window of its own over it, and keeps it there until
//                                 this program is stopped
//
// The window is the mapped (or, to restore, the iconic) top-level window whose _NET_WM_PID is
// PID. Prints "done" once the X server has done it. Uses $DISPLAY.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace {

long property(Display* d, Window w, Atom name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(d, w, name, 0, 1, False, type, &actual, &format, &items, &after,
                           &data) == Success &&
        data && items == 1 && format == 32)
        value = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return value;
}

// The program's main window: the largest top-level window of the process.
Window windowOf(Display* d, long pid) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    long largest = -1;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count; ++i) {
        if (property(d, children[i], pidAtom, XA_CARDINAL) != pid) continue;
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, children[i], &a) || a.c_class != InputOutput ||
            a.override_redirect)
            continue;
        const long area = static_cast<long>(a.width) * a.height;
        if (area > largest) {
            largest = area;
            found = children[i];
        }
    }
    if (children) XFree(children);
    return found;
}

void setWmState(Display* d, Window w, long state) {
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    const long data[2] = {state, None};
    XChangeProperty(d, w, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data), 2);
}

volatile std::sig_atomic_t stopped = 0;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-sight minimise|restore|unfocus|cover PID\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "window-sight: cannot open the display\n");
        return 1;
    }
    const std::string_view what = argv[1];
    const Window w = windowOf(d, std::atol(argv[2]));
    if (!w) {
        std::fprintf(stderr, "window-sight: no window of process %s\n", argv[2]);
        return 1;
    }
    if (what == "minimise") {
        setWmState(d, w, IconicState);
        XUnmapWindow(d, w);
    } else if (what == "restore") {
        setWmState(d, w, NormalState);
        XMapWindow(d, w);
        // A window manager gives a restored window the focus, which it can take once mapped.
        XWindowAttributes a{};
        for (int i = 0; i < 500 && XGetWindowAttributes(d, w, &a) && a.map_state != IsViewable; ++i)
            usleep(2000);
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
    } else if (what == "unfocus") {
        XSetInputFocus(d, PointerRoot, RevertToPointerRoot, CurrentTime);
    } else if (what == "cover") {
        XWindowAttributes a{};
        XGetWindowAttributes(d, w, &a);
        // Without a window manager nothing moves it: it stays exactly over the window, a little
        // larger, until this program ends.
        XSetWindowAttributes s{};
        s.override_redirect = True;
        s.background_pixel = BlackPixel(d, DefaultScreen(d));
        const Window cover = XCreateWindow(
            d, DefaultRootWindow(d), a.x - 8, a.y - 8, static_cast<unsigned>(a.width + 16),
            static_cast<unsigned>(a.height + 16), 0, CopyFromParent, InputOutput, CopyFromParent,
            CWOverrideRedirect | CWBackPixel, &s);
        XMapRaised(d, cover);
        XSync(d, False);
        std::printf("done\n");
        std::fflush(stdout);
        std::signal(SIGTERM, [](int) { stopped = 1; });
        while (!stopped) pause();
        XCloseDisplay(d);
        return 0;
    } else {
        std::fprintf(stderr, "window-sight: %s?\n", argv[1]);
        return 2;
    }
    XSync(d, False);
    std::printf("done\n");
    std::fflush(stdout);
    XCloseDisplay(d);
    return 0;
}

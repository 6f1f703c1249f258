// SPDX-License-Identifier: GPL-3.0-or-later
// Diagnosis, not part of the game: counts the jobs Qt hands to a thread pool, by call stack, in
// a program started with this library preloaded. Qt's raster engine hands large fills to its
// pool and waits for them; this tells which paint calls do.
//
//   POOL_HANDOFFS_OUT=FILE LD_PRELOAD=build/bench/libpool-handoffs.so build/app/quiranda ...
//
// FILE gets "handoffs N", then one line per call stack, "COUNT<TAB> module+offset ...", when the
// program exits or is sent SIGTERM. `addr2line -f -C -e MODULE OFFSET` names the game's frames;
// `gdb -batch -ex 'info symbol OFFSET' MODULE` the exported ones of Qt.
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>

class QThreadPool;

namespace {

std::mutex lock;
std::map<std::string, int>& stacks() {
    static auto* s = new std::map<std::string, int>;  // outlives every exit path
    return *s;
}
int handoffs = 0;

void report() {
    const char* path = std::getenv("POOL_HANDOFFS_OUT");
    if (!path) return;
    std::FILE* out = std::fopen(path, "w");
    if (!out) return;
    const std::lock_guard<std::mutex> hold(lock);
    std::fprintf(out, "handoffs %d\n", handoffs);
    for (const auto& [stack, count] : stacks()) std::fprintf(out, "%d\t%s\n", count, stack.c_str());
    std::fclose(out);
}

void reportAndEnd(int) {
    report();
    _exit(0);
}

struct Reporter {
    Reporter() { std::signal(SIGTERM, reportAndEnd); }
    ~Reporter() { report(); }
} reporter;

std::string callerStack() {
    void* frames[16];
    const int n = backtrace(frames, 16);
    std::string stack;
    for (int i = 2; i < n; ++i) {  // past this library's own frames
        Dl_info info{};
        char frame[512];
        if (dladdr(frames[i], &info) && info.dli_fname) {
            const char* base = std::strrchr(info.dli_fname, '/');
            std::snprintf(frame, sizeof frame, " %s+0x%lx", base ? base + 1 : info.dli_fname,
                          static_cast<unsigned long>(static_cast<char*>(frames[i]) -
                                                     static_cast<char*>(info.dli_fbase) - 1));
        } else {
            std::snprintf(frame, sizeof frame, " %p", frames[i]);
        }
        stack += frame;
    }
    return stack;
}

}  // namespace

// QThreadPool::start(std::function<void()>, int), the call Qt Gui makes; the job is passed on.
extern "C" void _ZN11QThreadPool5startESt8functionIFvvEEi(QThreadPool* pool,
                                                          std::function<void()>* job,
                                                          int priority) {
    using Start = void (*)(QThreadPool*, std::function<void()>*, int);
    static const auto next =
        reinterpret_cast<Start>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startESt8functionIFvvEEi"));
    const std::string stack = callerStack();
    {
        const std::lock_guard<std::mutex> hold(lock);
        ++stacks()[stack];
        ++handoffs;
    }
    next(pool, job, priority);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the moving cards in the real table window: two tables over loopback, the server's
// in a window, play hand after hand; for each deal and each trick taken off the table it prints
// the CPU the whole process spent from the start of the motion to 650 ms later (it lasts 250
// to 500 ms; the game is idle meanwhile), the frames drawn and the frames per second reached.
// The window's wait for a judged trick is off, so the trick is swept as soon as it is taken. Run
// under Xvfb (scripts/bench_motion.sh) for a real X server's figures; on the offscreen platform
// when none is set.
//
//   motion-window [HANDS] [--still]     (default 20 hands; --still: the same with the cards not
//                                        moving, for the game's own share of the CPU)
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/test_table.h"
#include "table/test_access.h"
#include "ui/widgets/table_window.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Figures {
    std::vector<double> cpu, frames, fps, ms;
    void print(const char* what) const {
        if (cpu.empty()) {
            std::printf("%-6s none measured\n", what);
            return;
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf(
            "%-6s n=%zu  CPU %.2f ms (median; max %.2f)  frames %.0f  lasting %.0f ms  "
            "%.1f frames/s\n",
            what, cpu.size(), median(cpu), *std::max_element(cpu.begin(), cpu.end()),
            median(frames), median(ms), median(fps));
    }
};

// From the news that starts a motion to the motion's end.
struct Watch {
    double cpu0 = 0;
    long frames0 = 0;
    bool armed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hands = argc > 1 ? std::max(1, std::stoi(argv[1])) : 20;
    const bool still = argc > 2 && std::string(argv[2]) == "--still";

    TablePair pair;
    Table& server = pair.server.table;
    Table& client = pair.client.table;
    widgets::TableWindow window(server);
    window.trickHold().setHoldMs(0);
    window.show();
    QApplication::processEvents();
    widgets::CardMotion& motion = window.motion();
    if (still) server.view.Animacoes1.setDown(false);

    Figures deals, sweeps;
    Watch watch;
    Figures* measuring = nullptr;
    server.view.news.listen([&](const ui::TableNews& n) {
        if (n.what != ui::News::Deal && n.what != ui::News::TrickTaken) return;
        measuring = n.what == ui::News::Deal ? &deals : &sweeps;
        watch.cpu0 = cpuMs();
        watch.frames0 = motion.framesDrawn();
        watch.armed = true;
    });
    // Lets the motion just started run to its end in the event loop, which sleeps between
    // frames (the test kit's pumping polls, and would be counted), and keeps its figures.
    const auto measure = [&] {
        if (!watch.armed) return;
        QEventLoop loop;
        QTimer::singleShot(650, &loop, &QEventLoop::quit);
        loop.exec();
        if (motion.running()) std::fprintf(stderr, "a motion outlasted 650 ms\n");
        const double frames = static_cast<double>(motion.framesDrawn() - watch.frames0);
        const double ms = widgets::CardMotion::lengthOf(
            measuring == &deals ? ui::News::Deal : ui::News::TrickTaken, 7);
        measuring->cpu.push_back(cpuMs() - watch.cpu0);
        measuring->frames.push_back(frames);
        measuring->ms.push_back(ms);
        measuring->fps.push_back(frames * 1000.0 / ms);
        watch.armed = false;
    };

    server.view.Placar.setEnabled(true);
    for (int h = 0; h < hands; ++h) {
        TableTestAccess::deal(server).clientCuts = false;
        server.StartHand();
        if (!pumpUntil([&] { return client.view.deck[7].armed() == rules::ActionKind::Cut; })) {
            std::fprintf(stderr, "no cut offered\n");
            return 1;
        }
        client.view.deck[7].clickCard();
        const auto toPlay = [&]() -> ui::CardView* {
            for (Table* t : {&server, &client})
                if (t->view.Sua1.enabled()) return &t->view.Sua1;
            return nullptr;
        };
        if (!pumpUntil([&] { return toPlay() != nullptr; })) {
            std::fprintf(stderr, "no deal in hand %d\n", h + 1);
            return 1;
        }
        measure();
        // Whoever leads plays, the other follows: the trick is taken off the table.
        toPlay()->clickCard();
        pumpUntil([&] { return toPlay() != nullptr; });
        toPlay()->clickCard();
        pumpUntil([&] { return watch.armed; });
        measure();
    }
    std::printf("motion-window: %d hands on the %s platform%s\n", hands,
                qPrintable(QGuiApplication::platformName()), still ? ", cards not moving" : "");
    deals.print("deal");
    sweeps.print("sweep");
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's benchmark options: hooks that let scripts/bench_window.sh time the first frame,
// keep the table still, put it in a live hand and play a long session without a person. They
// all begin with --bench-, are listed in --help under a heading of their own and are read here
// only, so the game's own options stay apart from them.
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace quiranda::app {

struct BenchOptions {
    bool reportFirstFrame = false;  // print when the first frame has been painted
    bool idle = false;              // the lights stay off
    int servePort = 0;      // open a server on this port and start a match once a peer joins
    int autoplayHands = 0;  // with practice, the computer plays this side for so many hands
    std::string join;       // "host:port": join that server as the client side
    bool loopGaps = false;  // time the turns of the event loop and count the paints

    // The part of --help that lists them.
    static const char* const kUsage;

    // Adds them to the program's table of options, reading into this.
    void addTo(std::vector<cli::Option>& table);
};

}  // namespace quiranda::app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_options.h"

namespace quiranda::app {

// Holds the help text of the benchmark options and the table entries that parse them. Parsing only
// fills the fields of the struct; acting on them is left to its user. An option added to the table
// needs its lines in this text as well, since neither is derived from the other.
const char* const BenchOptions::kUsage =
    "Benchmark options (for measuring the program, not for play):\n"
    "  --bench-first-frame  print the processor time and the clock when the window's first\n"
    "                       frame has been painted\n"
    "  --bench-idle         keep the idle lights off\n"
    "  --bench-serve PORT   open a server on PORT and start a match, playing the first card,\n"
    "                       once a peer has joined\n"
    "  --bench-autoplay HANDS\n"
    "                       with --practice: the computer plays this side too, as fast as both\n"
    "                       can, for HANDS hands, then disconnects and prints \"autoplay-done\"\n"
    "  --bench-join HOST:PORT\n"
    "                       join the server at HOST:PORT as the client side; with\n"
    "                       --bench-autoplay the computer plays this side at the game's own\n"
    "                       pace\n"
    "  --bench-loop-gaps    when autoplay is done, print the longest time the window's event\n"
    "                       loop went without a turn and the paints made until then\n";

void BenchOptions::addTo(std::vector<cli::Option>& table) {
    table.push_back({"bench-first-frame", "", cli::set(reportFirstFrame)});
    table.push_back({"bench-idle", "", cli::set(idle)});
    // The range starts at 1, so a port of 0 can only mean that the option was not given; the same
    // holds for the hands below.
    table.push_back({"bench-serve", "PORT", cli::storeNumber(servePort, 1, 65535)});
    table.push_back({"bench-autoplay", "HANDS", cli::storeNumber(autoplayHands, 1, 1000000)});
    table.push_back({"bench-join", "HOST:PORT", [this](const std::string& value) {
                         const auto colon = value.rfind(':');
                         // Refuses a value with no colon or with an empty host, such as ":5000".
                         if (colon == std::string::npos || colon == 0)
                             throw cli::BadValue("needs HOST:PORT");
                         // Called for its range check alone; the number is dropped and the text is
                         // stored whole, to be split again when joining.
                         cli::wholeNumber(value.substr(colon + 1), 1, 65535);
                         join = value;
                     }});
    table.push_back({"bench-loop-gaps", "", cli::set(loopGaps)});
}

}  // namespace quiranda::app

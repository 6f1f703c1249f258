#include "bench_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quiranda::app {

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

namespace {

// A whole decimal number from `low` to `high`, or 0.
int numberIn(const char* text, long low, long high) {
    if (!*text || *text < '0' || *text > '9') return 0;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (*end || errno || n < low || n > high) return 0;
    return static_cast<int>(n);
}

}  // namespace

bool BenchOptions::take(int argc, char** argv, int& i) {
    const char* a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (std::strcmp(a, "--bench-first-frame") == 0) {
        reportFirstFrame = true;
    } else if (std::strcmp(a, "--bench-idle") == 0) {
        idle = true;
    } else if (std::strcmp(a, "--bench-serve") == 0) {
        servePort = numberIn(value, 1, 65535);
        if (!servePort) return false;
        ++i;
    } else if (std::strcmp(a, "--bench-join") == 0) {
        const char* colon = std::strrchr(value, ':');
        if (!colon || colon == value || !numberIn(colon + 1, 1, 65535)) return false;
        join = value;
        ++i;
    } else if (std::strcmp(a, "--bench-loop-gaps") == 0) {
        loopGaps = true;
    } else if (std::strcmp(a, "--bench-autoplay") == 0) {
        autoplayHands = numberIn(value, 1, 1000000);
        if (!autoplayHands) return false;
        ++i;
    } else {
        return false;
    }
    return true;
}

}  // namespace quiranda::app

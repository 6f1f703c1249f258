// quiranda-relay: the meeting server. Two tables that cannot reach each other both connect out
// to it; one opens a room and passes its code to the other, who joins with it, and the server
// copies their bytes both ways untouched. Headless, an event loop on each of a few threads, no
// Qt.
#include <sys/resource.h>

// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <algorithm>
#include <boost/asio.hpp>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "relay/relay_server.h"

namespace {

using namespace quiranda::relay;

// Turns the command line into a RelayOptions, starts a RelayServer from it and then serves signals
// and timers on the main thread until told to end. Option values pass through checks that exit
// with status 2 before a socket is opened; a failure to listen gives status 1. The open-file limit
// is raised and the log function set before the server is built, since it gets its options there.
// After that, the signal handlers, the optional statistics timer and the last lines of main share
// that one server and print its counters.
constexpr const char* kUsage =
    "usage: quiranda-relay --listen PORT [--bind ADDRESS] [--threads N] [--stats SECONDS]\n"
    "\n"
    "Pairs two QUIRANDA tables by a room code and passes their bytes through, so that players\n"
    "behind routers that forward no port can play.\n"
    "\n"
    "  --listen PORT     the port the tables connect to (0: any free port); the port taken is\n"
    "                    printed as \"listening on PORT\"\n"
    "  --bind ADDRESS    the local address to listen on (default 0.0.0.0; :: for IPv6 and\n"
    "                    IPv4 both)\n"
    "  --threads N       event loops, each on a thread of its own (default: one for each\n"
    "                    processor); a room's bytes are all copied by one of them\n"
    "  --stats SECONDS   print the counters every SECONDS (they are also printed on SIGUSR1)\n"
    "  --help            this text\n"
    "\n"
    "A room waits 10 minutes for its guest and takes one; an address may try 10 codes a\n"
    "minute; a pair closes together, when one side stops reading (256 KiB waiting for it) and\n"
    "after 30 minutes without a byte. One line per room opened, paired and closed goes to\n"
    "standard error, the counters to standard output.\n"
    "\n"
    "Testing aids (seconds may have decimals):\n"
    "  --unpaired-seconds S  --idle-seconds S  --hello-seconds S  --sweep-seconds S\n"
    "  --send-cap BYTES      --tries N\n";

// Declared noreturn so that callers such as number() and the value lambda need no result after a
// refusal.
[[noreturn]] void badArguments(const std::string& why) {
    std::fprintf(stderr, "quiranda-relay: %s\n(see quiranda-relay --help)\n", why.c_str());
    std::exit(2);
}

// The whole text must be one number within lo and hi, both included. Callers that need an integer
// cast the result, which drops decimals: "--threads 2.9" gives 2.
double number(const char* text, const std::string& option, double lo, double hi) {
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so an old error would make a
    // good number look bad.
    errno = 0;
    const double v = std::strtod(text, &end);
    // Written as !(v >= lo) because strtod accepts "nan", and every ordered comparison with NaN is
    // false; v < lo would let it through.
    if (errno != 0 || end == text || *end != '\0' || !(v >= lo) || v > hi)
        badArguments(option + " needs a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not \"" + text + "\"");
    return v;
}

// Rounds to the nearest millisecond: 0.0126 s becomes 12.6 + 0.5 = 13.1, cut to 13. The options'
// lower limit of 0.001 s gives 1, so no accepted duration shrinks to zero.
std::chrono::milliseconds millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0 + 0.5));
}

// Every loop's thread logs: the reentrant gmtime, not the one with a static result.
std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// As many sockets as the system lets this process have: every room takes two.
void raiseOpenFileLimit() {
    // Raising the soft limit as far as the hard one needs no privilege. If either call fails, the
    // server starts with the limit it already had.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    // hardware_concurrency may answer 0 when it cannot tell, hence the lower bound of 1 below; 96
    // processors give 64, the same ceiling as --threads.
    RelayOptions options;
    // A frame costs the server a few microseconds of the kernel's time, and a loop that falls
    // behind makes every room on it wait: one loop for each processor spreads the rooms widest.
    options.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    std::optional<double> statsEvery;
    bool haveListen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // Moves i onto the value so that the loop does not read it as an option. Whatever follows
        // is taken: "--bind --stats" hands "--stats" to the address check, which refuses it.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) badArguments(opt + " needs a value");
            return argv[++i];
        };
        if (opt == "--help" || opt == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (opt == "--listen") {
            options.port = static_cast<std::uint16_t>(number(value(), opt, 0, 65535));
            haveListen = true;
        } else if (opt == "--bind") {
            options.bind = value();
            // With an error code make_address reports bad text here instead of throwing, and it
            // looks up no names.
            boost::system::error_code ec;
            boost::asio::ip::make_address(options.bind, ec);
            if (ec)
                badArguments("--bind needs a numeric local address, not \"" + options.bind + "\"");
        } else if (opt == "--threads") {
            options.threads = static_cast<int>(number(value(), opt, 1, 64));
        } else if (opt == "--stats") {
            statsEvery = number(value(), opt, 0.001, 86400);
        } else if (opt == "--unpaired-seconds") {
            options.unpairedLife = millis(number(value(), opt, 0.001, 86400));
        } else if (opt == "--idle-seconds") {
            options.idleLife = millis(number(value(), opt, 0.001, 86400 * 7));
        } else if (opt == "--hello-seconds") {
            options.helloLife = millis(number(value(), opt, 0.001, 3600));
        } else if (opt == "--sweep-seconds") {
            options.sweepEvery = millis(number(value(), opt, 0.001, 3600));
        } else if (opt == "--send-cap") {
            options.sendCap = static_cast<std::size_t>(number(value(), opt, 1, 1 << 30));
        } else if (opt == "--tries") {
            options.triesPerWindow = static_cast<int>(number(value(), opt, 1, 1000000));
        } else {
            badArguments("unknown option \"" + opt + "\"");
        }
    }
    if (!haveListen) badArguments("--listen PORT is needed");
    raiseOpenFileLimit();

    // Each line is written by a single fprintf, which locks the stream, so lines from different
    // threads do not mix.
    options.log = [](const std::string& line) {
        std::fprintf(stderr, "%s %s\n", stamp().c_str(), line.c_str());
    };
    boost::asio::io_context io(1);
    // Optional so that it can be built inside the try and still outlive it. Declared after io, it
    // is destroyed before the context it refers to.
    std::optional<RelayServer> server;
    try {
        server.emplace(io, options);
    } catch (const boost::system::system_error& e) {
        std::fprintf(stderr, "quiranda-relay: cannot listen on %s port %u: %s\n",
                     options.bind.c_str(), static_cast<unsigned>(options.port), e.what());
        return 1;
    }
    // Asks the server for the port, since with --listen 0 the options still hold 0. The flush lets
    // a program reading through a pipe see the line at once.
    std::printf("listening on %u\n", static_cast<unsigned>(server->port()));
    std::fflush(stdout);

    auto printCounters = [&] {
        std::printf("%s %s\n", stamp().c_str(), server->countersLine().c_str());
        std::fflush(stdout);
    };
    boost::asio::signal_set counters(io, SIGUSR1);
    // One async_wait covers one delivery, so the handler arms the next. A std::function can be
    // named inside its own lambda, and being a local of main it outlives the run loop.
    std::function<void()> waitForSignal = [&] {
        counters.async_wait([&](const boost::system::error_code& ec, int) {
            if (ec) return;
            printCounters();
            waitForSignal();
        });
    };
    waitForSignal();
    boost::asio::signal_set ending(io, SIGINT, SIGTERM);
    // io.stop() is what makes run() return; a pending statistics timer would otherwise keep it
    // going.
    ending.async_wait([&](const boost::system::error_code& ec, int) {
        if (ec) return;
        server->stop();
        counters.cancel();
        io.stop();
    });
    boost::asio::steady_timer statsTimer(io);
    std::function<void()> nextStats = [&] {
        // Dereferences statsEvery, so call this only when --stats was given. The interval counts
        // from the end of the previous print.
        statsTimer.expires_after(millis(*statsEvery));
        statsTimer.async_wait([&](const boost::system::error_code& ec) {
            if (ec) return;
            printCounters();
            nextStats();
        });
    };
    if (statsEvery) nextStats();
    io.run();
    // The final totals, printed after the loop has ended while the server object still exists.
    printCounters();
    return 0;
}

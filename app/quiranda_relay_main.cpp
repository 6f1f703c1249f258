// quiranda-relay: the meeting server. Two tables that cannot reach each other both connect out
// to it; one opens a room and passes its code to the other, who joins with it, and the server
// copies their bytes both ways untouched. Headless, an event loop on each of a few threads, no
// Qt.
#include <sys/resource.h>

// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <algorithm>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line.h"
#include "relay/relay_server.h"
#include "version.h"

namespace {

using namespace quiranda::relay;
namespace cli = quiranda::cli;

constexpr const char* kUsage =
    "Usage: quiranda-relay --listen PORT [--bind ADDRESS] [--threads N] [--stats SECONDS]\n"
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
    "  --version         the program's version\n"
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

const cli::Program kProgram{"quiranda-relay", std::string(quiranda::kProgramVersion), kUsage};

std::chrono::milliseconds millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0 + 0.5));
}

struct Arguments {
    RelayOptions options;
    std::optional<double> statsEvery;
};

Arguments parse(int argc, char** argv) {
    Arguments a;
    RelayOptions& o = a.options;
    // A frame costs the server a few microseconds of the kernel's time, and a loop that falls
    // behind makes every room on it wait: one loop for each processor spreads the rooms widest.
    o.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    bool haveListen = false;
    auto seconds = [](std::chrono::milliseconds& target, double highest) {
        return [&target, highest](const std::string& v) {
            target = millis(cli::decimal(v, 0.001, highest));
        };
    };
    const std::vector<cli::Option> table{
        {"listen", "PORT",
         [&](const std::string& v) {
             o.port = static_cast<std::uint16_t>(cli::wholeNumber(v, 0, 65535));
             haveListen = true;
         }},
        {"bind", "ADDRESS",
         [&](const std::string& v) {
             boost::system::error_code ec;
             boost::asio::ip::make_address(v, ec);
             if (ec) throw cli::BadValue("needs a numeric local address");
             o.bind = v;
         }},
        {"threads", "N", cli::storeNumber(o.threads, 1, 64)},
        {"stats", "SECONDS",
         [&](const std::string& v) { a.statsEvery = cli::decimal(v, 0.001, 86400); }},
        {"unpaired-seconds", "S", seconds(o.unpairedLife, 86400)},
        {"idle-seconds", "S", seconds(o.idleLife, 86400 * 7)},
        {"hello-seconds", "S", seconds(o.helloLife, 3600)},
        {"sweep-seconds", "S", seconds(o.sweepEvery, 3600)},
        {"send-cap", "BYTES",
         [&](const std::string& v) {
             o.sendCap = static_cast<std::size_t>(cli::wholeNumber(v, 1, 1 << 30));
         }},
        {"tries", "N", cli::storeNumber(o.triesPerWindow, 1, 1000000)},
    };
    cli::parseOrExit(kProgram, table, argc, argv);
    if (!haveListen) cli::refuse(kProgram, "--listen PORT is needed");
    return a;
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
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = parse(argc, argv);
    RelayOptions& options = args.options;
    const std::optional<double>& statsEvery = args.statsEvery;
    raiseOpenFileLimit();

    options.log = [](const std::string& line) {
        std::fprintf(stderr, "%s %s\n", stamp().c_str(), line.c_str());
    };
    boost::asio::io_context io(1);
    std::optional<RelayServer> server;
    try {
        server.emplace(io, options);
    } catch (const boost::system::system_error& e) {
        std::fprintf(stderr, "quiranda-relay: cannot listen on %s port %u: %s\n",
                     options.bind.c_str(), static_cast<unsigned>(options.port), e.what());
        return 1;
    }
    std::printf("listening on %u\n", static_cast<unsigned>(server->port()));
    std::fflush(stdout);

    auto printCounters = [&] {
        std::printf("%s %s\n", stamp().c_str(), server->countersLine().c_str());
        std::fflush(stdout);
    };
    boost::asio::signal_set counters(io, SIGUSR1);
    std::function<void()> waitForSignal = [&] {
        counters.async_wait([&](const boost::system::error_code& ec, int) {
            if (ec) return;
            printCounters();
            waitForSignal();
        });
    };
    waitForSignal();
    boost::asio::signal_set ending(io, SIGINT, SIGTERM);
    ending.async_wait([&](const boost::system::error_code& ec, int) {
        if (ec) return;
        server->stop();
        counters.cancel();
        io.stop();
    });
    boost::asio::steady_timer statsTimer(io);
    std::function<void()> nextStats = [&] {
        statsTimer.expires_after(millis(*statsEvery));
        statsTimer.async_wait([&](const boost::system::error_code& ec) {
            if (ec) return;
            printCounters();
            nextStats();
        });
    };
    if (statsEvery) nextStats();
    io.run();
    printCounters();
    return 0;
}

// quiranda-bot: a computer player with no window. It plays one side of the real game over the
// real connection, or, with --selfplay, plays matches between two of its own tables.
#include <unistd.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bot/driver/bot_session.h"
#include "bot_selfplay.h"
#include "relay/protocol/room_protocol.h"
#include "version.h"

namespace {

using namespace quiranda;
using namespace quiranda::bot;

constexpr const char* kUsage =
    "Usage: quiranda-bot (--listen PORT | --connect HOST[:PORT]) [options]\n"
    "  or:  quiranda-bot --relay HOST:PORT (--open-room | --join CODE) [options]\n"
    "  or:  quiranda-bot --selfplay N [--level A] [--vs-level B | --vs NAME] [options]\n"
    "\n"
    "Plays Truco against a person or another program over the game's connection.\n"
    "\n"
    "  --listen PORT        be the server side, listening on PORT (0: any free port, which is\n"
    "                       printed as \"listening on PORT\")\n"
    "  --bind ADDRESS       with --listen: listen on this local address only (default: all)\n"
    "  --connect HOST[:PORT]\n"
    "                       be the client side (port 5000 when omitted)\n"
    "  --relay HOST:PORT    meet through this meeting server (quiranda-relay) instead\n"
    "  --open-room          with --relay: open a room and be the server side; the room's code\n"
    "                       is printed as \"room CODE\" for the other player\n"
    "  --join CODE          with --relay: join the room CODE and be the client side\n"
    "  --name NAME          player name, at most 10 characters, upper case (default MAQUINA)\n"
    "  --photo 1..4         player photo (default 3)\n"
    "  --level 0|1|2        0 random legal moves, 1 rules of thumb, 2 search (default 2)\n"
    "  --matches N          play N matches, then disconnect and exit (default: until the peer\n"
    "                       leaves)\n"
    "  --seed S             repeat decisions (and, as server, shuffles) exactly\n"
    "  --fast               the bot's own waits take no time (simulations and tests)\n"
    "  --verbose            every frame on standard error, as > *FRAME* and < *FRAME*\n"
    "  --wait-for-new-game  as the server side: after a match, wait for the other player to ask\n"
    "                       for the next one (default: start it 2 seconds later)\n"
    "  --token-stdin        take the empty seat of a match whose connection was lost: the\n"
    "                       match's token (32 hex digits) is the first line of standard input;\n"
    "                       with --connect, come back to that server with it\n"
    "  --resume C:S         with --listen and --token-stdin: wait for the other player to come\n"
    "                       back with the token, and go on from the score C (client) x S\n"
    "                       (server)\n"
    "  --stand-in SECONDS   while the other player of a match is awaited after a lost\n"
    "                       connection, let the computer take his seat after SECONDS (1 to\n"
    "                       119): another quiranda-bot takes it with the match's token\n"
    "  --events             print each hand as it is dealt, \"hand M: C x S\" (match M, the\n"
    "                       score this table holds then), and what the table says about the\n"
    "                       connection, \"table: TEXT\"\n"
    "  --until-stdin-closes\n"
    "                       end when standard input closes (a parent that started this\n"
    "                       program as its opponent has gone)\n"
    "  --selfplay N         play N matches between two tables of this program over loopback,\n"
    "                       seats swapped every match; prints the win rate of --level against\n"
    "                       --vs-level with a 95% confidence interval, and matches per second\n"
    "  --vs-level B         the opponent's level in selfplay (default 0)\n"
    "  --vs exploiter|reference\n"
    "                       selfplay on the hand model against an opponent from outside the\n"
    "                       levels: one that knows how the bot bets and punishes it, or a\n"
    "                       sampling player that bets by match equity (implies --model)\n"
    "  --jobs J             selfplay matches in J threads at once (default 1)\n"
    "  --stall-seconds T    selfplay: a match in which no frame passes for T seconds (default\n"
    "                       2, the tables playing fast) is reported on standard error with its\n"
    "                       seeds and last frames, and abandoned; the run goes on\n"
    "  --model              selfplay on the hand model alone, without tables or sockets\n"
    "  --cards-only         model selfplay of the cards alone: nobody calls or runs, each\n"
    "                       hand counts one; prints the share of hands taken, pairs of matches\n"
    "                       dealing the same cards with the seats swapped\n"
    "  --signature          selfplay over loopback: print a digest of every frame both tables\n"
    "                       sent (at levels 0 and 1 with --seed it is the same on every run, so\n"
    "                       a change that must keep the game's behaviour keeps it)\n"
    "  --version            the program's version\n"
    "  --help               this text\n"
    "\n"
    "Testing aids:\n"
    "  --idle-opponent      selfplay: the --vs-level player never moves, so every match stalls\n"
    "\n"
    "As the server it listens on after a peer that never sent the version (a port scanner, a\n"
    "stranger, another version); only --matches played to their end, or a peer that got in and\n"
    "left, end it.\n"
    "\n"
    "Exit status: 0 done, or the peer left after a full match; 1 connection refused or lost, a\n"
    "host name that does not resolve, a room refused or closed before its guest got in, or a\n"
    "selfplay match stalled; 2 bad arguments.\n";

struct Arguments {
    SessionOptions session;
    bool haveListen = false, haveConnect = false;
    bool haveOpenRoom = false, haveJoin = false;
    SelfplayOptions selfplay;
    bool untilStdinCloses = false;
    bool tokenOnStdin = false;
    bool haveResume = false;
    bool events = false;
};

// The first line of standard input, read a byte at a time so that nothing after it is taken
// from whoever watches the input later.
std::string firstLineOfInput() {
    std::string line;
    char c = 0;
    while (line.size() < 64 && ::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

[[noreturn]] void badArguments(const std::string& why) {
    std::fprintf(stderr, "quiranda-bot: %s\n(see quiranda-bot --help)\n", why.c_str());
    std::exit(2);
}

long long number(const char* text, const char* option, long long lo, long long hi) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi)
        badArguments(std::string(option) + " needs a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not \"" + text + "\"");
    return v;
}

double seconds(const char* text, const char* option) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(v > 0) || v > 86400)
        badArguments(std::string(option) + " needs a number of seconds above 0, not \"" + text +
                     "\"");
    return v;
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) badArguments(opt + " needs a value");
            return argv[++i];
        };
        if (opt == "--help" || opt == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (opt == "--version") {
            std::printf("quiranda-bot (QUIRANDA) %s\n", std::string(kProgramVersion).c_str());
            std::exit(0);
        } else if (opt == "--listen") {
            a.haveListen = true;
            a.session.server = true;
            a.session.port = static_cast<int>(number(value(), "--listen", 0, 65535));
        } else if (opt == "--bind") {
            a.session.bind = value();
            if (QHostAddress probe; !probe.setAddress(QString::fromStdString(a.session.bind)))
                badArguments("--bind needs a numeric local address, not \"" + a.session.bind +
                             "\"");
        } else if (opt == "--connect") {
            a.haveConnect = true;
            a.session.server = false;
            const std::string target = value();
            const auto colon = target.rfind(':');
            a.session.host = target.substr(0, colon);
            if (colon != std::string::npos)
                a.session.port =
                    static_cast<int>(number(target.c_str() + colon + 1, "--connect", 1, 65535));
            if (a.session.host.empty()) badArguments("--connect needs a host");
        } else if (opt == "--relay") {
            const std::string target = value();
            const auto colon = target.rfind(':');
            if (colon == std::string::npos || colon == 0)
                badArguments("--relay needs HOST:PORT, not \"" + target + "\"");
            number(target.c_str() + colon + 1, "--relay", 1, 65535);
            a.session.relay = target;
        } else if (opt == "--open-room") {
            a.haveOpenRoom = true;
            a.session.server = true;
        } else if (opt == "--join") {
            a.haveJoin = true;
            a.session.server = false;
            const char* typed = value();
            const auto code = quiranda::relay::normaliseCode(typed);
            if (!code)
                badArguments("--join needs a room code of six letters, not \"" +
                             std::string(typed) + "\"");
            a.session.room = *code;
        } else if (opt == "--name") {
            std::string name = value();
            if (name.empty() || name.size() > 10)
                badArguments("--name needs 1 to 10 characters, not \"" + name + "\"");
            for (char c : name)
                if (c == '*' || static_cast<unsigned char>(c) < 0x20 ||
                    static_cast<unsigned char>(c) >= 0x80)
                    badArguments("--name takes plain letters, digits and spaces");
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            a.session.name = name;
        } else if (opt == "--photo") {
            a.session.photo = static_cast<int>(number(value(), "--photo", 1, 4));
        } else if (opt == "--level") {
            a.session.level = static_cast<int>(number(value(), "--level", 0, 2));
        } else if (opt == "--vs-level") {
            a.selfplay.vsLevel = static_cast<int>(number(value(), "--vs-level", 0, 2));
        } else if (opt == "--vs") {
            const std::string who = value();
            if (who == "exploiter")
                a.selfplay.outsider = Outsider::Exploiter;
            else if (who == "reference")
                a.selfplay.outsider = Outsider::Reference;
            else
                badArguments("--vs takes exploiter or reference, not \"" + who + "\"");
            a.selfplay.model = true;
        } else if (opt == "--matches") {
            a.session.matches = static_cast<int>(number(value(), "--matches", 1, 1000000000));
        } else if (opt == "--seed") {
            a.session.seed =
                static_cast<std::uint64_t>(number(value(), "--seed", 0, 0x7FFFFFFFFFFFFFFFll));
        } else if (opt == "--fast") {
            a.session.fast = true;
        } else if (opt == "--verbose") {
            a.session.verbose = true;
        } else if (opt == "--selfplay") {
            a.selfplay.matches = static_cast<int>(number(value(), "--selfplay", 1, 100000000));
        } else if (opt == "--jobs") {
            a.selfplay.jobs = static_cast<int>(number(value(), "--jobs", 1, 256));
        } else if (opt == "--stall-seconds") {
            a.selfplay.stallSeconds = seconds(value(), "--stall-seconds");
        } else if (opt == "--idle-opponent") {
            a.selfplay.idleOpponent = true;
        } else if (opt == "--cards-only") {
            a.selfplay.cardsOnly = a.selfplay.model = true;
        } else if (opt == "--model") {
            a.selfplay.model = true;
        } else if (opt == "--signature") {
            a.selfplay.signature = true;
        } else if (opt == "--wait-for-new-game") {
            a.session.waitForNewGame = true;
        } else if (opt == "--token-stdin") {
            a.tokenOnStdin = true;
        } else if (opt == "--resume") {
            const std::string score = value();
            const auto parsed = quiranda::rules::parseResumedScore(score);
            if (!parsed) badArguments("--resume needs C:S, points 0 to 12, not \"" + score + "\"");
            a.haveResume = true;
            a.session.resumeScore = *parsed;
        } else if (opt == "--stand-in") {
            a.session.standInAfterSeconds = static_cast<int>(number(value(), "--stand-in", 1, 119));
        } else if (opt == "--events") {
            a.events = true;
        } else if (opt == "--until-stdin-closes") {
            a.untilStdinCloses = true;
        } else {
            badArguments("unknown option \"" + opt + "\"");
        }
    }
    if (a.selfplay.matches > 0) {
        if (a.haveListen || a.haveConnect)
            badArguments("--selfplay plays without --listen or --connect");
        a.selfplay.level = a.session.level;
        a.selfplay.seed = a.session.seed;
        return a;
    }
    if (!a.haveOpenRoom && !a.haveJoin) {
        if (a.haveListen == a.haveConnect)
            badArguments("give exactly one of --listen and --connect");
    } else if (a.haveListen || a.haveConnect || (a.haveOpenRoom && a.haveJoin)) {
        badArguments("give one of --open-room and --join, without --listen or --connect");
    }
    if ((a.haveOpenRoom || a.haveJoin) != !a.session.relay.empty())
        badArguments("--relay goes with --open-room or --join, and they with it");
    if (a.haveResume && !(a.haveListen && a.tokenOnStdin))
        badArguments("--resume goes with --listen and --token-stdin");
    if (a.tokenOnStdin && !a.haveConnect && !a.haveResume)
        badArguments("--token-stdin goes with --connect, or with --listen and --resume");
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = parse(argc, argv);
    if (args.tokenOnStdin) {
        args.session.rejoinToken = quiranda::rules::parseToken(firstLineOfInput());
        if (!args.session.rejoinToken)
            badArguments("--token-stdin needs 32 hex digits on the first line of standard input");
    }
    QCoreApplication app(argc, argv);
    if (args.selfplay.matches > 0) return selfplay(args.selfplay);

    BotSession session(args.session);
    if (args.session.verbose)
        session.onFrame = [](std::string_view f, bool sent) {
            std::fprintf(stderr, "%s *%s*\n", sent ? ">" : "<", cp1252::toUtf8(f).c_str());
        };
    session.onRoomCode = [](const std::string& code) {
        std::printf("room %s\n", code.c_str());
        std::fflush(stdout);
    };
    session.onMatch = [](const MatchLine& l) {
        std::printf("match %d: %s %d x %d %s\n", l.number, cp1252::toUtf8(l.clientName).c_str(),
                    l.clientPoints, l.serverPoints, cp1252::toUtf8(l.serverName).c_str());
        std::fflush(stdout);
    };
    if (args.events) {
        session.onHand = [](int match, int client, int server) {
            std::printf("hand %d: %d x %d\n", match, client, server);
            std::fflush(stdout);
        };
        session.onNotice = [](const std::string& text) {
            std::printf("table: %s\n", text.c_str());
            std::fflush(stdout);
        };
    }
    session.onFinished = [&](int s, const std::string& why) {
        if (s != 0) std::fprintf(stderr, "quiranda-bot: %s\n", why.c_str());
        // Queued, so that an end reported before the loop runs still ends it. A session that
        // left its table gives the peer a moment to read the goodbye before this process's
        // sockets go: a close with the peer's bytes unread is a reset, which may lose it.
        QTimer::singleShot(s == 0 ? 200 : 0, [s] { QCoreApplication::exit(s); });
    };
    // A parent that started this program holds the other end of standard input; when the
    // parent goes, even without a word, the end of input says so.
    QSocketNotifier stdinWatch(STDIN_FILENO, QSocketNotifier::Read);
    stdinWatch.setEnabled(args.untilStdinCloses);
    QObject::connect(&stdinWatch, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) return;
        stdinWatch.setEnabled(false);
        QCoreApplication::exit(session.matchesPlayed() > 0 ? 0 : 1);
    });
    if (!session.start()) {
        std::fprintf(stderr, "quiranda-bot: cannot listen on port %d\n", args.session.port);
        return 1;
    }
    if (args.session.server && args.session.relay.empty()) {
        std::printf("listening on %u\n", static_cast<unsigned>(session.listeningPort()));
        std::fflush(stdout);
    }
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-bot: a computer player with no window. It plays one side of the real game over the
// real connection, or, with --selfplay, plays matches between two of its own tables.
#include <unistd.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bot/opponents.h"
#include "bot_four.h"
#include "bot_selfplay.h"
#include "cli/command_line.h"
#include "driver/bot_session.h"
#include "relay/protocol/room_protocol.h"
#include "version.h"

namespace {

using namespace quiranda;
using namespace quiranda::bot;
namespace cli = quiranda::cli;

// Each option in this text has an entry in the table in parse, except --version and --help, which
// that table does not hold. Ranges and defaults are written out here by hand, so a changed limit,
// such as the 1 to 256 of --jobs, has to be changed in both places where it is mentioned.
constexpr const char* kUsage =
    "Usage: quiranda-bot (--listen PORT | --connect HOST[:PORT]) [options]\n"
    "  or:  quiranda-bot --relay HOST:PORT (--open-room | --join CODE | --quick) [options]\n"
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
    "  --quick              with --relay: wait in the quick match's queue for the next player\n"
    "                       who wants the same rule set, and play whoever comes\n"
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
    "  --rules paulista|velha|limpo|mineiro\n"
    "                       the rule set of the matches this program hosts, and of selfplay:\n"
    "                       truco paulista (the default), manilha velha (fixed manilhas),\n"
    "                       baralho limpo (24 cards) or truco mineiro; as the client it plays\n"
    "                       the set of the server it joins; with --quick, the set asked for\n"
    "  --vs reference|first-reference|exploiter\n"
    "                       selfplay on the hand model against an opponent from outside the\n"
    "                       levels: a sampling player that bets by match equity (the first,\n"
    "                       weaker one kept for older figures), or one that knows how the bot\n"
    "                       bets and punishes it (implies --model unless --loopback)\n"
    "  --loopback           selfplay with --vs: two real tables over loopback, not the model\n"
    "  --as reference|first-reference\n"
    "                       play a real game as that opponent instead of a level\n"
    "  --jobs J             selfplay matches in J threads at once (default 1)\n"
    "  --players 2|4        seats at the table (default 2). With 4 and --listen: host a game\n"
    "                       of four and start it, seats drawn, once three guests joined;\n"
    "                       with --connect: join one as a guest (--stall-seconds ends a game\n"
    "                       with no frame for so long). In selfplay two teams of two play on\n"
    "                       the engines alone, --level against --vs-level by team\n"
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

// What the command line asked for. The session and selfplay options are filled side by side,
// because an option may come before the one that tells which mode is meant; parse settles that at
// its end. The have flags record that an option was given at all, which the stored values cannot
// show: --listen, --open-room and --quick all leave server true, and port 0 is a proper value.
struct Arguments {
    SessionOptions session;
    bool haveListen = false, haveConnect = false;
    bool haveOpenRoom = false, haveJoin = false, haveQuick = false;
    SelfplayOptions selfplay;
    bool untilStdinCloses = false;
    bool tokenOnStdin = false;
    bool haveResume = false;
    bool events = false;
    bool loopback = false;
    std::string playAs;
};

// The first line of standard input, read a byte at a time so that nothing after it is taken
// from whoever watches the input later.
std::string firstLineOfInput() {
    // Reading stops at a newline, which is consumed but not kept, at 64 characters, at the end of
    // input or at an error. A token of 32 digits fits twice over. The result may be empty or cut
    // short, so the caller has to check it, as main does with parseToken.
    std::string line;
    char c = 0;
    while (line.size() < 64 && ::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// The one description of the program that both the option reader and badArguments work from.
const cli::Program kProgram{"quiranda-bot", std::string(kProgramVersion), kUsage};

// For combinations of options that are each well formed but do not go together. As it does not
// return, the checks in parse can follow one another without an else or a return.
[[noreturn]] void badArguments(const std::string& why) {
    cli::refuse(kProgram, why);
}

// "HOST:PORT", the port from 1 to 65535.
std::pair<std::string, int> hostAndPort(const std::string& target) {
    // The last colon divides the two, so a host with colons of its own keeps them: "::1:5000"
    // gives the host "::1" and the port 5000. A colon in first place would leave the host empty
    // and is refused.
    const auto colon = target.rfind(':');
    if (colon == std::string::npos || colon == 0) throw cli::BadValue("needs HOST:PORT");
    return {target.substr(0, colon),
            static_cast<int>(cli::wholeNumber(target.substr(colon + 1), 1, 65535))};
}

// Works in two stages. The handlers in the table check one value each and write it straight into
// the result, refusing a bad one by throwing cli::BadValue; only after the whole line has been
// read are the options checked against each other, so their order on the line does not matter to
// those checks.
Arguments parse(int argc, char** argv) {
    Arguments a;
    SessionOptions& s = a.session;
    SelfplayOptions& p = a.selfplay;
    // Makes the handler for a whole number option. The handler is bound to the field itself, so it
    // may run after this call has returned, but not after the Arguments object is gone.
    auto number = [](auto& target, long long lowest, long long highest) {
        return [&target, lowest, highest](const std::string& v) {
            // The range is checked in long long before the cast to the field's own type, so the
            // bounds given in the table must fit that type.
            target = static_cast<std::remove_reference_t<decltype(target)>>(
                cli::wholeNumber(v, lowest, highest));
        };
    };
    // The handlers refer to locals of this function, so the table must not outlive it.
    const std::vector<cli::Option> table{
        {"listen", "PORT",
         [&](const std::string& v) {
             // Port 0 is allowed here, as the system then picks a free port, which main prints
             // once the session has started. --connect takes ports from 1 only.
             s.port = static_cast<int>(cli::wholeNumber(v, 0, 65535));
             a.haveListen = true;
             s.server = true;
         }},
        {"bind", "ADDRESS",
         [&](const std::string& v) {
             // The probe serves the check alone: setAddress takes numeric addresses and looks up
             // no names. The session keeps the text as it was typed.
             if (QHostAddress probe; !probe.setAddress(QString::fromStdString(v)))
                 throw cli::BadValue("needs a numeric local address");
             s.bind = v;
         }},
        {"connect", "HOST[:PORT]",
         [&](const std::string& v) {
             // The port is optional here, which is why hostAndPort is not used. "HOST:6000" has
             // its last colon at 4, giving "HOST" and 6000; "HOST" has none, so the port keeps the
             // value it had. An empty value has no colon either and needs the test of its own.
             const auto colon = v.rfind(':');
             if (colon == 0 || v.empty()) throw cli::BadValue("needs a host");
             if (colon == std::string::npos) {
                 s.host = v;
             } else {
                 s.host = v.substr(0, colon);
                 s.port = static_cast<int>(cli::wholeNumber(v.substr(colon + 1), 1, 65535));
             }
             a.haveConnect = true;
             s.server = false;
         }},
        {"relay", "HOST:PORT",
         [&](const std::string& v) {
             // Called only so that a malformed value is refused now; the pair is dropped and the
             // session gets the whole text.
             hostAndPort(v);
             s.relay = v;
         }},
        {"open-room", "",
         [&](const std::string&) {
             a.haveOpenRoom = true;
             s.server = true;
         }},
        {"quick", "",
         [&](const std::string&) {
             a.haveQuick = true;
             s.quick = true;
             s.server = true;
         }},
        {"join", "CODE",
         [&](const std::string& v) {
             // The normalised form of the code is what the session keeps, not the text as typed.
             const auto code = quiranda::relay::normaliseCode(v);
             if (!code) throw cli::BadValue("needs a room code of six letters");
             a.haveJoin = true;
             s.server = false;
             s.room = *code;
         }},
        {"name", "NAME",
         [&](const std::string& v) {
             // The size counts bytes. That equals the number of characters because the loop below
             // refuses every byte from 0x80 up. The asterisk is refused because it marks the start
             // and the end of a frame.
             if (v.empty() || v.size() > 10) throw cli::BadValue("needs 1 to 10 characters");
             for (char c : v)
                 if (c == '*' || static_cast<unsigned char>(c) < 0x20 ||
                     static_cast<unsigned char>(c) >= 0x80)
                     throw cli::BadValue("takes plain letters, digits and spaces");
             s.name = v;
             std::transform(s.name.begin(), s.name.end(), s.name.begin(),
                            [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
         }},
        {"photo", "1..4", number(s.photo, 1, 4)},
        {"level", "0|1|2", number(s.level, 0, 2)},
        {"rules", "paulista|velha|limpo|mineiro",
         [&](const std::string& v) {
             // The rule set goes to both the session and selfplay, since it is not yet known which
             // of the two will run.
             cli::oneOf(v, {"paulista", "velha", "limpo", "mineiro"});
             s.rules = a.selfplay.rules = rules::ruleSetNamed(v);
         }},
        {"matches", "N", number(s.matches, 1, 1000000000)},
        {"seed", "S", number(s.seed, 0, 0x7FFFFFFFFFFFFFFFll)},
        {"fast", "", cli::set(s.fast)},
        {"verbose", "", cli::set(s.verbose)},
        {"wait-for-new-game", "", cli::set(s.waitForNewGame)},
        {"token-stdin", "", cli::set(a.tokenOnStdin)},
        {"resume", "C:S",
         [&](const std::string& v) {
             // A score that cannot be parsed is refused here; whether --resume fits the other
             // options is checked after the whole line has been read.
             const auto parsed = quiranda::rules::parseResumedScore(v);
             if (!parsed) throw cli::BadValue("needs C:S, points 0 to 12");
             a.haveResume = true;
             s.resumeScore = *parsed;
         }},
        {"stand-in", "SECONDS", number(s.standInAfterSeconds, 1, 119)},
        {"events", "", cli::set(a.events)},
        {"until-stdin-closes", "", cli::set(a.untilStdinCloses)},
        {"selfplay", "N", number(p.matches, 1, 100000000)},
        {"vs-level", "B", number(p.vsLevel, 0, 2)},
        {"vs", "reference|first-reference|exploiter",
         [&](const std::string& v) {
             // Turning the model on here is provisional: --loopback turns it off again after the
             // whole line has been read, whichever of the two came first.
             cli::oneOf(v, {"reference", "first-reference", "exploiter"});
             p.outsider = v;
             p.model = true;
         }},
        {"loopback", "", cli::set(a.loopback)},
        {"as", "reference|first-reference",
         [&](const std::string& v) {
             // The names must be checked before outsiderNamed, whose result is dereferenced
             // without a test. A name added to this list must therefore be one that outsiderNamed
             // knows.
             cli::oneOf(v, {"reference", "first-reference"});
             a.playAs = v;
             s.decider = *outsiderNamed(v, 2);
         }},
        {"jobs", "J", number(p.jobs, 1, 256)},
        {"players", "2|4",
         [&](const std::string& v) {
             // Kept with the selfplay options but used for real games too: main reads it to choose
             // playFour.
             cli::oneOf(v, {"2", "4"});
             p.players = v == "4" ? 4 : 2;
         }},
        {"stall-seconds", "T",
         [&](const std::string& v) {
             // The range given to decimal includes 0, so the next test is what keeps 0 out.
             const double t = cli::decimal(v, 0, 86400);
             if (!(t > 0)) throw cli::BadValue("needs a number of seconds above 0");
             p.stallSeconds = t;
         }},
        {"model", "", cli::set(p.model)},
        {"cards-only", "", [&](const std::string&) { p.cardsOnly = p.model = true; }},
        {"signature", "", cli::set(p.signature)},
        {"idle-opponent", "", cli::set(p.idleOpponent)},
    };
    cli::parseOrExit(kProgram, table, argc, argv);
    // A number of matches above 0 is what marks selfplay, here and in main; the option itself
    // accepts no less than 1. This branch returns on its own, so the checks on connections further
    // down concern real games only.
    if (a.selfplay.matches > 0) {
        if (a.haveListen || a.haveConnect)
            badArguments("--selfplay plays without --listen or --connect");
        if (!a.playAs.empty()) badArguments("--as plays one side of a real game, not selfplay");
        // With "--loopback --vs reference" the handler of --vs has set the model, and it is
        // cleared here so that real tables play. --cards-only and the exploiter need the model, so
        // they are refused rather than left without it.
        if (a.loopback) {
            if (a.selfplay.cardsOnly) badArguments("--cards-only plays on the hand model");
            if (a.selfplay.outsider == "exploiter")
                badArguments("the exploiter plays on the hand model only");
            a.selfplay.model = false;
        }
        // selfplayFour has each seat decide by its team's level and plays without tables or
        // frames, so these options would have nothing to act on.
        if (a.selfplay.players == 4 && (a.loopback || a.selfplay.cardsOnly ||
                                        !a.selfplay.outsider.empty() || a.selfplay.signature))
            badArguments("--players 4 plays the levels on the engines alone");
        // --level and --seed are stored in the session options, whichever mode is meant, so
        // selfplay gets its copies here. Without them it would run with its own defaults.
        a.selfplay.level = a.session.level;
        a.selfplay.seed = a.session.seed;
        return a;
    }
    // Counts the ways of meeting through a relay that were given: --open-room with --quick makes
    // 2, which is refused below even though each is valid alone.
    const int roomWays = int{a.haveOpenRoom} + int{a.haveJoin} + int{a.haveQuick};
    if (roomWays == 0) {
        // Equal flags mean that both options were given or neither was.
        if (a.haveListen == a.haveConnect)
            badArguments("give exactly one of --listen and --connect");
    } else if (a.haveListen || a.haveConnect || roomWays > 1) {
        badArguments("give one of --open-room, --join and --quick, without --listen or --connect");
    }
    // True when exactly one of the two is present: a room option without --relay, or --relay
    // without a room option.
    if ((roomWays > 0) != !a.session.relay.empty())
        badArguments("--relay goes with --open-room, --join or --quick, and they with it");
    // Together with the next check this leaves two uses of a token: --connect with it, or --listen
    // with both it and --resume. --listen with a token but no score is refused by the second
    // check.
    if (a.haveResume && !(a.haveListen && a.tokenOnStdin))
        badArguments("--resume goes with --listen and --token-stdin");
    if (a.tokenOnStdin && !a.haveConnect && !a.haveResume)
        badArguments("--token-stdin goes with --connect, or with --listen and --resume");
    if (a.selfplay.players == 4) {
        if (a.haveOpenRoom || a.haveJoin || a.haveResume || a.tokenOnStdin)
            badArguments("--players 4 hosts or joins by address");
    }
    return a;
}

}  // namespace

// Arguments and token are dealt with before any Qt object exists, so a bad command line ends the
// program early. After that one of three things runs: selfplay, a game of four, or a single
// BotSession driven by the event loop. The session's callbacks are all set before it starts, and
// the exit status comes from whichever of them ends the loop.
int main(int argc, char** argv) {
    Arguments args = parse(argc, argv);
    if (args.tokenOnStdin) {
        // This has to come before the watch on standard input is made further down, which would
        // otherwise swallow the token as input to be thrown away.
        args.session.rejoinToken = quiranda::rules::parseToken(firstLineOfInput());
        if (!args.session.rejoinToken)
            badArguments("--token-stdin needs 32 hex digits on the first line of standard input");
    }
    QCoreApplication app(argc, argv);
    // Selfplay takes precedence over the game of four, as --players 4 may go with either. The
    // returned number is the exit status; selfplayFour gives 1 when any match stalled.
    if (args.selfplay.matches > 0)
        return args.selfplay.players == 4 ? selfplayFour(args.selfplay) : selfplay(args.selfplay);
    if (args.selfplay.players == 4) return playFour(args.session, args.selfplay.stallSeconds);

    BotSession session(args.session);
    // Frames go to standard error, which keeps standard output for the lines that another program
    // may be reading. They are converted from code page 1252 for display only.
    if (args.session.verbose)
        session.onFrame = [](std::string_view f, bool sent) {
            std::fprintf(stderr, "%s *%s*\n", sent ? ">" : "<", cp1252::toUtf8(f).c_str());
        };
    session.onRoomCode = [](const std::string& code) {
        std::printf("room %s\n", code.c_str());
        // Standard output is buffered in blocks when it is a pipe, so without the flush a program
        // waiting for the code would not see it until much later. The other lines printed below
        // are flushed for the same reason.
        std::fflush(stdout);
    };
    session.onMatch = [](const MatchLine& l) {
        // The client comes first and the server last, with the points between them, as in "match
        // 1: A 12 x 7 B".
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
    // Only an end with a status other than 0 is explained on standard error. The timer's function
    // copies the status, because the parameter no longer exists by the time it runs.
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
    // A notifier starts out enabled, so it is switched off unless asked for; otherwise a program
    // started with its input already at an end would quit at once.
    stdinWatch.setEnabled(args.untilStdinCloses);
    QObject::connect(&stdinWatch, &QSocketNotifier::activated, [&] {
        // The bytes themselves are of no interest, but they must be read: the notifier goes on
        // firing while any are waiting. A result of 0 is the end of input, and an error is treated
        // the same way.
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) return;
        // The end of input counts as readable for ever, so the watch would keep firing until the
        // loop has ended.
        stdinWatch.setEnabled(false);
        // A parent that goes after at least one finished match is a normal end; before that it
        // counts as a lost game.
        QCoreApplication::exit(session.matchesPlayed() > 0 ? 0 : 1);
    });
    if (!session.start()) {
        std::fprintf(stderr, "quiranda-bot: cannot listen on port %d\n", args.session.port);
        return 1;
    }
    // The port is asked of the session rather than taken from the arguments, because with --listen
    // 0 the real number is known only after the start. A session that meets through a relay prints
    // its room code instead, when onRoomCode is called.
    if (args.session.server && args.session.relay.empty()) {
        std::printf("listening on %u\n", static_cast<unsigned>(session.listeningPort()));
        std::fflush(stdout);
    }
    // Returns the status passed to QCoreApplication::exit, either by onFinished or by the watch on
    // standard input.
    return app.exec();
}

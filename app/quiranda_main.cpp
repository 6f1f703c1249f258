// SPDX-License-Identifier: GPL-3.0-or-later
// QUIRANDA: the table window. Start-up shows the splash and advances its bar while the table
// window and the options dialog are made, then runs the window's message loop until it closes.
//
//   quiranda [--settings FILE] [--screenshot FILE.png [--players 2|4]] [--zoom FACTOR]
//            [--practice [--level 0|1|2]] [--bind ADDRESS] [--relay HOST:PORT] [--version] [--help]
//            [--bench-...: see bench_options.h]
// The options are read before anything of Qt is made, so that --help, --version and a bad
// argument need no display.
//
// --practice starts a computer opponent beside the window and joins its table as the client.
// --screenshot renders the table window in its start-up state, off screen, to a PNG and exits.
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <QApplication>
#include <QDateTime>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_hooks.h"
#include "bench_options.h"
#include "cli/command_line.h"
#include "driver/bot_player.h"
#include "driver/practice.h"
#include "four_practice.h"
#include "four_sample.h"
#include "net/relay_link.h"
#include "net/room_listing.h"
#include "net/sockets_on_demand.h"
#include "rules/errors.h"
#include "settings/settings_path.h"
#include "table/qt_services.h"
#include "table/table.h"
#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"
#include "ui/widgets/after_first_paint.h"
#include "ui/widgets/first_frame_report.h"
#include "ui/widgets/idle_trim.h"
#include "ui/widgets/label_widget.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/splash_screen.h"
#include "ui/widgets/table_window.h"
#include "ui/widgets/widget_dialogs.h"
#include "ui/widgets/window_sight.h"
#include "version.h"
#include "view/dialogs/splash_window.h"

namespace {

namespace cli = quiranda::cli;
using quiranda::widgets::FirstFrame;

// The text of --help; the manual page is made from it too.
constexpr const char* kUsage =
    "Usage: quiranda [--practice [--level 0|1|2]] [--relay HOST:PORT] [options]\n"
    "  or:  quiranda --screenshot FILE.png [--settings FILE] [--zoom FACTOR] [--players 2|4]\n"
    "\n"
    "The table window of QUIRANDA: Truco paulista for two players over the network, or against\n"
    "the computer.\n"
    "\n"
    "  --practice           play against the computer: quiranda-bot (taken from beside this\n"
    "                       program, else from PATH) listens on 127.0.0.1 and the window joins\n"
    "                       it\n"
    "  --level 0|1|2        with --practice: 0 random legal moves, 1 rules of thumb, 2 search\n"
    "                       (default 2)\n"
    "  --rules paulista|velha|limpo|mineiro\n"
    "                       the rule set of practice and of the games this window opens:\n"
    "                       truco paulista, manilha velha (fixed manilhas), baralho limpo (24\n"
    "                       cards) or truco mineiro (default: the one chosen last)\n"
    "  --bind ADDRESS       a server opened in this window listens on this numeric local\n"
    "                       address only (default: every address of the computer)\n"
    "  --relay HOST:PORT    the meeting server of the rooms on the internet (instead of the\n"
    "                       one in the options)\n"
    "  --settings FILE      keep the settings in FILE instead of\n"
    "                       ~/.config/quiranda/quiranda.INI\n"
    "  --zoom FACTOR        draw the window at FACTOR times its design size, 1 to 3 (1.25,\n"
    "                       2, ...); by default the zoom last chosen in the menu, else the one\n"
    "                       at which the window is about half the screen's height (1 for\n"
    "                       --screenshot)\n"
    "  --screenshot FILE.png\n"
    "                       draw the table window as it looks at start-up, off screen, into\n"
    "                       FILE.png and exit\n"
    "  --players 2|4        the table for two (the default), or for four: with --practice,\n"
    "                       the player and a computer partner against two computer\n"
    "                       opponents; with --screenshot, the table in the middle of a hand\n"
    "  --version            the program's version\n"
    "  --help               this text\n"
    "\n";

struct Options {
    std::string screenshot;
    std::string settingsFile;  // the settings file to use instead of the one beside the program
    int practiceLevel = -1;    // a computer opponent of this level, or none
    std::string rules;  // the rule set of the games this window opens; empty: the settings' choice
    std::string bind;   // the one local address a server listens on (default: all)
    std::string relay;  // the meeting server for rooms, instead of the options' one
    int zoomPercent = 0;  // the zoom asked for, or 0
    int players = 2;      // the seats at the table
    quiranda::app::BenchOptions bench;
};

// A numeric IPv4 or IPv6 address (no name to look up).
bool isNumericAddress(const char* text) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (getaddrinfo(text, nullptr, &hints, &found) != 0) return false;
    freeaddrinfo(found);
    return true;
}

std::string usage() {
    return std::string(kUsage) + quiranda::app::BenchOptions::kUsage;
}

Options parse(int argc, char** argv) {
    Options o;
    bool practice = false;
    int level = -1;
    std::vector<cli::Option> table{
        {"screenshot", "FILE.png", cli::store(o.screenshot)},
        {"settings", "FILE", cli::store(o.settingsFile)},
        {"practice", "", cli::set(practice)},
        {"level", "0|1|2",
         [&](const std::string& v) {
             level = static_cast<int>(cli::oneOf(v, {"0", "1", "2"}));
         }},
        {"rules", "paulista|velha|limpo|mineiro",
         [&](const std::string& v) {
             cli::oneOf(v, {"paulista", "velha", "limpo", "mineiro"});
             o.rules = v;
         }},
        {"bind", "ADDRESS",
         [&](const std::string& v) {
             if (!isNumericAddress(v.c_str())) throw cli::BadValue("needs a numeric local address");
             o.bind = v;
         }},
        {"relay", "HOST:PORT",
         [&](const std::string& v) {
             if (v.find(':') == std::string::npos) throw cli::BadValue("needs HOST:PORT");
             o.relay = v;
         }},
        {"players", "2|4",
         [&](const std::string& v) {
             o.players = cli::oneOf(v, {"2", "4"}) == 0 ? 2 : 4;
         }},
        {"zoom", "FACTOR",
         [&](const std::string& v) {
             o.zoomPercent = static_cast<int>(cli::decimal(v, 1, 3) * 100 + 0.5);
         }},
    };
    o.bench.addTo(table);
    const cli::Program program{"quiranda", std::string(quiranda::kProgramVersion), usage()};
    cli::parseOrExit(program, table, argc, argv);
    if (level >= 0 && !practice) cli::refuse(program, "--level goes with --practice");
    if (practice) o.practiceLevel = level >= 0 ? level : 2;
    if (o.players == 4 && o.screenshot.empty() && !practice)
        cli::refuse(program, "--players 4 goes with --practice or --screenshot");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    if (!options.screenshot.empty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::future<void> fonts = quiranda::widgets::loadFontConfigurationAhead();
    QApplication app(argc, argv);
    // Qt cuts the conversion and scaling of large pictures into slices for its global pool, one
    // thread per core. The table's pictures are small: a start-up that starts a dozen threads,
    // each with a stack and an allocator arena of its own that stay for half a minute, spends
    // more than the slices save.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    using namespace quiranda;
    fonts.wait();
    widgets::applyApplicationLook();
    // The splash already speaks the player's language: the settings file is read for it here,
    // before the table reads it.
    const std::string settingsPath = settingsFilePath(argv[0], options.settingsFile);
    const bool storedSettings = options.screenshot.empty() || !options.settingsFile.empty();
    const Bytes storedLanguage =
        storedSettings ? loadLanguage(IniFile(settingsPath).values()) : Bytes();
    language::useLanguage(languageToSpeak(storedLanguage));

    // Steps 1 to 4: the splash, whose hidden image gives the application its icon.
    ui::SplashWindow splashModel;
    auto splash = std::make_unique<widgets::SplashScreen>(splashModel);
    QApplication::setWindowIcon(widgets::applicationIcon());
    QGuiApplication::setDesktopFileName("io.github.quiranda.quiranda");
    const bool interactive = options.screenshot.empty();
    // The art lettering is drawn from glyph outlines, slow enough to start it on other threads
    // while the windows are made and mapped; each label takes its picture at its first paint.
    widgets::prepareLettering(splash.get());
    if (interactive) splash->showNow();
    splash->advance(10);

    // The application title "QUIRANDA 4.1" captions the error box (the table's AppException)
    // and names the task-bar entry through the desktop file; the window keeps its own caption.
    // The program's name stays plain, so the desktop matches the window to that entry.
    QApplication::setApplicationName("quiranda");
    splash->advance(25);

    SocketsOnDemand sockets(SocketsOnDemand::programFolders());
    sockets.ListenAddr = options.bind;
    // The same socket, also able to meet the other player in a room of a meeting server.
    RelayLink relay(sockets);
    // The public rooms' list, on a socket of its own (loaded, like the game's, when first used).
    SocketsOnDemand listingSockets(SocketsOnDemand::programFolders());
    RoomListing listing(listingSockets);
    QtWaits waits;
    widgets::WidgetDialogs dialogs;
    // The memory bench lets the computer play the player's side too, and answer its questions.
    bot::BotDialogs autoplayDialogs;
    const bool practice = options.practiceLevel >= 0;
    const bool autoplay =
        options.bench.autoplayHands > 0 && (practice || !options.bench.join.empty());
    // Against the practice opponent autoplay runs as fast as both can; against a server of its
    // own it keeps the game's pace, pauses and all, as a person's window would.
    const bool fastAutoplay = autoplay && practice;
    waits.instant = fastAutoplay;
    SystemRandom random;
    Table table(Services::throughRooms(
        relay, waits, autoplay ? static_cast<DialogService&>(autoplayDialogs) : dialogs, random));
    dialogs.guard = widgets::tableGuard(table);
    table.services().listing = &listing;
    TableHooks hooks(table);
    hooks.isActiveApplication = widgets::applicationIsActive;
    // The screenshot shows the table as a first start does, unless a settings file is named.
    if (storedSettings) table.useSettingsFile(settingsPath);

    widgets::TableWindow window(table);
    // The screenshot shows the design size unless a zoom is asked for.
    table.setZoom(
        window.startingZoom(interactive ? options.zoomPercent : std::max(options.zoomPercent, 100)),
        false);
    dialogs.setOwner(&window);
    waits.paint = [&window] { window.paintNow(); };
    TimerDriver timers(table.view, fastAutoplay ? 0.0 : 1.0);
    timers.setScale("Luzes", 1.0);
    timers.setScale("PiscaLuz", 1.0);
    timers.setScale("VersionWait", 1.0);
    timers.setScale("Volta", 1.0);
    // The address of the "IP: " label looks up this computer's own name, which may wait on the
    // network: it is asked once the table is on screen (a screenshot shows it at once).
    std::optional<widgets::AfterFirstPaint> showAddress;
    if (interactive) {
        hooks.localAddressText = [] { return Bytes(); };
        showAddress.emplace(&window, [&table, &hooks] {
            hooks.localAddressText = nullptr;
            table.guarded([&table] { table.showLocalAddress(); });
        });
    }
    FirstFrame firstFrame;
    if (options.bench.reportFirstFrame) window.installEventFilter(&firstFrame);

    // An error in the window's creation is shown in an error box, and the rest of the
    // creation is skipped; the window is still shown.
    try {
        table.FormCreate();
    } catch (const std::exception& e) {
        dialogs.messageBox(kApplicationTitle, e.what(), BoxIcon::Error);
    }
    if (!options.relay.empty()) table.relayAddress = options.relay;
    if (options.bench.idle) table.view.Luzes.setEnabled(false);
    window.show();
    // Nothing animates for nobody: a minimised, unmapped or wholly covered window holds its idle
    // lights, and so does one whose program lost the focus (they stand still then anyway).
    std::optional<widgets::WindowSight> sight;
    std::optional<widgets::AfterFirstPaint> watchCover;
    if (interactive) {
        sight.emplace(&window);
        widgets::holdAnimationsUnseen(timers, *sight);
        watchCover.emplace(&window, [&sight] { sight->watchForCover(); });
    }
    // From here on every error that reaches the message loop goes to the error box.
    const widgets::Guard guarded = widgets::tableGuard(table);
    guarded([&] { table.FormShow(); });
    widgets::prepareLettering(&window);  // after the status line has its greeting
    splash->advance(40);

    // The options dialog lives from here to the end.
    guarded([&] { table.createOptionsDialog(); });
    splash->advance(25);
    splash->advance(10);
    // Closed for good: a hidden window keeps its back buffer, a third of a megabyte of memory
    // shared with the display, for as long as it lives.
    splash.reset();
    widgets::forgetPicture({ui::Picture::Kind::Splash, 0});
    // Only a player who named a meeting server (or whose package did) has it asked anything.
    if (interactive) guarded([&] { table.inviteToWaitingRooms(); });

    if (!interactive) {
        if (options.players == 4) app::showSampleHandForFour(table.view, "VOCÊ"_w);
        QApplication::processEvents();
        const QPixmap shot = window.grab();
        if (!shot.save(QString::fromStdString(options.screenshot), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", options.screenshot.c_str());
            return 1;
        }
        return 0;
    }
    window.activateWindow();

    // Practice: the computer listens on this machine only and starts the match once the
    // player's name arrives; it goes when the window does.
    std::unique_ptr<bot::PracticeOpponent> opponent;
    if (!options.rules.empty()) table.chooseRuleSet(*quiranda::rules::ruleSetNamed(options.rules));
    // The computer hosts practice under the rule set this window would open a game with.
    const auto practiceRules = [&table] {
        const std::string_view key = table.hostRuleSet().key;
        return QStringList{"--rules",
                           QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))};
    };
    std::unique_ptr<app::FourPractice> fourPractice;
    if (options.practiceLevel >= 0 && options.players == 4) {
        table.keepMatchForRestart = false;
        guarded([&] {
            fourPractice = std::make_unique<app::FourPractice>(table, options.practiceLevel);
        });
    } else if (options.practiceLevel >= 0) {
        // The computer player goes with the window: no practice match is kept for a restart.
        table.keepMatchForRestart = false;
        opponent = bot::beginPractice(
            table, bot::findBotProgram(), options.practiceLevel,
            (fastAutoplay ? QStringList{"--fast"} : QStringList{}) + practiceRules());
    } else {
        // A window killed in the middle of a match offers to come back to it.
        guarded([&] { table.offerKeptMatch(); });
    }
    // A match whose other player lost his connection goes on against the computer, at the
    // player's word, as a practice match.
    hooks.continueAgainstComputer = [&] {
        if (auto seat = bot::takeEmptySeat(table, bot::findBotProgram(), table.computerLevel()))
            opponent = std::move(seat);
    };
    // A level chosen in the "Praticar" menu on a free table: a practice match at it.
    hooks.practiceAgainstComputer = [&](int level) {
        fourPractice.reset();
        opponent = bot::beginPractice(table, bot::findBotProgram(), level, practiceRules());
    };
    if (options.bench.servePort)
        app::serveOneHand(table, sockets, guarded, options.bench.servePort);
    if (!options.bench.join.empty()) app::joinServer(table, sockets, options.bench.join);
    widgets::IdleTrim trim(table.view);
    std::unique_ptr<app::LoopGapWatch> gaps;
    if (options.bench.loopGaps) gaps = std::make_unique<app::LoopGapWatch>();
    std::unique_ptr<bot::BotPlayer> autoplayer;
    if (autoplay)
        autoplayer =
            app::playHands(table, autoplayDialogs, options.bench.autoplayHands, practice, [&gaps] {
                if (gaps) gaps->print();
            });
    return app.exec();
}

// QUIRANDA: the table window. Start-up shows the splash and advances its bar while the table
// window and the options dialog are made, then runs the window's message loop until it closes.
//
//   quiranda [--settings FILE] [--screenshot FILE.png] [--practice [--level 0|1|2]]
//            [--bind ADDRESS] [--relay HOST:PORT]
//
// --practice starts a computer opponent beside the window and joins its table as the client.
// --screenshot renders the table window in its start-up state, off screen, to a PNG and exits.
#include <sys/resource.h>
#include <QApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <string>

#include "bot/driver/practice.h"
#include "game/errors.h"
#include "game/table.h"
#include "net/qt_sockets.h"
#include "net/relay_link.h"
#include "settings/settings_path.h"
#include "ui/model/dialogs/splash_window.h"
#include "ui/model/qt_services.h"
#include "ui/widgets/first_frame_report.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/label_widget.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/splash_screen.h"
#include "ui/widgets/table_window.h"
#include "ui/widgets/widget_dialogs.h"

namespace {

using quiranda::widgets::FirstFrame;

struct Options {
    std::string screenshot;
    std::string settingsFile;  // the settings file to use instead of the one beside the program
    bool reportFirstFrame = false;  // bench: print when the first frame has been painted
    bool idle = false;              // bench: the lights stay off
    int practiceLevel = -1;         // a computer opponent of this level, or none
    std::string servePort;          // bench: open a server and start a match once a peer joins
    std::string bind;               // the one local address a server listens on (default: all)
    std::string relay;              // the meeting server for rooms, instead of the options' one
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc)
            o.screenshot = argv[++i];
        else if (a == "--settings" && i + 1 < argc)
            o.settingsFile = argv[++i];
        else if (a == "--bench-first-frame")
            o.reportFirstFrame = true;
        else if (a == "--bench-idle")
            o.idle = true;
        else if (a == "--practice" && o.practiceLevel < 0)
            o.practiceLevel = 2;
        else if (a == "--level" && o.practiceLevel >= 0 && i + 1 < argc &&
                 std::strlen(argv[i + 1]) == 1 && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '2')
            o.practiceLevel = argv[++i][0] - '0';
        else if (a == "--bench-serve" && i + 1 < argc)
            o.servePort = argv[++i];
        else if (a == "--bind" && i + 1 < argc && !QHostAddress(QString(argv[i + 1])).isNull())
            o.bind = argv[++i];
        else if (a == "--relay" && i + 1 < argc && std::strchr(argv[i + 1], ':'))
            o.relay = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: quiranda [--settings FILE] [--screenshot FILE.png] "
                         "[--practice [--level 0|1|2]] [--bind ADDRESS] [--relay HOST:PORT]\n"
                         "  --bind ADDRESS  a server opened here listens on this numeric local "
                         "address only\n"
                         "  --relay HOST:PORT  the meeting server of the rooms on the internet "
                         "(instead of the one in the options)\n");
            return false;
        }
    }
    return true;
}

// The table at rest in a hand, for the bench: a server that the peer (bench/window/hand_peer)
// joins; the match starts as the New game button would once the peer has a name, and the first
// card is played as a person would, so the table then waits for the opponent.
void serveOneHand(quiranda::Table& table, quiranda::QtSockets& sockets,
                  const quiranda::widgets::Guard& guarded, const std::string& port) {
    using namespace quiranda;
    table.myName = "BANCADA";
    sockets.Port = port;
    table.isServer = true;
    sockets.listen();
    // Every step runs on the next pass of the loop, outside the handler that announced it.
    auto playFirstCard = [&table, guarded] {
        auto listener = std::make_shared<int>(-1);
        *listener = table.view.addListener([&table, guarded, listener](ui::Control&, ui::Prop) {
            const ui::CardView& first = table.view.Sua1;
            if (*listener < 0 || !first.visible() || !first.enabled() ||
                first.handler() != ui::CardHandler::Jogar)
                return;
            const int id = *listener;
            *listener = -1;
            QTimer::singleShot(0, [&table, guarded, id] {
                table.view.removeListener(id);
                guarded([&] { table.view.Sua1.clickCard(); });
            });
        });
    };
    auto started = std::make_shared<bool>(false);
    table.afterEvent = [&table, guarded, playFirstCard, started] {
        if (*started || !table.connected || table.opponentName.empty()) return;
        *started = true;
        QTimer::singleShot(0, [&table, guarded, playFirstCard] {
            table.afterEvent = nullptr;
            playFirstCard();
            guarded([&] { table.view.Novob.click(); });
        });
    };
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::future<void> fonts = quiranda::widgets::loadFontConfigurationAhead();
    QApplication app(argc, argv);
    if (!parse(argc, argv, options)) return 2;
    using namespace quiranda;
    fonts.wait();
    widgets::applyApplicationLook();

    // Steps 1 to 4: the splash, whose hidden image gives the application its icon.
    ui::SplashWindow splashModel;
    widgets::SplashScreen splash(splashModel);
    QApplication::setWindowIcon(widgets::applicationIcon());
    QGuiApplication::setDesktopFileName("quiranda");
    const bool interactive = options.screenshot.empty();
    // The art lettering is drawn from glyph outlines, slow enough to start it on other threads
    // while the windows are made and mapped; each label takes its picture at its first paint.
    widgets::prepareLettering(&splash);
    if (interactive) splash.showNow();
    splash.advance(10);

    // The application title "QUIRANDA 4.1" captions the error box (the table's AppException)
    // and names the task-bar entry through the desktop file; the window keeps its own caption.
    // The program's name stays plain, so the desktop matches the window to that entry.
    QApplication::setApplicationName("quiranda");
    splash.advance(25);

    QtSockets sockets;
    sockets.ListenAddr = options.bind;
    // The same socket, also able to meet the other player in a room of a meeting server.
    RelayLink relay(sockets);
    QtWaits waits;
    widgets::WidgetDialogs dialogs;
    SystemRandom random;
    Table table({relay, waits, dialogs, random, &relay});
    dialogs.guard = widgets::tableGuard(table);
    table.isActiveApplication = widgets::applicationIsActive;
    // The screenshot shows the table as a first start does, unless a settings file is named.
    if (interactive || !options.settingsFile.empty())
        table.useSettingsFile(settingsFilePath(argv[0], options.settingsFile));

    widgets::TableWindow window(table);
    dialogs.setOwner(&window);
    waits.paint = [&window] { window.paintNow(); };
    TimerDriver timers(table.view, 1.0);
    FirstFrame firstFrame;
    if (options.reportFirstFrame) window.installEventFilter(&firstFrame);

    // An error in the window's creation is shown as the platform would, and the rest of the
    // creation is skipped; the window is still shown.
    try {
        table.FormCreate();
    } catch (const std::exception& e) {
        dialogs.messageBox(kApplicationTitle, e.what(), BoxIcon::Error);
    }
    if (!options.relay.empty()) table.relayAddress = options.relay;
    if (options.idle) table.view.Luzes.setEnabled(false);
    window.show();
    // From here on every error that reaches the message loop goes to the error box.
    const widgets::Guard guarded = widgets::tableGuard(table);
    guarded([&] { table.FormShow(); });
    widgets::prepareLettering(&window);  // after the status line has its greeting
    splash.advance(40);

    // The options dialog lives from here to the end.
    guarded([&] { table.CreateOptionsDialog(); });
    splash.advance(25);
    splash.advance(10);
    splash.hide();

    if (!interactive) {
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
    if (options.practiceLevel >= 0) {
        opponent =
            std::make_unique<bot::PracticeOpponent>(bot::botProgramBeside(), options.practiceLevel);
        if (!bot::startPractice(table, *opponent, table.myName))
            dialogs.messageBox(kApplicationTitle,
                               "Não foi possível iniciar o adversário do computador"_w,
                               BoxIcon::Error);
    }
    if (!options.servePort.empty()) serveOneHand(table, sockets, guarded, options.servePort);
    return app.exec();
}

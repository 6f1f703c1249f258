// The table logic without any window: opens a server (or connects to one) and logs what the peer
// sends, until the connection ends. Useful to check the wire from a terminal.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "game/table.h"
#include "net/qt_sockets.h"
#include "ui/model/qt_services.h"

namespace {

// Takes the place of a person at the table: confirm() says yes to every question and no call waits
// for input, so the table is never held up by a dialog. Messages go to standard error.
class ConsoleDialogs : public quiranda::DialogService {
  public:
    void messageBox(std::string_view caption, std::string_view text, quiranda::BoxIcon) override {
        std::fprintf(stderr, "[%s] %s\n", quiranda::cp1252::toUtf8(caption).c_str(),
                     quiranda::cp1252::toUtf8(text).c_str());
    }
    bool confirm(std::string_view) override { return true; }
    // The form is marked open before onShow runs and closed straight after it, so the caller gets
    // control back without anyone answering.
    void showModal(quiranda::ui::Form& f) override {
        f.setOpen(true);
        if (f.onShow) f.onShow();
        f.close();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: quiranda-core --listen PORT | --connect HOST PORT   (headless table)");
        return argc < 2 ? 2 : 0;
    }
    // The services are declared before the table that is given them, so they are destroyed after
    // it.
    quiranda::QtSockets sockets;
    quiranda::QtWaits waits;
    ConsoleDialogs dialogs;
    quiranda::SystemRandom random;
    quiranda::Table table({sockets, waits, dialogs, random});
    quiranda::TimerDriver timers(table.view);
    // Installed before the table is started, so that the log begins with the first frame. The
    // asterisks show where a frame begins and ends, blanks included.
    table.frameTap = [](std::string_view f, bool sent) {
        std::fprintf(stderr, "%s *%s*\n", sent ? ">" : "<", quiranda::cp1252::toUtf8(f).c_str());
    };
    table.FormCreate();
    table.FormShow();
    table.myName = "CORE";
    if (std::strcmp(argv[1], "--listen") == 0 && argc >= 3) {
        // The port and the role are set first, because listen() takes no arguments.
        sockets.Port = argv[2];
        table.isServer = true;
        sockets.listen();
    } else if (std::strcmp(argv[1], "--connect") == 0 && argc >= 4) {
        sockets.IPAddr = argv[2];
        sockets.Port = argv[3];
        sockets.connect();
    } else {
        std::fputs("bad arguments; see --help\n", stderr);
        return 2;
    }
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Floods a table with tiny frames from a raw peer over loopback: empty frames, then short chat
// lines. Prints the CPU the whole process spent (the peer's writes included) per 100 MB, and how
// long the next game frame took to be handled once the peer had written the last byte.
//
//   flood-window [--window] [MB]     (default 20 MB of each; --window shows the table window,
//                                     on the offscreen platform unless one is set)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "support/test_table.h"
#include "ui/widgets/table_window.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool flood(RawPeer& peer, const std::string& pattern, std::size_t total) {
    std::string block;
    while (block.size() < (1u << 20)) block += pattern;
    for (std::size_t sent = 0; sent < total; sent += block.size()) {
        peer.socket.write(block.data(), static_cast<qint64>(block.size()));
        if (!pumpUntil([&] { return peer.socket.bytesToWrite() < (1 << 20); }, 600000))
            return false;
    }
    return pumpUntil([&] { return peer.socket.bytesToWrite() == 0; }, 600000);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool withWindow = false;
    std::size_t mb = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0)
            withWindow = true;
        else
            mb = static_cast<std::size_t>(std::stoul(argv[i]));
    }

    TestTable server("SERVIDOR");
    std::unique_ptr<widgets::TableWindow> window;
    if (withWindow) {
        window = std::make_unique<widgets::TableWindow>(server.table);
        window->show();
        server.waits.paint = [&] { window->paintNow(); };
    }
    RawPeer peer(server.openServer());
    // The peer keeps little in its own system buffer, so that when it has written its last byte
    // the flood has about reached the table: the time to the next frame is then the table's.
    peer.socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**FO:3*");
    if (!pumpUntil([&] { return server.table.players().opponentName == "ZECA"; })) return 1;
    // The kit's record of every frame would grow with the flood.
    server.stopRecordingFrames();

    int pause = 100;
    for (const char* pattern : {"**", "*<ZECA>oi*"}) {
        const double cpu = cpuSeconds();
        if (!flood(peer, pattern, mb << 20)) return 1;
        QElapsedTimer answered;
        answered.start();
        ++pause;
        peer.send("*T:" + std::to_string(pause) + "*");
        if (!pumpUntil([&] { return server.table.options().pauseTime == pause; }, 600000)) return 1;
        const double ms = static_cast<double>(answered.nsecsElapsed()) / 1e6;
        const double used = cpuSeconds() - cpu;
        std::printf("%-8s %-12s %4zu MB  cpu %7.2f s  (%7.2f s per 100 MB)  next frame %8.1f ms\n",
                    withWindow ? "window" : "headless", pattern, mb, used,
                    used * 100.0 / static_cast<double>(mb), ms);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// hand-peer PORT: the other side of the at-rest bench. Joins the table window that
// `quiranda --bench-serve PORT` opened on this machine, cuts when asked and never plays, so
// the window sits in a live hand waiting for this opponent. Prints "in-hand" once it is this
// side's turn to play, and runs until it is stopped.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hand-peer PORT\n");
        return 2;
    }
    TestTable peer("PARCEIRO");
    ScriptedPlayer player(peer);
    player.stopBeforeTrick = 1;
    bool told = false;
    peer.table.view.addListener([&](ui::Control&, ui::Prop) {
        const ui::CardView& first = peer.table.view.Sua1;
        const bool ourTurn =
            first.visible() && first.enabled() && first.armed() == rules::ActionKind::Play;
        if (told || !ourTurn) return;
        told = true;
        std::printf("in-hand\n");
        std::fflush(stdout);
    });
    std::optional<TableWatch> trace;
    if (std::getenv("HAND_PEER_TRACE"))
        trace.emplace(peer.table, [](std::string_view f, bool sent) {
            std::fprintf(stderr, "%s %.*s\n", sent ? ">" : "<", int(f.size()), f.data());
        });
    peer.connectTo(static_cast<quint16>(std::atoi(argv[1])));
    return app.exec();
}

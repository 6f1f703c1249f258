// Putting messages on the wire and cutting the received stream back into messages; the server
// side's version check on the first message of every connection.
#include "game/errors.h"
#include "game/table.h"

namespace quiranda {

void Table::SendFrame(std::string_view message) {
    // Nothing is queued while no peer is connected: the message is simply dropped.
    if (!connected) return;
    if (frameTap) frameTap(message, true);
    Sockets1.sendText(frame(message));
    if (!engine_.take(message, isServer)) ++ownStepsRefused_;
    refreshPlayControls();
}

void Table::Sockets1DataAvailable(SocketHandle socket) {
    Sockets1.setCurrentSocket(socket);
    const Bytes chunk = Sockets1.receiveText();
    guarded([&] { SplitFrames(chunk); });
}

void Table::SplitFrames(std::string_view chunk) {
    // The whole read is split before any frame is handled: a handler that waits in a nested loop
    // may receive the next read, which continues the stream where this one ended.
    FrameSplitter::Result r = splitter_.feed(chunk);
    if (r.overflowed) LogUnknown("Mensagem longa demais descartada (mais de 8192 bytes)");
    // Frames that follow a refused version in the same read are routed, not checked again.
    bool refused = false;
    for (std::string_view f : r.frames) {
        if (frameTap) frameTap(f, false);
        // An error abandons only the handler that raised it; the next frames go on in order
        // once its box is closed.
        runHandler([&] {
            if (isServer && !handshakeDone && !refused) {
                CheckVersion(f);
                refused = !handshakeDone;
            } else if (isServer && onlyServerSends(routeFor(f, true))) {
                LogUnknown(f);
            } else if (!engine_.take(f, !isServer)) {
                // A step its sender may not take now (a card out of turn, an answer to no
                // call): shown in the log, not obeyed.
                ++peerStepsRefused_;
                LogUnknown(f);
            } else {
                refreshPlayControls();
                RouteFrame(f);
            }
        });
    }
}

void Table::CheckVersion(std::string_view frame) {
    handshakeDone = true;
    if (frame == kVersionLiteral) return;
    RefuseVersion();
}

void Table::RefuseVersion() {
    constexpr auto refusal = "Versões dos aplicativos são incompatíveis..."_w;
    SendFrame(refusal);
    RouteFrame(refusal);

    listening = false;
    RouteFrame("LIMPATUDO");
    view.Placar.setEnabled(false);
    view.Novob.setEnabled(false);
    handLive = false;
    view.Em.setEnabled(false);

    if (Sockets1.hasConnectedSocket()) Sockets1.disconnect();
    if (Sockets1.hasListeningSocket()) Sockets1.cancelListen();
    handshakeDone = false;
    splitter_.reset();

    view.Connect.setEnabled(true);
    view.Listen.setEnabled(true);
    view.CloseB.setEnabled(false);
    view.Servidor.setEnabled(true);
    view.Cliente.setEnabled(true);
    view.Desconectar.setEnabled(false);
    connected = false;

    view.Placar.setEnabled(true);
    DisableQuickButtons();
    services_.dialogs.messageBox(kApplicationTitle,
                                 "As versões são incompatíveis entre o SERVIDOR e o CLIENTE"_w,
                                 BoxIcon::Information);
}

}  // namespace quiranda

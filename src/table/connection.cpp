// SPDX-License-Identifier: GPL-3.0-or-later
// The connection's life: opening a server, connecting to one, the socket's events, tearing the
// connection down from either side, and the players' names and photos that travel with it.
#include <string>
#include <utility>

#include "rules/number.h"
#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/name_dialog.h"
#include "table/dialogs/open_server_dialog.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

void Table::ListenClick() {
    connection_.identitySent = false;
    view.PiscaLuz.setEnabled(false);
    view.Luzes.setEnabled(false);
    ui::TForm8 photos(*this);
    ui::TForm9 dialog(*this, photos);
    services_.dialogs.showModal(dialog);
}

void Table::ServidorClick() {
    ListenClick();
}

void Table::ConnectClick() {
    askWhereToConnect(false);
    connection_.isServer = false;
}

void Table::askWhereToConnect(bool room) {
    view.PiscaLuz.setEnabled(false);
    view.Luzes.setEnabled(false);
    // A host name that does not resolve is reported by the component in a box of its own.
    Sockets1.showMessage = [this](std::string_view caption, std::string_view text) {
        services_.dialogs.messageBox(caption, text, BoxIcon::Error);
    };
    ui::TForm8 dialog(*this);
    if (room) dialog.roomMode();
    services_.dialogs.showModal(dialog);
}

void Table::ClienteClick() {
    ConnectClick();
}

void Table::DesconectarClick() {
    CloseBClick();
}

// Each player edits only the panel of his own role, and only while connected: the client side's
// player is on the left (Label2), the server side's on the right (Label3).
void Table::Label2DblClick() {
    if (!connection_.connected || connection_.isServer) return;
    ui::TForm8 photos(*this);
    ui::TForm10 dialog(*this, photos);
    services_.dialogs.showModal(dialog);
}

void Table::Label3DblClick() {
    if (!connection_.connected || !connection_.isServer) return;
    ui::TForm8 photos(*this);
    ui::TForm10 dialog(*this, photos);
    services_.dialogs.showModal(dialog);
}

void Table::Sockets1SessionAvailable(SocketHandle) {
    guarded([&] {
        // A second caller is not taken: it waits in the listening queue.
        if (connection_.connected) return;
        connection_.connected = true;
        const SocketHandle h = Sockets1.accept();
        forgetReceivedFrames();
        peerRejoins_ = false;
        forgetPeerRuleSets();
        peerLeftForGood_ = false;
        // During a wait for the player who left, whoever calls must show the match's token.
        if (rejoinWait_.active)
            rejoinWait_.callerUndecided = true;
        else
            token_.reset();
        // A stranger who says nothing must not hold the only seat: the version is due soon.
        view.VersionWait.setEnabled(false);
        view.VersionWait.setEnabled(true);
        view.Memo1.addLine(
            ui::fill(ui::Shown::tr("Cliente conectado: socket(%1) IP=%2 Port=%3"),
                     {std::to_string(h), Sockets1.peerAddress(h), Sockets1.peerPort(h)}));
        connection_.listening = false;
        view.Label9.setCaption(ui::Shown::tr("Servidor"));
        view.Listen.setEnabled(false);
        view.Novob.setEnabled(true);
        view.Servidor.setEnabled(false);
        view.Cliente.setEnabled(false);
        view.Desconectar.setEnabled(true);
        introducePlayer(view.Label3);
        enableQuickButtons();
    });
}

void Table::introducePlayer(ui::Control& nameLabel) {
    if (connection_.identitySent) return;
    nameLabel.setCaption(players_.myName);
    SendFrame("N:" + players_.myName);
    SendFrame("FO:" + std::to_string(players_.myPhoto));
    connection_.identitySent = true;
}

void Table::showConnectionButtons(bool engaged) {
    // Engaged (listening or connected), only closing and disconnecting are offered; otherwise
    // only the ways to open or join a game.
    for (ui::Control* c : {&view.Connect, &view.Listen, &view.Servidor, &view.Cliente})
        c->setEnabled(!engaged);
    view.CloseB.setEnabled(engaged);
    view.Desconectar.setEnabled(engaged);
}

void Table::Sockets1SessionConnected(SocketHandle socket) {
    guarded([&] {
        if (connection_.connected) return;
        connection_.connected = true;
        forgetReceivedFrames();
        peerRejoins_ = false;
        forgetPeerRuleSets();
        peerLeftForGood_ = false;
        if (rejoinWait_.active)
            rejoinWait_.presenting = true;
        else
            token_.reset();
        view.Label9.setCaption(ui::Shown::tr("Cliente"));
        showConnectionButtons(true);
        view.Memo1.setCurrentColor(ui::kLogSilver);
        view.Memo1.addLine(ui::fill(ui::Shown::tr("Conectado com IP=%1 na porta #%2"),
                                    {Sockets1.peerAddress(socket), Sockets1.peerPort(socket)}));
        SendFrame(kVersionLiteral);
        if (rejoinOffered) SendFrame(rules::kRejoinOffer);
        offerRuleSets();
        view.Novob.setEnabled(true);
        introducePlayer(view.Label2);
        enableQuickButtons();
    });
}

void Table::Sockets1SessionClosed(SocketHandle socket) {
    guarded([&] {
        // Gone without leaving (the other program killed, the network down): the match waits.
        if (keepMatchForRejoin()) return;
        if (connection_.isServer) connection_.listening = false;
        view.Memo1.addLine(
            ui::fill(ui::Shown::tr("Ultima conexão no socket(%1)"_w), {std::to_string(socket)}));
        view.Memo1.addLine(ui::Shown::tr("Desconectado..."));
        Sockets1.setCurrentSocket(socket);
        connection_.connected = false;
        flow_.handLive = false;
        connection_.listening = false;
        view.Placar.setEnabled(false);
        view.Novob.setEnabled(false);
        CloseBClick();
    });
}

void Table::Sockets1SendBacklogFull(SocketHandle socket) {
    guarded([&] {
        logUnknown(ui::Shown::tr("Conexão fechada: o outro lado não lê o que recebe"_w));
        Sockets1SessionClosed(socket);
    });
}

void Table::VersionWaitTimer() {
    view.VersionWait.setEnabled(false);
    // During the wait the time covers every step until the caller is known: the version, the
    // offer of the way back and the token.
    if (connection_.connected && callerUndecided())
        return turnAwayCaller(
            ui::fill(ui::Shown::tr("Conexão fechada: a chave da partida não veio em %1 s"_w),
                     {std::to_string(view.VersionWait.interval() / 1000)}),
            ui::Shown::tr("Chamada sem a chave recusada"), true);
    if (!connection_.isServer || !connection_.connected || connection_.handshakeDone) return;
    letClientGo(ui::fill(ui::Shown::tr("Conexão fechada: o cliente não mandou a versão em %1 s"_w),
                         {std::to_string(view.VersionWait.interval() / 1000)}));
}

void Table::letClientGo(std::string_view why) {
    if (!why.empty()) logUnknown(why);
    rejoinWait_.callerUndecided = false;
    view.VersionWait.setEnabled(false);
    Sockets1.disconnect();
    forgetReceivedFrames();
    // Back to the listening state, ready to greet the next client with the name and photo.
    connection_.connected = false;
    flow_.handLive = false;
    connection_.handshakeDone = false;
    connection_.listening = true;
    connection_.identitySent = false;
    view.Novob.setEnabled(false);
    showConnectionButtons(true);
    disableQuickButtons();
    // A caller who came meanwhile waited in the listening queue: now it is his turn.
    if (Sockets1.hasPendingConnection()) Sockets1SessionAvailable(Sockets1.listeningHandle());
}

void Table::Sockets1ErrorOccurred(SocketHandle socket, std::string_view description, int) {
    // While the other player of a match is awaited the calls that fail are expected, and a
    // connection broken by an error waits for him as a closed one does.
    if (rejoinWait_.active && !connection_.connected) return;
    if (connection_.connected && socket != 0 && socket == Sockets1.connectedHandle()) {
        bool kept = false;
        guarded([&] { kept = keepMatchForRejoin(); });
        if (kept) return;
    }
    services_.dialogs.messageBox(kApplicationTitle, description, BoxIcon::Error);
    // An error on the connected socket while connected (reset, aborted, timed out) means the
    // connection is gone. Tearing down as when the peer closes brings the table back to the
    // not-connected controls, instead of claiming a connection whose every send would fail.
    if (connection_.connected && socket != 0 && socket == Sockets1.connectedHandle())
        Sockets1SessionClosed(socket);
}

void Table::CloseBClick() {
    // The server's player who gives up waiting for the one who left ends that match only: the
    // table goes on listening, and the next caller is a new player. Pressed again, it closes.
    if (connection_.isServer && rejoinWait_.active)
        return giveUpAwaitedMatch(
            ui::fill(ui::Shown::tr("A partida com %1 foi abandonada"), {players_.opponentName}));
    if (connection_.connected) {
        if (!services_.dialogs.confirm(ui::Shown::tr("Deseja Desconectar ? "))) return;
        SendFrame("LIMPATUDO");
    }
    // Leaving while the other player is awaited ends the wait and the match.
    endRejoinWait(false);
    clearTableForDisconnect();
    view.VersionWait.setEnabled(false);
    closeSockets();
    if (connection_.isServer) connection_.handshakeDone = false;
    forgetReceivedFrames();
    showNotConnected();
    // The names and the score stay as the match left them; the status line must not go on
    // saying whose turn it is.
    ShowStatus(ui::Shown::tr("Desconectado"));
}

bool Table::FormCloseQuery() {
    if (connection_.connected) {
        if (!services_.dialogs.confirm(ui::Shown::tr("Deseja desconectar?"))) return false;
        // A peer that can wait for this player is told he is not coming back.
        if (flow_.handLive)
            SendFrame("LIMPATUDO");
        else if (peerRejoins_)
            SendFrame(rules::kRejoinFarewell);
        closeSockets();
        connection_.connected = false;
    }
    // Closed on purpose, during a wait too: nothing to come back to after a restart.
    if (rejoinWait_.active) endRejoinWait(false);
    keepMatchOnDisk();
    return true;
}

void Table::clearTableForDisconnect() {
    connection_.listening = false;
    receiveClearAll();
    view.Placar.setEnabled(false);
    view.Novob.setEnabled(false);
    flow_.handLive = false;
    // A hand that was just starting must not go on alone: the shuffle blink would lay the deck
    // out for a cut against nobody.
    view.Em.setEnabled(false);
}

void Table::closeSockets() {
    // The server side may hold a connection and the listening socket, the client side only its
    // connection.
    if (connection_.isServer) {
        if (Sockets1.hasConnectedSocket()) Sockets1.disconnect();
        if (Sockets1.hasListeningSocket()) Sockets1.cancelListen();
    } else {
        Sockets1.disconnect();
    }
}

void Table::showNotConnected() {
    showConnectionButtons(false);
    connection_.connected = false;
    // The refresh after every event (PlacarTimer) runs again.
    view.Placar.setEnabled(true);
    disableQuickButtons();
}

void Table::receiveName(const Message& message) {
    // A name has at most ten characters; a longer one from a peer keeps its first ten.
    players_.opponentName = message.field().substr(0, kNameChars);
    (connection_.isServer ? view.Label2 : view.Label3).setCaption(players_.opponentName);
}

void Table::receivePhoto(const Message& message) {
    const int n = decimalField(message.field());
    // An index outside the four photos leaves the picture as it was.
    if (n < 1 || n > ui::TForm8::kPhotos) return;
    const ui::TForm8 photos(*this);
    (connection_.isServer ? view.ADVImage : view.Image25).setPicture(photos.photo(n));
}

void Table::setPlayer(Bytes name, std::uint8_t photo) {
    players_.myName = std::move(name);
    players_.myPhoto = photo;
}

void Table::setPlayerName(Bytes name) {
    players_.myName = std::move(name);
}

void Table::takeServerSide(bool listening) {
    connection_.isServer = true;
    if (listening) connection_.listening = true;
}

void Table::takeClientSide() {
    connection_.isServer = false;
}

void Table::introducePlayerOnConnect() {
    connection_.identitySent = false;
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
// A connection lost in the middle of a match (a reset, a time-out, the other program killed)
// does not end it. Both tables keep the match and wait two minutes for the player who is gone:
// the server side listens, the client side calls again every two seconds. Only a connection
// that shows the match's token takes the seat again; the hand that was interrupted is void, and
// a new hand is dealt from the score of the last settled one. Anyone else who calls meanwhile is
// turned away and the wait goes on: a stranger's single line must not end someone's match. Only
// the waiting player gives it up, by hand or by letting the two minutes run out.
#include <string>

#include "net/relay_link.h"
#include "table/table.h"
#include "view/shown.h"
#include "view/table_layout.h"

namespace quiranda {

namespace {

constexpr int kRejoinSeconds = 120;
constexpr int kRetrySeconds = 2;
// How long the status line says why the last caller was turned away.
constexpr int kNoticeSeconds = 5;

Bytes minutesAndSeconds(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

Bytes twoDigits(int points) {
    return points < 10 ? "0" + std::to_string(points) : std::to_string(points);
}

// What a caller may say before he has shown who he is: nothing that touches the match.
bool harmlessBeforeToken(Route route) {
    switch (route) {
        case Route::Name:
        case Route::Photo:
        case Route::PauseTime:
        case Route::Status:
        case Route::Unknown:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Table::tapFrame(std::string_view frame, bool sent) {
    if (watchers_.empty()) return;
    // The token never reaches a log, a tool's trace or a test's record.
    const bool secret = rules::isRejoinFrame(frame);
    const std::string shown = secret ? rules::withoutSecret(frame) : std::string();
    // A watcher may stop watching while it is told.
    for (TableWatcher* w : std::vector(watchers_)) w->frameSeen(secret ? shown : frame, sent);
}

Bytes Table::rejoinStatus() const {
    const Bytes left = minutesAndSeconds(rejoinWait_.secondsLeft);
    if (rejoinWait_.noticeSeconds > 0)
        return ui::fill(ui::Shown::tr("%1 - aguardando %2 (%3)"),
                        {rejoinWait_.notice, players_.opponentName, left});
    return ui::fill(ui::Shown::tr("Conexão perdida - aguardando %1 (%2)"_w),
                    {players_.opponentName, left});
}

int Table::rejoinSecondsGone() const {
    return kRejoinSeconds - rejoinWait_.secondsLeft;
}

Bytes Table::callerAddress() const {
    return Sockets1.peerAddress(Sockets1.connectedHandle());
}

bool Table::takeRejoinFrame(const Message& message) {
    const std::string_view frame = message.text;
    if (!rejoinOffered) return false;
    if (!rules::isRejoinFrame(frame)) {
        // A caller who does not offer the way back right after the version, or plays before
        // showing the token, is a new player: there is no seat for him while the match waits,
        // and his frame goes no further.
        if (callerUndecided() && (!peerRejoins_ || !harmlessBeforeToken(message.route))) {
            turnAwayCaller(
                ui::fill(ui::Shown::tr("Chamada de %1 recusada: sem a chave da partida com %2"),
                         {callerAddress(), players_.opponentName}),
                ui::Shown::tr("Chamada sem a chave recusada"), true);
            return true;
        }
        return false;
    }
    if (frame == rules::kRejoinFarewell) return true;
    if (connection_.isServer ? takeRejoinFrameAtServer(frame) : takeRejoinFrameAtClient(frame))
        return true;
    // One of ours that has no place here: a red line, without any secret it carried.
    logUnknown(rules::withoutSecret(frame));
    return true;
}

bool Table::takeRejoinFrameAtServer(std::string_view frame) {
    if (frame == rules::kRejoinOffer) {
        if (!peerRejoins_) {
            peerRejoins_ = true;
            SendFrame(rules::kRejoinAnswer);
        }
        return true;
    }
    if (!frame.starts_with(rules::kRejoinPresent)) return false;
    if (!callerUndecided()) {
        if (!peerRejoins_) return false;
        SendFrame(rules::kRejoinRefused);
        return true;
    }
    const Bytes address = callerAddress();
    const int now = rejoinSecondsGone();
    // A token shown before the offer is answered is not how our tables come back: it is a
    // guess like any other, and costs one of the address's tries.
    if (!peerRejoins_) {
        rejoinWait_.wrongTokens.countWrong(address, now);
        refuseWrongToken(ui::fill(
            ui::Shown::tr("Chamada de %1 recusada: a chave veio antes do pedido"), {address}));
        return true;
    }
    if (!rejoinWait_.wrongTokens.allows(address, now)) {
        // Not looked at, and not answered: the player awaited, if it is him, calls again.
        turnAwayCaller(
            ui::fill(ui::Shown::tr("Chamada de %1 recusada: chaves erradas demais em 1 minuto"),
                     {address}),
            ui::Shown::tr("Chaves erradas demais"), false);
        return true;
    }
    const auto shown = rules::parseToken(frame.substr(rules::kRejoinPresent.size()));
    // The comparison runs in full whatever was shown, and every refusal is the same answer.
    const bool same = rules::sameToken(token_.value_or(rules::RejoinToken{}),
                                       shown.value_or(rules::RejoinToken{}));
    if (token_ && shown && same) {
        resumeMatch();
        return true;
    }
    rejoinWait_.wrongTokens.countWrong(address, now);
    refuseWrongToken(ui::fill(
        ui::Shown::tr("Chamada de %1 recusada: a chave da partida está errada"_w), {address}));
    return true;
}

void Table::refuseWrongToken(std::string_view why) {
    SendFrame(rules::kRejoinRefused);
    turnAwayCaller(why, ui::Shown::tr("Chave errada recusada"), false);
}

void Table::turnAwayCaller(std::string_view logLine, std::string_view notice, bool tellCaller) {
    // Told in words any table shows in its log: a new player sees why he was not taken.
    if (tellCaller) {
        Bytes host = players_.myName;
        std::erase(host, '*');
        SendFrame(ui::fill(ui::Shown::tr("A mesa de %1 espera o jogador da última partida: "
                                         "tente de novo daqui a %2"_w),
                           {host, minutesAndSeconds(rejoinWait_.secondsLeft)}));
    }
    rejoinWait_.notice = notice;
    rejoinWait_.noticeSeconds = kNoticeSeconds;
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(logLine);
    letClientGo("");
    ShowStatus(rejoinStatus());
}

bool Table::takeRejoinFrameAtClient(std::string_view frame) {
    if (frame == rules::kRejoinAnswer) {
        peerRejoins_ = true;
        if (rejoinWait_.active && rejoinWait_.presenting && token_)
            SendFrame(Bytes(rules::kRejoinPresent) + rules::tokenText(*token_));
        return true;
    }
    if (!peerRejoins_) return false;
    if (frame.starts_with(rules::kRejoinToken)) {
        const auto token = rules::parseToken(frame.substr(rules::kRejoinToken.size()));
        if (!token) return false;
        token_ = token;
        return true;
    }
    const bool expected = rejoinWait_.active && rejoinWait_.presenting;
    if (frame.starts_with(rules::kRejoinResumed) && expected) {
        const auto score = rules::parseResumedScore(frame.substr(rules::kRejoinResumed.size()));
        if (!score) return false;
        engine_.take(Message{frame, Route::Unknown, true});  // outside the list, as read
        endRejoinWait(true);
        showResumedMatch(*score);
        return true;
    }
    if (frame == rules::kRejoinRefused && expected) {
        giveUpAwaitedMatch(ui::fill(ui::Shown::tr("A partida com %1 não pôde ser retomada"_w),
                                    {players_.opponentName}));
        return true;
    }
    return false;
}

void Table::giveRejoinToken() {
    if (!rejoinOffered || !peerRejoins_) {
        token_.reset();
        return;
    }
    // One token for every match with this peer. Were each match to draw its own, a connection
    // lost just after the new one was sent, before the client read it, would leave the two
    // tables holding different tokens, and neither could come back to the other. A new peer
    // gets a new token: a connection that is not a way back clears it.
    if (!token_) {
        rules::RejoinToken token{};
        services_.random.secret(token);
        token_ = token;
    }
    SendFrame(Bytes(rules::kRejoinToken) + rules::tokenText(*token_));
}

bool Table::keepMatchForRejoin() {
    if (rejoinWait_.active) {
        // The caller of the wait went before showing a token: the wait goes on.
        if (!connection_.connected) return true;
        Sockets1.disconnect();
        forgetReceivedFrames();
        connection_.connected = false;
        connection_.handshakeDone = false;
        rejoinWait_.callerUndecided = false;
        rejoinWait_.presenting = false;
        if (connection_.isServer) connection_.listening = true;
        view.VersionWait.setEnabled(false);
        view.Novob.setEnabled(false);
        disableQuickButtons();
        // Another caller waited in the listening queue meanwhile: now it is his turn.
        if (connection_.isServer && Sockets1.hasPendingConnection())
            Sockets1SessionAvailable(Sockets1.listeningHandle());
        return true;
    }
    if (!rejoinOffered || !peerRejoins_ || !token_ || peerLeftForGood_ || !connection_.connected)
        return false;
    // Through a meeting server's room the way back is the same room: both tables call the
    // server again with its code and the match's key, whatever dropped the connection.
    std::string roomCode;
    if (services_.relay && services_.relay->inRoom()) {
        roomCode = services_.relay->roomCode();
        if (roomCode.empty()) return false;
        if (services_.relay->restartAnnounced()) {
            view.Memo1.setCurrentColor(ui::kLogSilver);
            view.Memo1.addLine(ui::Shown::tr(
                "O servidor de encontro está reiniciando: a partida espera por ele"_w));
        }
    }
    beginRejoinWait();
    if (!roomCode.empty()) {
        rejoinWait_.roomCode = roomCode;
        rejoinWait_.roomKey = RelayLink::roomKey(rules::tokenText(*token_));
        callRoomAgain();
    }
    return true;
}

void Table::callRoomAgain() {
    RelayLink& link = *services_.relay;
    if (link.comingBack() || connection_.connected) return;
    link.rejoinRoomNext(rejoinWait_.roomCode, rejoinWait_.roomKey);
    if (connection_.isServer) {
        link.listen();
        connection_.listening = true;
    } else {
        link.connect();
    }
}

void Table::leaveRoomOfAwaitedMatch() {
    if (!awaitingThroughRoom()) return;
    rejoinWait_.roomCode.clear();
    rejoinWait_.roomKey.clear();
    services_.relay->disarm();
    Sockets1.disconnect();
    if (connection_.isServer) {
        Sockets1.ListenAddr = "127.0.0.1";
        Sockets1.Port = "0";
        Sockets1.listen();
        connection_.listening = true;
    }
}

void Table::beginRejoinWait() {
    rejoinWait_ = {};
    rejoinWait_.active = true;
    rejoinWait_.secondsLeft = kRejoinSeconds;
    // The engine counts only what crossed the connection: its points are those of the last
    // hand settled on the wire, and the hand it was following is void now.
    rejoinWait_.score = {engine_.points(rules::Side::Client), engine_.points(rules::Side::Server)};
    engine_.voidHand();
    flow_.handLive = false;
    deal_.betweenHands = false;
    dropOpenQuestions();
    view.Em.setEnabled(false);
    view.VersionWait.setEnabled(false);
    forgetReceivedFrames();
    const bool inRoom = services_.relay && services_.relay->inRoom();
    if (connection_.isServer) {
        if (Sockets1.hasConnectedSocket()) Sockets1.disconnect();
        // In a room, listening is calling the meeting server again (callRoomAgain).
        if (!inRoom && !Sockets1.hasListeningSocket()) Sockets1.listen();
        connection_.listening = true;
        connection_.handshakeDone = false;
    } else {
        Sockets1.disconnect();
    }
    connection_.connected = false;
    // Whoever comes is greeted with the names and photos again.
    connection_.identitySent = false;
    peerRejoins_ = false;
    view.Novob.setEnabled(false);
    showConnectionButtons(true);
    disableQuickButtons();
    offerComputer(true);
    view.Volta.setEnabled(true);
    const Bytes text = rejoinStatus();
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(text);
    ShowStatus(text);
    // The player may have called again before this side saw the old connection go: his call
    // waits in the listening queue.
    if (connection_.isServer && Sockets1.hasPendingConnection())
        Sockets1SessionAvailable(Sockets1.listeningHandle());
}

void Table::awaitRejoin(const rules::RejoinToken& token, std::array<int, 2> score) {
    token_ = token;
    peerLeftForGood_ = false;
    rejoinWait_ = {};
    rejoinWait_.active = true;
    rejoinWait_.secondsLeft = kRejoinSeconds;
    rejoinWait_.score = score;
    engine_.voidHand();
    connection_.identitySent = false;
    offerComputer(true);
    view.Volta.setEnabled(true);
}

void Table::endRejoinWait(bool keepToken) {
    if (!keepToken) token_.reset();
    rejoinWait_ = {};
    view.Volta.setEnabled(false);
    offerComputer(false);
}

void Table::offerComputer(bool on) {
    const bool can = on && computerSeat() != nullptr;
    ui::layout::statusLineBesideComputer(view, on);
    view.Computador.setVisible(on);
    view.Computador.setEnabled(can);
    view.Computador1.setEnabled(can);
}

void Table::ComputadorClick() {
    if (!rejoinWait_.active) return;
    if (TableWatcher* seat = computerSeat()) seat->seatComputer();
}

TableWatcher* Table::computerSeat() {
    for (TableWatcher* w : watchers_)
        if (w->seatsComputer()) return w;
    return nullptr;
}

void Table::VoltaTimer() {
    if (!rejoinWait_.active) {
        view.Volta.setEnabled(false);
        return;
    }
    --rejoinWait_.secondsLeft;
    if (rejoinWait_.noticeSeconds > 0) --rejoinWait_.noticeSeconds;
    if (rejoinWait_.secondsLeft <= 0) return rejoinWaitOver();
    ShowStatus(rejoinStatus());
    const bool retryDue = (kRejoinSeconds - rejoinWait_.secondsLeft) % kRetrySeconds == 0;
    if (connection_.connected || !retryDue) return;
    if (awaitingThroughRoom())
        callRoomAgain();
    else if (!connection_.isServer)
        Sockets1.connect();
}

void Table::rejoinWaitOver() {
    const Bytes who = players_.opponentName;
    endRejoinWait(false);
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(
        ui::fill(ui::Shown::tr("%1 não voltou em 2 minutos: a partida foi encerrada"_w), {who}));
    // Someone who came meanwhile and has not said who he is stays, as a new player.
    if (connection_.connected) {
        receiveClearAll();
        ShowStatus(ui::Shown::tr("Partida encerrada"));
        return;
    }
    CloseBClick();
}

void Table::giveUpAwaitedMatch(std::string_view why) {
    endRejoinWait(false);
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(why);
    receiveClearAll();
    clearTrickLabels();
    ShowStatus(why);
    view.Placar.setEnabled(true);
}

void Table::resumeMatch() {
    const std::array<int, 2> score = rejoinWait_.score;
    endRejoinWait(true);
    // Both engines take the score from this frame, and the void hand with it.
    SendFrame(Bytes(rules::kRejoinResumed) + std::to_string(score[0]) + ":" +
              std::to_string(score[1]));
    showResumedMatch(score);
    // A match that had ended waits for "Novo Jogo", as it did.
    if (score[0] >= 12 || score[1] >= 12) return;
    // The interrupted hand counts as dealt: the next player leads, and the hand start passes
    // the cut on.
    deal_.nextStarter = !deal_.nextStarter;
    deal_.serverLeads = deal_.nextStarter;
    StartHand();
}

void Table::showResumedMatch(std::array<int, 2> score) {
    receiveClearAll();
    clearTrickLabels();
    startFreshRound();
    flow_.handLive = false;
    deal_.betweenHands = false;
    for (int point = 1; point <= 12; ++point) {
        const int offLamp = point <= 4 ? 0 : point <= 8 ? 2 : 4;
        SetLight(*view.clientTally[static_cast<std::size_t>(point)],
                 offLamp + (point <= score[0] ? 1 : 0));
        SetLight(*view.serverTally[static_cast<std::size_t>(point)],
                 offLamp + (point <= score[1] ? 1 : 0));
    }
    ShowScore(twoDigits(score[0]), ui::kLcdLit, view.PMT);
    ShowScore(twoDigits(score[1]), ui::kLcdLit, view.PST);
    view.Placar.setEnabled(true);
    const Bytes text = ui::fill(ui::Shown::tr("Partida retomada: %1 x %2"),
                                {std::to_string(score[0]), std::to_string(score[1])});
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(text);
    ShowStatus(text);
}

}  // namespace quiranda

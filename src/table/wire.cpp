// SPDX-License-Identifier: GPL-3.0-or-later
// Putting messages on the wire and cutting the received stream back into messages; the server
// side's version check on the first message of every connection.
#include <algorithm>

#include "rules/errors.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

void Table::SendFrame(std::string_view message) {
    // Nothing is queued while no peer is connected: the message is simply dropped.
    if (!connection_.connected) return;
    tapFrame(message, true);
    Sockets1.sendText(frame(message));
    // Read as the peer will read it.
    const Message sent = readMessage(message, connection_.isServer);
    countStep(sent.route);
    if (!engine_.take(sent)) ++ownStepsRefused_;
    refreshPlayControls();
}

void Table::Sockets1DataAvailable(SocketHandle socket) {
    Sockets1.setCurrentSocket(socket);
    const Bytes chunk = Sockets1.receiveText();
    guarded([&] { SplitFrames(chunk); });
}

void Table::SplitFrames(std::string_view chunk) {
    FrameSplitter::Result r = splitter_.feed(chunk);
    if (r.overflowed)
        logUnknown(ui::Shown::tr("Mensagem longa demais descartada (mais de 8192 bytes)"));
    for (std::string_view text : r.frames) {
        // Each frame is read once, here; everything after takes the message as read.
        const Message f = readMessage(text, !connection_.isServer);
        // A peer that clears the table or says goodbye is leaving: its close, which may be
        // handled ahead of these frames, is not a lost connection.
        if (f.route == Route::ClearAll || text == rules::kRejoinFarewell) peerLeftForGood_ = true;
        // A question about the hand on the table (truco, the hand of eleven) may be open while
        // frames queue behind it. One that takes that hand away (a new hand, a new match, the
        // table cleared) closes the question now, so that its answer is not given for a hand
        // that is gone; the frame itself still waits its turn.
        if (handlingFrames_ && !openQuestions_.empty() && takesTheHandAway(f.route))
            dropOpenQuestions();
        // During a pause a chat line is shown at once; no earlier one waits (see pause()).
        if (pausing_ && isChatLine(f.route)) {
            takeReceivedFrame({Bytes(text), f.route, f.fromServer});
            continue;
        }
        receivedFrames_.push_back({Bytes(text), f.route, f.fromServer, false, errorBoxOpen_});
    }
    handleReceivedFrames();
}

bool Table::isChatLine(Route route) const {
    // The first frame of a connection is the version, whatever it says.
    return (!connection_.isServer || connection_.handshakeDone) && route == Route::Unknown;
}

void Table::showWaitingChat() {
    // The chat lines waiting are taken out in their order; the game frames stay in theirs.
    // Only the frames queued since the last pause are looked at: the ones before them hold no
    // chat any more, and a peer that has a pause begin for every frame of a long queue must not
    // have the whole queue read again each time.
    const std::size_t from = std::min(framesSeenByPause_, receivedFrames_.size());
    std::deque<ReceivedFrame> chat;
    std::deque<ReceivedFrame> game;
    for (std::size_t i = from; i < receivedFrames_.size(); ++i) {
        ReceivedFrame& f = receivedFrames_[i];
        (isChatLine(f.route) ? chat : game).push_back(std::move(f));
    }
    receivedFrames_.erase(receivedFrames_.begin() + static_cast<std::ptrdiff_t>(from),
                          receivedFrames_.end());
    for (ReceivedFrame& f : game) receivedFrames_.push_back(std::move(f));
    framesSeenByPause_ = receivedFrames_.size();
    for (const ReceivedFrame& f : chat) takeReceivedFrame(f);
}

void Table::countStep(Route route) {
    switch (route) {
        case Route::Status:
        case Route::Unknown:
        case Route::Name:
        case Route::Photo:
        case Route::PauseTime:
        case Route::Won:
        case Route::Lost:
            return;
        default:
            ++steps_;
    }
}

bool Table::takesTheHandAway(Route route) {
    switch (route) {
        case Route::HandStart:
        case Route::NewGameAsked:
        case Route::ClearAll:
            return true;
        default:
            return false;
    }
}

void Table::handleReceivedFrames() {
    // One pass at a time, oldest frame first. A handler may wait in a nested loop (the cut's
    // blink, a dialog, the error box) while later reads arrive: their frames queue behind it and
    // are handled by this same pass once it returns, never ahead of it.
    // A pause holds every game frame until the step that paused has returned.
    if (handlingFrames_ || pausing_) return;
    handlingFrames_ = true;
    struct Done {
        bool& handling;
        ~Done() { handling = false; }
    } done{handlingFrames_};
    while (!receivedFrames_.empty()) {
        const ReceivedFrame f = std::move(receivedFrames_.front());
        receivedFrames_.pop_front();
        if (framesSeenByPause_ > 0) --framesSeenByPause_;
        takeReceivedFrame(f);
    }
}

void Table::takeReceivedFrame(const ReceivedFrame& f) {
    tapFrame(f.text, false);
    // A frame that only writes the log or the status line (chat, a refused step, a status text)
    // leaves the engine and the play controls as they were: they are not looked at again, so a
    // flood of such frames costs little more than its log.
    frameFromDuringErrorBox_ = f.duringErrorBox;
    struct Handled {
        bool& during;
        ~Handled() { during = false; }
    } handled{frameFromDuringErrorBox_};
    // An error abandons only the handler that raised it; the next frames go on in order once
    // its box is closed.
    const Message m = f.message();
    const StepEffect effect = runStep([&] {
        if (connection_.isServer && !connection_.handshakeDone && !f.afterRefusal) {
            checkVersion(f.text);
            return StepEffect::Changed;
        }
        // The way back to a match: its frames never reach the engine's steps or the router's
        // list.
        if (takeRejoinFrame(m)) return StepEffect::Changed;
        if (takeRuleSetFrame(m)) return StepEffect::Changed;
        if (connection_.isServer && onlyServerSends(m.route)) {
            logUnknown(f.text);
            return StepEffect::Quiet;
        }
        if (!engine_.take(m)) {
            // A step its sender may not take now (a card out of turn, an answer to no call):
            // shown in the log, not obeyed.
            ++peerStepsRefused_;
            logUnknown(f.text);
            return StepEffect::Quiet;
        }
        const bool onlyWrites = m.route == Route::Unknown || m.route == Route::Status;
        countStep(m.route);
        if (!onlyWrites) refreshPlayControls();
        RouteFrame(m);
        return onlyWrites ? StepEffect::Quiet : StepEffect::Changed;
    });
    // Frames are handled one after another, each once the one before has returned: the view
    // now shows where this one led.
    if (effect == StepEffect::Changed) tellNews();
}

void Table::forgetReceivedFrames() {
    splitter_.reset();
    receivedFrames_.clear();
    framesSeenByPause_ = 0;
}

namespace {
constexpr WText kVersionRefusal = ui::Shown::tr("Versões dos aplicativos são incompatíveis..."_w);
}

void Table::checkVersion(std::string_view frame) {
    connection_.handshakeDone = true;
    // A caller of the wait for a lost player keeps his time running until he has shown the
    // token, and another version only costs him his connection: the match goes on waiting.
    if (callerUndecided()) {
        if (frame == kVersionLiteral) return;
        SendFrame(kVersionRefusal);
        return turnAwayCaller(
            ui::fill(ui::Shown::tr("Chamada de %1 recusada: outra versão"_w), {callerAddress()}),
            ui::Shown::tr("Chamada de outra versão recusada"_w), false);
    }
    view.VersionWait.setEnabled(false);
    if (frame == kVersionLiteral) return;
    refuseVersion();
}

void Table::refuseVersion() {
    constexpr auto refusal = kVersionRefusal;
    SendFrame(refusal);
    logUnknown(refusal);

    clearTableForDisconnect();
    // Only the server side checks the version.
    closeSockets();
    connection_.handshakeDone = false;
    splitter_.reset();
    // The frames that came after the refused one are still routed, none of them taken for a
    // version (what they send is dropped: nothing is connected any more).
    for (ReceivedFrame& f : receivedFrames_) f.afterRefusal = true;
    showNotConnected();
    services_.dialogs.messageBox(
        kApplicationTitle,
        ui::Shown::tr("As versões são incompatíveis entre o SERVIDOR e o CLIENTE"_w),
        BoxIcon::Information);
}

}  // namespace quiranda

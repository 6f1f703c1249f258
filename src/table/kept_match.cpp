// SPDX-License-Identifier: GPL-3.0-or-later
// A window killed in the middle of a match (a crash, a power cut) can come back to it: the
// match's token, score and peer live in a file beside the settings while the match does, and a
// window started again within the other table's two-minute wait offers to come back.
#include <QDateTime>

#include "net/relay_link.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

namespace {

// A live match keeps saying it can be come back to for this long after the last step; the
// file is rewritten for it every so often, not at every step.
constexpr long long kAliveSeconds = 120;
constexpr long long kRefreshSeconds = 20;

long long now() {
    return QDateTime::currentSecsSinceEpoch();
}

bool over(std::array<int, 2> score) {
    return score[0] >= 12 || score[1] >= 12;
}

Bytes offerText(const KeptMatch& m) {
    return ui::fill(ui::Shown::tr("Voltar à partida contra %1 (%2 x %3)"_w),
                    {m.opponent, std::to_string(m.clientPoints), std::to_string(m.serverPoints)});
}

}  // namespace

std::optional<KeptMatch> Table::matchToKeep() const {
    if (keptMatchFile_.empty() || !keepMatchForRestart || !rejoinOffered || !token_)
        return std::nullopt;
    const bool waiting = rejoinWait_.active;
    if (!waiting && (!connection_.connected || !peerRejoins_ || peerLeftForGood_))
        return std::nullopt;
    const std::array<int, 2> score = waiting
                                         ? rejoinWait_.score
                                         : std::array<int, 2>{engine_.points(rules::Side::Client),
                                                              engine_.points(rules::Side::Server)};
    if (over(score)) return std::nullopt;
    KeptMatch m;
    m.token = rules::tokenText(*token_);
    m.server = connection_.isServer;
    m.opponent = players_.opponentName;
    m.self = players_.myName;
    m.clientPoints = score[0];
    m.serverPoints = score[1];
    const RelayLink* relay = services_.relay;
    if (waiting && !rejoinWait_.roomCode.empty())
        m.roomCode = rejoinWait_.roomCode;
    else if (relay && relay->inRoom())
        m.roomCode = relay->roomCode();
    if (!m.roomCode.empty()) {
        m.relay = relay->RelayHost + ":" + relay->RelayPort;
    } else if (connection_.isServer) {
        m.port = Sockets1.hasListeningSocket() ? Sockets1.localPort(Sockets1.listeningHandle())
                                               : Sockets1.Port;
    } else {
        m.address = Sockets1.IPAddr;
        m.port = Sockets1.Port;
    }
    return m;
}

void Table::keepMatchOnDisk() {
    if (keptMatchFile_.empty()) return;
    std::optional<KeptMatch> keep = matchToKeep();
    if (!keep) {
        if (keptOnDisk_) removeKeptMatch(keptMatchFile_);
        keptOnDisk_.reset();
        return;
    }
    const long long t = now();
    // During the wait its end is fixed; a live match is good for a while after its last step.
    keep->until = t + (rejoinWait_.active ? rejoinWait_.secondsLeft : kAliveSeconds);
    if (keptOnDisk_) {
        KeptMatch before = *keptOnDisk_;
        before.until = keep->until;
        const bool fresh = rejoinWait_.active || keep->until - keptOnDisk_->until < kRefreshSeconds;
        if (before == *keep && fresh) return;
    }
    // A file that cannot be written only costs the way back after a crash.
    if (writeKeptMatch(keptMatchFile_, *keep))
        keptOnDisk_ = keep;
    else
        keptOnDisk_.reset();
}

bool Table::offerKeptMatch() {
    if (keptMatchFile_.empty() || !rejoinOffered || connection_.connected || rejoinWait_.active)
        return false;
    const std::optional<KeptMatch> kept = readKeptMatch(keptMatchFile_);
    const std::optional<rules::RejoinToken> token =
        kept ? rules::parseToken(kept->token) : std::nullopt;
    const long long left = kept ? kept->until - now() : 0;
    if (!kept || !token || left <= 0 || !services_.dialogs.confirm(offerText(*kept))) {
        removeKeptMatch(keptMatchFile_);
        keptOnDisk_.reset();
        return false;
    }
    if (!kept->self.empty()) players_.myName = kept->self;
    players_.opponentName = kept->opponent;
    const bool server = kept->server;
    (server ? view.Label3 : view.Label2).setCaption(players_.myName);
    (server ? view.Label2 : view.Label3).setCaption(players_.opponentName);
    connection_.isServer = server;
    peerRejoins_ = false;
    awaitRejoin(*token, {kept->clientPoints, kept->serverPoints});
    rejoinWait_.secondsLeft = static_cast<int>(std::min<long long>(left, rejoinWait_.secondsLeft));
    keptOnDisk_ = kept;
    view.Label9.setCaption(server ? ui::Shown::tr("Servidor") : ui::Shown::tr("Cliente"));
    showConnectionButtons(true);
    view.Novob.setEnabled(false);
    disableQuickButtons();
    const Bytes text = rejoinStatus();
    view.Memo1.setCurrentColor(ui::kLogSilver);
    view.Memo1.addLine(text);
    ShowStatus(text);
    RelayLink* relay = services_.relay;
    if (!kept->roomCode.empty() && relay) {
        const std::size_t colon = kept->relay.rfind(':');
        relay->RelayHost = kept->relay.substr(0, colon);
        if (colon != Bytes::npos) relay->RelayPort = kept->relay.substr(colon + 1);
        rejoinWait_.roomCode = kept->roomCode;
        rejoinWait_.roomKey = RelayLink::roomKey(kept->token);
        callRoomAgain();
    } else if (server) {
        Sockets1.Port = kept->port;
        Sockets1.listen();
        connection_.listening = true;
    } else {
        Sockets1.IPAddr = kept->address;
        Sockets1.Port = kept->port;
        Sockets1.connect();
    }
    return true;
}

}  // namespace quiranda

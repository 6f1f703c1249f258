// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/bot_session.h"

#include <algorithm>

#include "rules/rejoin.h"

namespace quiranda::bot {

namespace {

std::uint64_t seedOf(const SessionOptions& o) {
    if (o.seed) return *o.seed;
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// The decisions draw from a generator of their own, so that the shuffles and the decisions
// each repeat for a seed however the other is used.
constexpr std::uint64_t kDecisionStream = 0x9E3779B97F4A7C15ull;

// The log lines a table keeps from one match to the next.
constexpr int kLogKept = 20;

}  // namespace

BotSession::BotSession(SessionOptions options)
    : options_(std::move(options)),
      shuffleSeed_(seedOf(options_)),
      decisionSeed_(seedOf(options_) ^ kDecisionStream),
      random_(shuffleSeed_) {
    waits_.instant = options_.fast;
    table_ = std::make_unique<Table>(Services::throughRooms(relay_, waits_, dialogs_, random_));
    // The bot keeps every wait of the game unless it is told to be fast; fast, the game's own
    // timers (the refresh tick, the shuffle blink) fire as soon as the loop turns, while the
    // idle lights, which nobody watches, keep their pace.
    timers_ = std::make_unique<TimerDriver>(table_->view, options_.fast ? 0.0 : 1.0);
    timers_->setScale("Luzes", 1.0);
    timers_->setScale("PiscaLuz", 1.0);
    // A client gets its full time to send the version, fast or not.
    timers_->setScale("VersionWait", 1.0);
    // The other player of a match gets his two minutes to come back, fast or not.
    timers_->setScale("Volta", 1.0);
    relay_.setEvents(&events_);
    relay_.onRoomCode = [this](const std::string& code) {
        if (onRoomCode) onRoomCode(code);
    };

    BotPlayer::Options p;
    p.level = options_.level;
    p.decider = options_.decider;
    p.seed = decisionSeed_;
    p.idle = options_.idle;
    // With a seed the search is bounded by its count alone, so that a match repeats exactly.
    if (options_.seed) p.limits.millis = 1e9;
    player_ = std::make_unique<BotPlayer>(*table_, dialogs_, p);

    // A client that never got through has nothing to play: its box is the end. A server's box
    // (a stranger's bad number, a refused version) ends nothing; it listens on.
    dialogs_.whileBoxOpen = [this](const ShownBox& box) {
        if (!everConnected_ && !options_.server) finish(1, cp1252::toUtf8(box.text));
    };
    // A host name that does not resolve: said, and the end.
    sockets_.showMessage = [this](std::string_view, std::string_view text) {
        finish(1, cp1252::toUtf8(text));
    };
    frames_ = std::make_unique<TableWatch>(*table_, [this](std::string_view f, bool sent) {
        if (onFrame) onFrame(f, sent);
        // Every hand begins with the shuffle, whoever deals: the score then is the last hand's.
        if (f == "EMB" && onHand)
            onHand(matchesPlayed_ + 1, table_->score().clientPoints, table_->score().serverPoints);
        // A match the other player asked for is counted like one the session started.
        if (sent && f == "NEW") inMatch_ = true;
        if (sent && f.starts_with(rules::kRejoinResumed)) resumed(f);
        if (sent) return;
        if (table_->connection().isServer && !firstFrameSeen_) {
            firstFrameSeen_ = true;
            versionAccepted_ = f == kVersionLiteral;
        }
        if (table_->connection().isServer && versionAccepted_ && f.starts_with("N:") &&
            !startScheduled_ && matchesPlayed_ == 0) {
            // The client's name is in: the server side starts the first match.
            startScheduled_ = true;
            QTimer::singleShot(0, &context_, [this] { startMatch(); });
        }
        if (!table_->connection().isServer && f == "NEW") inMatch_ = true;
    });
    table_->view.addListener([this](ui::Control& c, ui::Prop p) {
        if (&c == &table_->view.Vitoria && p == ui::Prop::Visible && c.visible() && inMatch_) {
            // The score is read now: a next match may reset it before the loop turns.
            inMatch_ = false;
            const Table& t = *table_;
            MatchLine line{++matchesPlayed_,
                           t.connection().isServer ? t.players().opponentName : t.players().myName,
                           std::min(12, t.score().clientPoints),
                           std::min(12, t.score().serverPoints),
                           t.connection().isServer ? t.players().myName : t.players().opponentName};
            QTimer::singleShot(0, &context_, [this, line] { matchEnded(line); });
        }
        // The connection's news are the log's silver lines.
        if (&c == &table_->view.Memo1 && p == ui::Prop::Lines) {
            const auto& lines = table_->view.Memo1.lines();
            const bool added = static_cast<int>(lines.size()) > logLines_;
            logLines_ = static_cast<int>(lines.size());
            if (added && onNotice && lines.back().color == ui::kLogSilver)
                onNotice(cp1252::toUtf8(lines.back().text));
        }
    });
    // Whatever becomes of the connection (a close, a refusal, the table letting a stranger go)
    // comes with a change of the sockets: the session looks then, and sleeps otherwise.
    sockets_.onSocketsChanged = [this] {
        if (!finished_ && started_) checkConnection();
    };
}

BotSession::~BotSession() {
    relay_.setEvents(table_.get());
    player_.reset();
}

bool BotSession::start() {
    Table& t = *table_;
    hooks_ = std::make_unique<TableHooks>(t);
    hooks_->localAddressText = [] { return Bytes("127.0.0.1"); };
    t.FormCreate();
    t.FormShow();
    t.setPlayer(options_.name, static_cast<std::uint8_t>(options_.photo));
    t.chooseRuleSet(*options_.rules);
    t.introducePlayerOnConnect();
    sockets_.Port = std::to_string(options_.port);
    sockets_.ListenAddr = options_.bind;
    if (inRoom()) {
        const auto colon = options_.relay.rfind(':');
        relay_.RelayHost = options_.relay.substr(0, colon);
        relay_.RelayPort = options_.relay.substr(colon + 1);
        if (options_.quick) {
            // Queued as a listening table: the one who waited longer opens the room for the two,
            // and the newcomer becomes its guest.
            relay_.onQuickGuest = [this](const std::string&) {
                options_.server = false;
                table_->takeClientSide();
            };
            t.takeServerSide(false);
            relay_.quickMatchNext(options_.seats, std::string(options_.rules->key));
            relay_.listen();
            t.takeServerSide(true);
        } else if (options_.server) {
            t.takeServerSide(false);
            relay_.openRoomNext();
            relay_.listen();
            t.takeServerSide(true);
        } else {
            t.takeClientSide();
            relay_.joinRoomNext(options_.room);
            relay_.connect();
        }
        started_ = true;
        return true;
    }
    if (options_.server) {
        t.takeServerSide(false);
        sockets_.listen();
        if (sockets_.listeningPort() == 0) return false;
        // Listening again after a stranger uses the same port, even one the system chose.
        sockets_.Port = std::to_string(sockets_.listeningPort());
        t.takeServerSide(true);
    } else {
        t.takeClientSide();
        sockets_.IPAddr = options_.host;
    }
    if (options_.rejoinToken) {
        // The match goes on where it stood: no new one is started when the other player's name
        // arrives, and its end is counted as a match played.
        t.awaitRejoin(*options_.rejoinToken, options_.resumeScore);
        startScheduled_ = true;
        inMatch_ = true;
    }
    // The table's own calls (calling the server again after a lost connection, listening again
    // for the player it waits for) go through the link, which hands its settings to the socket
    // at every call: it must hold the session's address and port, not a fresh link's.
    relay_.IPAddr = sockets_.IPAddr;
    relay_.Port = sockets_.Port;
    relay_.ListenAddr = sockets_.ListenAddr;
    relay_.showMessage = sockets_.showMessage;
    if (!options_.server) sockets_.connect();
    started_ = true;
    return true;
}

void BotSession::startMatch() {
    if (finished_ || !table_->connection().connected || !sockets_.hasConnectedSocket()) return;
    inMatch_ = true;
    // The menu's new game: it never asks, and it is what the player would choose.
    Table& t = *table_;
    if (t.view.Novo1.enabled())
        t.view.Novo1.click();
    else
        t.guarded([&] { t.newClick(NewGameSender::Novo1); });
}

void BotSession::resumed(std::string_view frame) {
    // The connection may go between the end of a match and the start of the next, before the
    // next one was asked for: the match comes back at its final score and, as at a player's
    // table, waits for a new one to be asked for. The server's side asks, as after any match.
    const auto score = rules::parseResumedScore(frame.substr(rules::kRejoinResumed.size()));
    if (!score || std::max((*score)[0], (*score)[1]) < 12) return;
    if (!table_->connection().isServer || options_.waitForNewGame) return;
    QTimer::singleShot(0, &context_, [this] { startMatch(); });
}

void BotSession::matchEnded(const MatchLine& line) {
    // Nobody reads this table's log, and the player's own truco calls are written to it without
    // ever being trimmed: a bot that plays for days would keep every call it made.
    ui::LogView& log = table_->view.Memo1;
    while (log.lineCount() > kLogKept) log.deleteFirstLine();
    if (onMatch) onMatch(line);
    if (options_.matches > 0 && matchesPlayed_ >= options_.matches) {
        // Done: leave the table the way a player does.
        table_->guarded([&] { table_->DesconectarClick(); });
        finish(0, "");
        return;
    }
    if (table_->connection().isServer && !options_.waitForNewGame)
        QTimer::singleShot(options_.fast ? 0 : 2000, &context_, [this] { startMatch(); });
}

void BotSession::finish(int status, const std::string& why) {
    if (finished_) return;
    finished_ = true;
    if (onFinished) onFinished(status, why);
}

void BotSession::checkConnection() {
    if (table_->connection().connected) everConnected_ = true;
    // The table waits for the other player of its match to come back, or calls him again.
    if (table_->awaitingRejoin()) {
        offerStandIn();
        return;
    }
    if (sockets_.hasConnectedSocket()) return;
    if (inRoom() && options_.server && !versionAccepted_) {
        // A room takes one guest: once it is gone, or the guest never got through, another
        // room would have another code, which nobody knows.
        if (!relay_.waitingForGuest())
            finish(1, everConnected_ ? "the room's guest never got through"
                                     : "the room closed before anyone joined");
        return;
    }
    if (options_.server && !versionAccepted_) {
        if (everConnected_ || !sockets_.hasListeningSocket()) listenAgain();
        return;
    }
    if (!everConnected_) return;
    if (matchesPlayed_ >= 1)
        finish(0, "the peer left");
    else
        finish(1, "the connection ended before a match was played");
}

void BotSession::listenAgain() {
    // A peer that never got through the version (a port scanner, a stranger, another version)
    // has gone: the seat is free again for the player the bot waits for.
    everConnected_ = false;
    firstFrameSeen_ = false;
    versionAccepted_ = false;
    startScheduled_ = false;
    inMatch_ = false;
    Table& t = *table_;
    t.introducePlayerOnConnect();
    if (!sockets_.hasListeningSocket() || sockets_.listeningPort() == 0) sockets_.listen();
    if (sockets_.listeningPort() == 0) {
        finish(1, "cannot listen again on port " + sockets_.Port);
        return;
    }
    t.takeServerSide(true);
}

void BotSession::offerStandIn() {
    if (options_.standInAfterSeconds <= 0 || standInDue_ || standIn_) return;
    standInDue_ = true;
    QTimer::singleShot(options_.standInAfterSeconds * 1000, &context_, [this] {
        standInDue_ = false;
        if (finished_ || !table_->awaitingRejoin()) return;
        QStringList extra;
        if (options_.fast) extra << "--fast";
        standIn_ = takeEmptySeat(*table_, findBotProgram(), options_.level, extra);
    });
}

void BotSession::Events::Sockets1SessionAvailable(SocketHandle h) {
    if (!session.table_->connection().connected) {
        session.firstFrameSeen_ = false;
        session.versionAccepted_ = false;
    }
    session.table_->Sockets1SessionAvailable(h);
    if (session.table_->connection().connected) session.everConnected_ = true;
}

void BotSession::Events::Sockets1SessionConnected(SocketHandle h) {
    session.table_->Sockets1SessionConnected(h);
    if (session.table_->connection().connected) session.everConnected_ = true;
}

void BotSession::Events::Sockets1DataAvailable(SocketHandle h) {
    session.table_->Sockets1DataAvailable(h);
}

void BotSession::Events::Sockets1SessionClosed(SocketHandle h) {
    // A fast match can be over before the session looked at the connection: the one that is
    // closing was one, whatever was seen of it.
    if (session.table_->connection().connected) session.everConnected_ = true;
    // A stranger who goes before the version leaves the listening socket, and whoever waits in
    // its queue, as they were.
    if (session.options_.server && !session.versionAccepted_ &&
        session.table_->connection().connected) {
        session.table_->guarded([&] { session.table_->letClientGo(""); });
        return;
    }
    session.table_->Sockets1SessionClosed(h);
    session.checkConnection();
}

void BotSession::Events::Sockets1SendBacklogFull(SocketHandle h) {
    session.table_->Sockets1SendBacklogFull(h);
    session.checkConnection();
}

void BotSession::Events::Sockets1ErrorOccurred(SocketHandle h, std::string_view d, int code) {
    session.table_->Sockets1ErrorOccurred(h, d, code);
    // While the match waits for the other player, a call again that fails (the meeting server
    // not yet back, nobody listening yet) is one of many: the wait decides the end.
    if (session.table_->awaitingRejoin()) return;
    // A room that could not be opened, or was closed before its guest came, is the end.
    if (session.inRoom() && session.options_.server && !session.table_->connection().connected &&
        !session.relay_.waitingForGuest()) {
        session.finish(1, cp1252::toUtf8(d));
        return;
    }
    // A client whose connection failed is done; a server's stranger who reset is just gone.
    if (session.options_.server)
        session.checkConnection();
    else if (!session.everConnected_)
        session.finish(1, cp1252::toUtf8(d));
}

}  // namespace quiranda::bot

// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_hooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <string>
#include <string_view>

namespace quiranda::app {

// Drives a game table without a person at it, and measures how promptly the event loop turns. The
// serving, playing and joining functions set up the table and its socket or bot and then return;
// the rest happens in listeners and frame watches while the loop runs. Those handlers put their
// actions off with zero timers, so that a listener or watch is not destroyed while it is being
// called. They hold the table by reference or pointer, so it must outlive them. The gap watch is
// independent of the rest and measures from its construction on.
void serveOneHand(Table& table, SocketService& sockets, const widgets::Guard& guarded, int port) {
    table.setPlayerName("BANCADA");
    sockets.Port = std::to_string(port);
    table.takeServerSide(false);
    sockets.listen();
    // Every step runs on the next pass of the loop, outside the handler that announced it.
    auto playFirstCard = [&table, guarded] {
        // The shared id starts at -1 so that a call arriving before addListener has returned is
        // ignored. Setting it back to -1 once the card is ready keeps later changes from queuing a
        // second click.
        auto listener = std::make_shared<int>(-1);
        *listener = table.view.addListener([&table, guarded, listener](ui::Control&, ui::Prop) {
            const ui::CardView& first = table.view.Sua1;
            if (*listener < 0 || !first.visible() || !first.enabled() ||
                first.armed() != rules::ActionKind::Play)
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
    // The watch ends itself once the match has started.
    auto watch = std::make_shared<std::unique_ptr<TableWatch>>();
    *watch = std::make_unique<TableWatch>(
        table, TableWatch::Frames{}, [&table, guarded, playFirstCard, started, watch] {
            // Being connected is not enough, as the opponent's name must have arrived too. The
            // flag covers the time between this change and the deferred step, when further changes
            // may still come in.
            if (*started || !table.connection().connected || table.players().opponentName.empty())
                return;
            *started = true;
            QTimer::singleShot(0, [&table, guarded, playFirstCard, watch] {
                // The callback holds the pointer that owns its own watch, a cycle that this reset
                // breaks. Done inside the callback, it would destroy the lambda being run.
                watch->reset();
                // Listening starts before the click, so that changes the click itself causes are
                // seen.
                playFirstCard();
                guarded([&] { table.view.Novob.click(); });
            });
        });
}

std::unique_ptr<bot::BotPlayer> playHands(Table& table, bot::BotDialogs& dialogs, int hands,
                                          bool askNextMatch, std::function<void()> done) {
    bot::BotPlayer::Options o;
    o.level = 1;
    auto player = std::make_unique<bot::BotPlayer>(table, dialogs, o);
    // Counts shuffle frames; the one numbered hands + 1 shows that the last wanted hand is over.
    // With 3 hands, the fourth EMB frame ends the session, and the test for equality keeps later
    // ones from ending it again.
    auto dealt = std::make_shared<int>(0);
    Table* t = &table;
    // The practice opponent waits for the player to ask for the next match, as a person would.
    table.view.addListener([t, askNextMatch](ui::Control& c, ui::Prop p) {
        if (!askNextMatch || &c != &t->view.Vitoria || p != ui::Prop::Visible || !c.visible())
            return;
        QTimer::singleShot(0, [t] {
            // The link may have gone down since the timer was set, so it is checked again here.
            if (t->connection().connected) t->guarded([t] { t->newClick(NewGameSender::Novo1); });
        });
    });
    // The watch ends itself once the hands are played.
    auto watch = std::make_shared<std::unique_ptr<TableWatch>>();
    *watch = std::make_unique<TableWatch>(table,
                                          [t, dealt, hands, watch, done](std::string_view f, bool) {
                                              // Every hand begins with the shuffle, whoever deals.
                                              if (f != "EMB" || ++*dealt != hands + 1) return;
                                              QTimer::singleShot(0, [t, watch, done] {
                                                  watch->reset();
                                                  t->guarded([t] { t->DesconectarClick(); });
                                                  std::printf("autoplay-done\n");
                                                  std::fflush(stdout);
                                                  if (done) done();
                                              });
                                          });
    // The caller owns the player; nothing here keeps it alive.
    return player;
}

void joinServer(Table& table, SocketService& sockets, const std::string& hostPort) {
    // Splitting at the last colon leaves earlier ones to the host: "::1:5000" gives "::1" and
    // "5000". The text must contain a colon.
    const auto colon = hostPort.rfind(':');
    table.setPlayerName("BANCADA");
    table.takeClientSide();
    table.introducePlayerOnConnect();
    sockets.IPAddr = hostPort.substr(0, colon);
    sockets.Port = hostPort.substr(colon + 1);
    sockets.connect();
}

namespace {
constexpr int kTickMs = 5;
constexpr qint64 kLongTurnNs = 100'000'000;
}  // namespace

LoopGapWatch::LoopGapWatch() {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] {
        const qint64 now = clock_.nsecsElapsed();
        // The gap includes the timer's own 5 ms wait, so an idle loop shows about 5 ms, not zero.
        // The first gap runs from the construction.
        const qint64 gap = now - lastNs_;
        lastNs_ = now;
        ++turns_;
        if (gap > longestNs_) longestNs_ = gap;
        if (gap > kLongTurnNs) ++over100_;
    });
    clock_.start();
    tick_.start();
    // A filter on the application object sees the events of all objects in the main thread, so the
    // application must exist before this watch does.
    QCoreApplication::instance()->installEventFilter(this);
}

void LoopGapWatch::print() const {
    std::printf("loop-gaps: turns %ld, longest %.1f ms, over 100 ms %ld, paints %ld\n", turns_,
                static_cast<double>(longestNs_) / 1e6, over100_, paints_);
    std::fflush(stdout);
}

bool LoopGapWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++paints_;
    // False lets the event go on to its receiver; true would swallow it.
    return false;
}

}  // namespace quiranda::app

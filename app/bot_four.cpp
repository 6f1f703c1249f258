// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot_four.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <random>

#include "bot/players.h"
#include "table/four_game.h"
#include "table/table.h"

namespace quiranda::bot {

namespace {

// Plays a game of four from the command line, as host or as guest, inside one event loop. Both
// roles work the same way: a change reported by the table restarts the stall timer, then either
// plays this seat's turn or, once there is a winner, reports the match. The handlers capture
// locals of the running function by reference, which holds because the loop runs before that
// function returns. The exit status is the one given to the loop, or 1 when listening fails.
std::optional<Action> ownTurn(const rules::FourGuest& g, int level, Rng& rng) {
    if (!g.toAct()) return std::nullopt;
    return decide(level, Observation{g.match().hand(), *g.seat()}, rng);
}

void reportMatch(int number, const rules::SeatedMatch& m, int surprises) {
    std::printf("match %d: %d x %d%s\n", number, m.points()[0], m.points()[1],
                surprises > 0 ? (", " + std::to_string(surprises) + " surprises").c_str() : "");
    std::fflush(stdout);
}

}  // namespace

int playFour(const SessionOptions& o, double stallSeconds) {
    // One generator serves the seat draw, the deals and the decisions, so an added or reordered
    // draw changes all that follows under the same seed.
    Rng rng(o.seed ? *o.seed : std::random_device()());
    const int matches = o.matches > 0 ? o.matches : 1;
    int played = 0;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(static_cast<int>(stallSeconds * 1000));
    QObject::connect(&stall, &QTimer::timeout, [&] {
        std::fprintf(stderr, "quiranda-bot: the game of four stalled: no frame for %.1f s\n",
                     stallSeconds);
        QCoreApplication::exit(1);
    });

    if (o.server) {
        auto links = makeFrameHost();
        FourHostTable host(*links, o.name, kVersionLiteral,
                           [&](rules::Side seat, const rules::HandState& seen, int level) {
                               // The table passes the level for the seats it plays itself; the
                               // host's own seat uses the level from the options.
                               return decide(level, Observation{seen, seat}, rng);
                           });
        const int port = host.listen(o.bind, o.port);
        if (port == 0) {
            std::fprintf(stderr, "quiranda-bot: cannot listen on port %d\n", o.port);
            return 1;
        }
        std::printf("listening on %d\n", port);
        std::fflush(stdout);
        host.onSeatingChanged = [&] {
            if (host.started() || host.seating().players().size() < 4) return;
            host.seating().drawSeats(rng());
            // Armed before the start, so that a match which never reports a change still ends the
            // program.
            stall.start();
            host.start(rng());
        };
        host.onChanged = [&] {
            stall.start();
            // The step's own report of the change comes from within ask().
            if (const auto a = ownTurn(host.own(), o.level, rng)) {
                host.ask(*a);
                return;
            }
            // The host's own seat follows the match as a guest does. The report waits until its
            // copy names the same winner.
            if (!host.match().winner() || host.own().match().winner() != host.match().winner())
                return;
            reportMatch(++played, host.match(), host.own().surprises());
            if (played >= matches) {
                stall.stop();
                QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
            } else {
                // Put off to the next pass, so that the new match does not begin inside the
                // handler of the old one's last change.
                QTimer::singleShot(0, [&] { host.nextMatch(); });
            }
        };
        return QCoreApplication::exec();
    }

    auto link = makeFrameLink();
    FourGuestTable guest(*link, o.name, kVersionLiteral);
    bool counted = false;
    guest.onChanged = [&] {
        stall.start();
        if (!guest.connected()) {
            stall.stop();
            if (played < matches) std::fprintf(stderr, "quiranda-bot: the host closed the game\n");
            QCoreApplication::exit(played < matches ? 1 : 0);
            return;
        }
        const rules::SeatedMatch& m = guest.game().match();
        if (!m.winner()) {
            // Changes may keep coming after a win; the flag counts a match once and is cleared
            // when a match without a winner is seen.
            counted = false;
            if (const auto a = ownTurn(guest.game(), o.level, rng)) guest.ask(*a);
            return;
        }
        if (counted) return;
        counted = true;
        reportMatch(++played, m, guest.game().surprises());
        if (played >= matches) {
            stall.stop();
            // Closing leads to the disconnected branch above, which exits with 0 because all
            // matches are played.
            link->close();
        }
    };
    // Started before joining, so a host that never answers counts as a stall.
    stall.start();
    guest.join(o.host, o.port);
    return QCoreApplication::exec();
}

}  // namespace quiranda::bot

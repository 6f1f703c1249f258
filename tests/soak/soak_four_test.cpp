// SPDX-License-Identifier: GPL-3.0-or-later
// Games of four played at random over loopback: a host and three guests, people pressing
// whatever their table offers, the computer at levels 0 to 2 in the seats nobody takes, and
// players who leave the team's answers to a computer partner or keep them. Every match ends,
// every step a table offered is one the host's match takes, and all tables agree.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "bot/players.h"
#include "support/test_table.h"
#include "table/four_game.h"
#include "table/table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

using rules::Action;
using rules::Side;

// Plays matches by letting each table's own change callback choose the next step: onChanged calls
// pressAnything, which picks one of the steps open to that seat, and ask sends it on. That step
// changes the tables again, so a match runs by itself while pumpUntil waits for its end. The setup
// has a fixed order: the host listens, the guests join, the seats are drawn and filled, and only
// then can the host start. The main generator has a fixed seed and is shared by the setup and the
// players' choices.
std::optional<Action> pressAnything(const rules::FourGuest& g, bool answersForTeam,
                                    std::mt19937_64& rng) {
    if (!g.toAct(answersForTeam)) return std::nullopt;
    std::vector<Action> offered;
    // legalActions lists the steps the hand allows at this point; may narrows them to those this
    // seat can take, which depends on its own view of the match.
    for (Action a : rules::legalActions(g.match().hand()))
        if (g.may(a)) offered.push_back(a);
    if (offered.empty()) return std::nullopt;
    return offered[rng() % offered.size()];
}

TEST(SoakFour, RandomGamesOfFourEndAndEveryTableAgreesWithTheHost) {
    std::mt19937_64 rng(2031);
    for (int game = 0; game < 120; ++game) {
        // Gives 1, 2, 3, 1 and so on, so each number of guests gets 40 of the 120 games.
        const int guestCount = 1 + game % 3;  // the computer takes the seats left
        auto hostLinks = makeFrameHost();
        // The computer draws from its own generator, so its decisions take nothing from the
        // sequence behind the players' choices.
        bot::Rng decisions(static_cast<std::uint64_t>(game));
        FourHostTable host(*hostLinks, "ANA", kVersionLiteral,
                           [&](Side seat, const rules::HandState& seen, int level) {
                               return bot::decide(level, bot::Observation{seen, seat}, decisions);
                           });
        // Port 0 lets the system pick a free port; the one returned is what the guests join.
        const int port = host.listen("127.0.0.1", 0);
        ASSERT_NE(port, 0);
        const bool hostAnswers = rng() % 2;
        host.answerForTeam(hostAnswers);
        host.onChanged = [&] {
            if (const auto a = pressAnything(host.own(), hostAnswers, rng)) host.ask(*a);
        };
        // Declared before the guests, because each guest is built on a reference to its link and
        // must be destroyed first.
        std::vector<std::unique_ptr<FrameLink>> links;
        std::vector<std::unique_ptr<FourGuestTable>> guests;
        std::vector<bool> answers;
        for (int i = 0; i < guestCount; ++i) {
            links.push_back(makeFrameLink());
            guests.push_back(std::make_unique<FourGuestTable>(
                *links.back(), "G" + std::to_string(i), kVersionLiteral));
            answers.push_back(rng() % 2);
            FourGuestTable& g = *guests.back();
            // A plain copy, since vector<bool> hands out proxies and not real bools; the callback
            // can keep this one after the loop moves on.
            const bool on = answers.back();
            g.onChanged = [&g, on, &rng] {
                if (const auto a = pressAnything(g.game(), on, rng)) g.ask(*a);
            };
            g.join("127.0.0.1", port);
        }
        // The host counts as a player too, hence the plus one.
        ASSERT_TRUE(pumpUntil([&] {
            return host.seating().players().size() == static_cast<std::size_t>(guestCount + 1);
        }));
        for (int i = 0; i < guestCount; ++i)
            guests[static_cast<std::size_t>(i)]->answerForTeam(
                answers[static_cast<std::size_t>(i)]);
        rules::FourSeating& s = host.seating();
        // Places up to two computers before the draw: two with one guest, none with three. The
        // seat is random and may repeat, so this need not fill the table.
        for (int k = 0; k < 4 - 1 - guestCount; ++k)
            s.seatComputer(rules::seatAt(static_cast<int>(rng() % 4)), static_cast<int>(rng() % 3));
        s.drawSeats(rng());
        // After the draw, each seat still empty gets a computer, so that all four are taken before
        // mayStart is checked.
        for (int k = 0; k < 4; ++k)
            if (s.seats()[static_cast<std::size_t>(k)].empty())
                s.seatComputer(rules::seatAt(k), static_cast<int>(rng() % 3));
        ASSERT_TRUE(s.mayStart()) << game;
        ASSERT_TRUE(host.start(rng()));
        ASSERT_TRUE(pumpUntil(
            [&] {
                // The host knows the winner first; waiting until each guest has it too keeps the
                // points below from being compared while frames are still on their way.
                if (!host.match().winner()) return false;
                for (auto& g : guests)
                    if (g->game().match().winner() != host.match().winner()) return false;
                return true;
            },
            30000))
            << "game " << game << " stalled at " << host.match().points()[0] << " x "
            << host.match().points()[1];
        EXPECT_EQ(host.refused(), 0) << game;
        EXPECT_EQ(host.own().surprises(), 0) << game;
        EXPECT_EQ(host.own().match().points(), host.match().points());
        for (auto& g : guests) {
            EXPECT_EQ(g->game().surprises(), 0) << game;
            EXPECT_EQ(g->game().match().points(), host.match().points()) << game;
        }
    }
}

}  // namespace

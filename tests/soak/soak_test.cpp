// SPDX-License-Identifier: GPL-3.0-or-later
// Matches played at random, to their end, between two real tables over loopback. Whatever is
// pressed, whenever: every control a table offers is a step the rules allow its seat, every
// frame is taken by the other side, both tables agree on the score, the truco level and whose
// turn it is whenever nothing is on its way between them, and every match ends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "driver/bot_player.h"
#include "random_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

enum class Who { Random, Level0, Level1 };

// A match stalls when no frame crosses the connection for this many ticks of the players' clock
// (one tick per pass of the event loop in which both players looked at their tables).
constexpr long kStallTicks = 5000;

class SoakMatch {
  public:
    // `first` sits at the server's table in even matches and at the client's in odd ones.
    SoakMatch(std::uint64_t seed, Who first, Who second, bool cutReads = false,
              const rules::RuleSet& rules = rules::paulista())
        : seed_(seed), cutReads_(cutReads), cuts_(seed) {
        pair_.server.table.chooseRuleSet(rules);
        const bool swapped = seed % 2 == 1;
        seat(pair_.server, swapped ? second : first, 0);
        seat(pair_.client, swapped ? first : second, 1);
        for (int k = 0; k < 2; ++k) {
            TestTable* t = k == 0 ? &pair_.server : &pair_.client;
            // Each table's own view of the connection, in its order, for the report; and the
            // checks after every event.
            const auto journal = [this, k, t](std::string_view f, bool out) {
                journal_[k].push_back((out ? "> " : "< ") + std::string(f));
                if (t->table.engine().surprises() != surprisesSeen_[k]) {
                    surprisesSeen_[k] = t->table.engine().surprises();
                    journal_[k].push_back("  (a surprise for the engine by here)");
                }
                if (t->table.peerStepsRefused() != refusedSeen_[k]) {
                    refusedSeen_[k] = t->table.peerStepsRefused();
                    journal_[k].push_back("  (the step before was refused)");
                }
            };
            watches_.push_back(
                std::make_unique<TableWatch>(t->table, journal, [this, t] { check(*t); }));
        }
        pair_.server.random.next = static_cast<std::uint32_t>(seed * 7919);
    }

    // Plays the match out; false when it stalled or a rule was broken (see report()).
    bool play() {
        pair_.server.table.view.Novob.click();
        QTimer clock;
        clock.setInterval(0);
        QObject::connect(&clock, &QTimer::timeout, [this] { tick(); });
        clock.start();
        while (!over() && !stalled_ && faults_.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        clock.stop();
        for (TestTable* t : {&pair_.server, &pair_.client}) {
            const Table& table = t->table;
            if (table.engine().surprises() > 0)
                fault(*t, std::to_string(table.engine().surprises()) + " surprises");
            if (table.ownStepsRefused() > 0) fault(*t, "own steps refused");
            if (table.peerStepsRefused() > 0)
                fault(*t, std::to_string(table.peerStepsRefused()) + " steps of the peer refused");
        }
        return !stalled_ && faults_.empty();
    }

    const rules::RuleSet* clientRules() const { return &pair_.client.table.engine().ruleSet(); }

    std::string report() const {
        std::ostringstream out;
        out << "match seed " << seed_ << (stalled_ ? " stalled" : "") << "\n";
        for (const std::string& f : faults_) out << "  " << f << "\n";
        for (const TestTable* t : {&pair_.server, &pair_.client}) {
            out << t->name << " log, last lines:";
            const std::vector<std::string> log = t->logTexts();
            for (std::size_t i = log.size() > 8 ? log.size() - 8 : 0; i < log.size(); ++i)
                out << " [" << log[i] << "]";
            out << "\n";
        }
        for (int k = 0; k < 2; ++k) {
            out << (k == 0 ? "server" : "client") << ", last frames:\n";
            // Up to where the first fault was seen (marked), and a few frames after it.
            const auto& j = journal_[k];
            const std::size_t at = faults_.empty() ? j.size() : faultAt_[k];
            const std::size_t end = std::min(j.size(), at + 4);
            for (std::size_t i = end > 40 ? end - 40 : 0; i < end; ++i)
                out << (i + 1 == at ? "  * " : "    ") << j[i] << "\n";
        }
        return out.str();
    }

  private:
    void seat(TestTable& t, Who who, int index) {
        if (who == Who::Random) {
            randoms_[index] = std::make_unique<RandomPlayer>(t, seed_ * 31 + index);
            return;
        }
        bot::BotPlayer::Options o;
        o.level = who == Who::Level0 ? 0 : 1;
        o.seed = seed_ * 131 + index;
        bots_[index] = std::make_unique<bot::BotPlayer>(t.table, t.dialogs, o);
    }

    // Nothing is on its way: each table has taken every frame the other sent.
    bool quiet() const {
        return pair_.server.sent.size() == pair_.client.received.size() &&
               pair_.client.sent.size() == pair_.server.received.size();
    }

    bool over() const {
        const auto& sent = pair_.server.sent;
        const bool ended = has(sent, "Vencedor") || has(sent, "Perdedor");
        return ended &&
               (has(pair_.client.received, "Vencedor") || has(pair_.client.received, "Perdedor"));
    }

    void tick() {
        ++ticks_;
        // Reads cut anywhere: a byte, a few bytes, across frames, each its own data event, so
        // that frames keep arriving while a handler waits in a nested loop.
        if (cutReads_)
            for (TestTable* t : {&pair_.server, &pair_.client})
                t->sockets.MaximumReceiveLength = static_cast<int>(1 + cuts_() % 24);
        for (auto& r : randoms_)
            if (r) r->act(30);
        // Only a quiet connection counts towards a stall: a frame on its way is not one.
        const std::size_t frames = pair_.server.sent.size() + pair_.client.sent.size();
        if (frames != lastFrames_ || !quiet() || over()) {
            lastFrames_ = frames;
            lastFrameTick_ = ticks_;
        } else if (ticks_ - lastFrameTick_ > kStallTicks) {
            stalled_ = true;
        }
        check(pair_.server);
        check(pair_.client);
    }

    void fault(const TestTable& t, const std::string& what) {
        if (faults_.empty())
            for (int k = 0; k < 2; ++k) faultAt_[k] = journal_[k].size();
        if (faults_.size() < 10) faults_.push_back(t.name + ": " + what);
    }

    // Every control a person could press is a step the rules allow this seat; and when nothing
    // is on its way between the tables, both hold the same match.
    void check(TestTable& t) {
        using rules::ActionKind;
        const Table& table = t.table;
        const rules::MatchEngine& e = table.engine();
        const rules::Side me = table.seat();
        ui::TableView& v = t.table.view;
        for (int i = 1; i <= ui::DeckCards::size(); ++i) {
            const ui::CardView& c = v.deck[i];
            const bool cut = c.armed() == rules::ActionKind::Cut;
            if (cut && c.visible() && c.enabled() && !e.may(me, ActionKind::Cut, i))
                fault(t, "deck card " + std::to_string(i) + " live with no cut to make");
        }
        const auto hand = v.ownHand();
        for (int n = 1; n <= 3; ++n)
            if (hand[n - 1]->visible() && hand[n - 1]->enabled() &&
                hand[n - 1]->armed().has_value() && !e.may(me, ActionKind::Play, n) &&
                !e.may(me, ActionKind::PlayHidden, n))
                fault(t, hand[n - 1]->name() + " live out of turn");
        if (v.TrucoButton.enabled() && !e.may(me, ActionKind::Truco)) fault(t, "TrucoButton live");
        if (v.CorreButton.enabled() && !e.may(me, ActionKind::Run)) fault(t, "CorreButton live");
        if (v.EscondeB.enabled() && !e.mayHide(me)) fault(t, "EscondeB live");

        // Both tables done with what they were handling (a nested loop inside a handler runs
        // the other table's events too), and nothing on its way between them.
        const TestTable& s = pair_.server;
        const TestTable& c = pair_.client;
        if (!quiet() || s.table.handling() || c.table.handling()) return;
        const rules::MatchEngine& se = s.table.engine();
        const rules::MatchEngine& ce = c.table.engine();
        if (se.phase() != ce.phase() || se.toAct() != ce.toAct() ||
            se.points(rules::Side::Client) != ce.points(rules::Side::Client) ||
            se.points(rules::Side::Server) != ce.points(rules::Side::Server))
            fault(t, "the two engines disagree");
        if (s.table.score().clientPoints != c.table.score().clientPoints ||
            s.table.score().serverPoints != c.table.score().serverPoints)
            fault(t, "the tables disagree on the score");
        if (se.phase() == rules::MatchPhase::InHand && se.hand().phase == rules::Phase::Play) {
            if (se.hand().level != ce.hand().level)
                fault(t, "the tables disagree on the truco level");
            const bool serverMoves = se.toAct() == rules::Side::Server;
            if (s.table.movesNext() != serverMoves || c.table.movesNext() == serverMoves)
                fault(t, "the tables disagree on whose turn it is: server " +
                             std::to_string(s.table.movesNext()) + ", client " +
                             std::to_string(c.table.movesNext()) + ", the rules " +
                             (serverMoves ? "server" : "client"));
        }
    }

    std::uint64_t seed_;
    bool cutReads_;
    std::mt19937_64 cuts_;
    TablePair pair_;
    std::unique_ptr<RandomPlayer> randoms_[2];
    std::unique_ptr<bot::BotPlayer> bots_[2];
    std::vector<std::string> faults_;
    std::vector<std::string> journal_[2];
    int refusedSeen_[2] = {0, 0};
    int surprisesSeen_[2] = {0, 0};
    std::vector<std::unique_ptr<TableWatch>> watches_;  // of pair_'s tables, gone first
    std::size_t faultAt_[2] = {0, 0};
    long ticks_ = 0, lastFrameTick_ = 0;
    std::size_t lastFrames_ = 0;
    bool stalled_ = false;
};

// QUIRANDA_SOAK_SEED moves every test to other seeds and QUIRANDA_SOAK_SCALE plays that many
// times the matches: a longer soak by hand, the same checks.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

void soak(std::uint64_t firstSeed, int matches, Who first, Who second, bool cutReads = false,
          const rules::RuleSet& rules = rules::paulista()) {
    firstSeed += fromEnvironment("QUIRANDA_SOAK_SEED", 0) * 100000;
    matches *= static_cast<int>(fromEnvironment("QUIRANDA_SOAK_SCALE", 1));
    for (int m = 0; m < matches; ++m) {
        SoakMatch match(firstSeed + static_cast<std::uint64_t>(m), first, second, cutReads, rules);
        ASSERT_TRUE(match.play()) << match.report();
        // Both tables played the host's set.
        ASSERT_EQ(match.clientRules(), &rules);
    }
}

}  // namespace

TEST(Soak, RandomPlayersPlayEveryMatchToItsEndByTheRules) {
    soak(1000, 100, Who::Random, Who::Random);
}

TEST(Soak, RandomPlayersWithReadsCutAnywhere) {
    soak(4000, 50, Who::Random, Who::Random, /*cutReads=*/true);
}

TEST(Soak, ARandomPlayerAgainstLevelZeroSwappingSeats) {
    soak(2000, 75, Who::Random, Who::Level0);
}

TEST(Soak, ARandomPlayerAgainstLevelOneSwappingSeats) {
    soak(3000, 75, Who::Random, Who::Level1);
}

// Every other rule set: random players and level 1 against them, each match checked as above.
TEST(Soak, EveryRuleSetIsPlayedToItsEndByItsRules) {
    for (rules::RuleSetId id :
         {rules::RuleSetId::Velha, rules::RuleSetId::Limpo, rules::RuleSetId::Mineiro}) {
        SCOPED_TRACE(std::string(rules::ruleSet(id).key));
        soak(6000 + 1000 * static_cast<std::uint64_t>(id), 40, Who::Random, Who::Random, false,
             rules::ruleSet(id));
        soak(6500 + 1000 * static_cast<std::uint64_t>(id), 20, Who::Random, Who::Level1, false,
             rules::ruleSet(id));
    }
}

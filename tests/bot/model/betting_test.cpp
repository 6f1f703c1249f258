// SPDX-License-Identifier: GPL-3.0-or-later
// The trained betting table: it covers the states play reaches, its choices are legal, its
// draws follow its own chances, and it calls a hand already lost on the table only as a rare
// bluff where the opponent cannot see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bot/betting.h"
#include "bot/betting_trainer.h"
#include "bot/model_match.h"
#include "bot/opponents.h"
#include "bot/sampling.h"

namespace quiranda::bot {
namespace {

bool ownEntry(const BetTableView& t, const BetKey& k) {
    switch (k.node) {
        case BetNode::Call:
            return t.call[static_cast<std::size_t>(k.index)] != kUntrained;
        case BetNode::Answer:
            return t.answer[static_cast<std::size_t>(2 * k.index)] != kUntrained;
        case BetNode::Eleven:
            return t.eleven[static_cast<std::size_t>(k.index)] != kUntrained;
    }
    return false;
}

bool isLegal(const Actions& acts, Action a) {
    return std::find(acts.begin(), acts.end(), a) != acts.end();
}

// Random hands at random scores, played by random legal actions (so that calls, raises and
// answers of every kind come up), each visited state handed to `visit`. Like the policy, nobody
// calls or raises with a hand the table already shows lost.
template <typename Visit>
void randomPlay(int hands, std::uint64_t seed, Visit visit) {
    Rng rng(seed);
    for (int i = 0; i < hands; ++i) {
        std::array<int, 2> points{static_cast<int>(rng() % 11), static_cast<int>(rng() % 11)};
        if (i % 7 == 0) points[rng() % 2] = 11;
        HandState s = randomHand(rng, points, i % 2 ? Side::Client : Side::Server);
        while (s.phase != Phase::Over) {
            visit(s, rng);
            const bool lost = handChance(s, actor(s)) <= 0;
            Actions acts;
            // Running and refusing end the hand early: rarer, so that later tricks come up.
            for (Action a : legalActions(s))
                if (a.kind != ActionKind::Run && (a.kind != ActionKind::Refuse || rng() % 4 == 0) &&
                    (!lost || (a.kind != ActionKind::Truco && a.kind != ActionKind::Raise)))
                    acts.add(a);
            if (acts.count == 0) acts = legalActions(s);
            apply(s, acts.items[static_cast<std::size_t>(rng() % acts.count)]);
        }
    }
}

TEST(Betting, TheShippedTableCoversEveryStatePlayReaches) {
    const BetTableView table = shippedBetTable();
    std::set<std::pair<int, int>> reached, borrowed, missing;
    randomPlay(20000, 11, [&](const HandState& s, Rng&) {
        const auto key = betKey(s);
        if (!key) return;
        const std::pair<int, int> id{static_cast<int>(key->node), key->index};
        reached.insert(id);
        if (!ownEntry(table, *key)) borrowed.insert(id);
        if (!betChances(*key, s, {true, true, true}).trained) missing.insert(id);
    });
    EXPECT_GT(reached.size(), 3000u);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << reached.size()
                                 << " states reached have no trained choice near them";
    // Borrowing from a neighbour is for the odd corner, not a large share of play.
    EXPECT_LT(borrowed.size(), reached.size() / 50) << borrowed.size() << " borrowed";
}

TEST(Betting, ChoicesAreLegalAndTheDrawsFollowTheChancesOthersModel) {
    int calls = 0, checked = 0;
    randomPlay(1500, 12, [&](const HandState& s, Rng& rng) {
        Observation o = observe(s, actor(s));
        // A table may switch a button off; the policy keeps to what is offered.
        o.mayCall = rng() % 3 != 0;
        o.mayRaise = rng() % 3 != 0;
        const auto bet = bettingAction(o, rng);
        if (bet) {
            EXPECT_TRUE(isLegal(available(o), *bet));
            ++calls;
        }
        EXPECT_TRUE(isLegal(legalActions(s), policyPlayout(s, rng)));
        // Level 2 as a whole, with a small search.
        EXPECT_TRUE(isLegal(available(o), decide(2, o, rng, {40, 1e9})));

        // What the exploiter reads as the chance of a call is what the draws do.
        if (!bet && checked < 40 && betKey(s) && betKey(s)->node == BetNode::Call) {
            const double p = bettingChance(s, {ActionKind::Truco});
            if (p < 0.1 || p > 0.9) return;
            const Observation open = observe(s, actor(s));
            Rng draws(static_cast<std::uint64_t>(checked) + 99);
            int n = 0;
            for (int k = 0; k < 2000; ++k) n += bettingAction(open, draws) ? 1 : 0;
            EXPECT_NEAR(n / 2000.0, p, 0.04);
            ++checked;
        }
    });
    EXPECT_GT(calls, 100);
    EXPECT_GT(checked, 10) << "too few mixed states to compare";
}

TEST(Betting, LevelTwoRarelyCallsWithAHandAlreadyLost) {
    // Fixed deals, level 2 against the reference (which accepts a call its cards beat). A call
    // or raise counts as lost when the caller's own cards and the table already decide the hand
    // against it; a bluff is one made with little chance by its own count.
    Rng deals(2026), decisions(7);
    const Decider level2 = [](const Observation& o, Rng& r) { return decide(2, o, r, {150, 1e9}); };
    const Decider reference = [](const Observation& o, Rng& r) { return referenceAction(o, r); };
    int calls = 0, lost = 0, lostElsewhere = 0, sureThere = 0, bluffs = 0;
    for (int m = 0; m < 40; ++m) {
        const Side me = m % 2 ? Side::Client : Side::Server;
        std::array<Decider, 2> players;
        players[static_cast<std::size_t>(seat(me))] = level2;
        players[static_cast<std::size_t>(seat(opponentOf(me)))] = reference;
        playModelMatch(players, deals, decisions, Side::Server, [&](const HandState& s, Action a) {
            if (actor(s) != me || (a.kind != ActionKind::Truco && a.kind != ActionKind::Raise))
                return;
            ++calls;
            const double chance = handChance(observe(s, me).state, me);
            lost += chance <= 0 ? 1 : 0;
            bluffs += chance < 0.2 ? 1 : 0;
            // The one place for a lost call: the last trick, the card across face up and ours
            // still in hand, where the opponent cannot tell it from a sure one.
            const Card across = s.played[static_cast<std::size_t>(seat(opponentOf(me)))][2];
            const bool lastTrickOpen = s.trick == 3 && across != kNoCard && across != kFaceDown &&
                                       a.kind == ActionKind::Truco;
            lostElsewhere += chance <= 0 && !lastTrickOpen ? 1 : 0;
            sureThere += chance >= 1 && lastTrickOpen ? 1 : 0;
        });
    }
    ASSERT_GT(calls, 50);
    EXPECT_EQ(lostElsewhere, 0);
    // There bluffs come just often enough to leave the opponent nothing to gain: half as many
    // as the sure calls at truco's one-to-three odds, never more than the sure ones while the
    // opponent needs at most an even chance to accept.
    EXPECT_LE(lost, sureThere + 2) << lost << " lost calls, " << sureThere << " sure ones";
    EXPECT_LT(lost, calls / 10) << lost << " lost calls in " << calls;
    EXPECT_LT(bluffs, calls / 5) << bluffs << " bluffs in " << calls << " calls";
}

TEST(Betting, ATinyTrainingRunGivesAWellFormedTable) {
    TrainingOptions o;
    o.iterations = 4000;
    o.threads = 2;
    o.seed = 3;
    const BetTable t = trainBetting(o);
    int trainedStates = 0;
    for (std::uint8_t call : t.call) trainedStates += call != kUntrained ? 1 : 0;
    for (std::size_t k = 0; k < t.answer.size(); k += 2)
        if (t.answer[k] != kUntrained) {
            EXPECT_LE(t.answer[k] + t.answer[k + 1], 254) << "answer state " << k / 2;
        }
    EXPECT_GT(trainedStates, 100);
    const std::string source = betTableSource(t, "trainer --iterations 4000");
    EXPECT_NE(source.find("kCallTable"), std::string::npos);
    EXPECT_NE(source.find("trainer --iterations 4000"), std::string::npos);
}

}  // namespace
}  // namespace quiranda::bot

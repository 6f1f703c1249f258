// SPDX-License-Identifier: GPL-3.0-or-later
// The four rule sets through the one hand engine: per set, the manilhas, the deck, the values of
// each step and of a refusal, the deciding hand (of eleven or ten), the blind hand, and three
// tied tricks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/deal.h"
#include "rules/hand_engine.h"
#include "rules/match_engine.h"
#include "rules/seated_match.h"

namespace quiranda::rules {
namespace {

const RuleSet& P = ruleSet(RuleSetId::Paulista);
const RuleSet& V = ruleSet(RuleSetId::Velha);
const RuleSet& L = ruleSet(RuleSetId::Limpo);
const RuleSet& M = ruleSet(RuleSetId::Mineiro);

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

bool has(const Actions& acts, ActionKind k) {
    return std::any_of(acts.begin(), acts.end(), [k](Action a) { return a.kind == k; });
}

TEST(RuleSets, KeysNameTheSetsAndNothingElse) {
    for (const RuleSet& set : kRuleSets) {
        EXPECT_EQ(ruleSetNamed(set.key), &set);
        EXPECT_EQ(&ruleSet(set.id), &set);
        // Every word of the table is given (a field left out of it would be empty).
        EXPECT_FALSE(set.blindCall.empty()) << set.key;
        for (std::string_view w : set.decidingWord) EXPECT_FALSE(w.empty()) << set.key;
        for (std::string_view w : set.callNames) EXPECT_FALSE(w.empty()) << set.key;
    }
    EXPECT_EQ(ruleSetNamed("Mineiro"), nullptr);
    EXPECT_EQ(ruleSetNamed(""), nullptr);
    EXPECT_EQ(ruleSetNamed("gaucho"), nullptr);
}

// Each row: the set, the vira, then cards strongest first; equal neighbours are joined by '='.
TEST(RuleSets, ManilhasAndCardOrderPerSet) {
    struct Case {
        const RuleSet* set;
        const char* vira;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        // The rank above the vira; its suits P, C, E, M; then 3 down to 4.
        {&P, "4 P", {"5 P", "5 C", "5 E", "5 M", "3 P=3 M", "2 C", "A E", "4 C"}},
        {&P, "3 E", {"4 P", "4 M", "3 C", "5 E"}},
        {&P, "7 C", {"10P", "10M", "3 E", "11P", "7 E", "4 P"}},
        // Fixed manilhas: the turned-up card changes nothing.
        {&V,
         "4 P",
         {"4 P", "7 C", "A E", "7 M", "3 P=3 E", "2 M", "A P=A C", "12E", "7 P=7 E", "6 C", "5 M",
          "4 C=4 E"}},
        {&V, "3 E", {"4 P", "7 C", "A E", "7 M", "3 C", "4 M"}},
        {&M, "12M", {"4 P", "7 C", "A E", "7 M", "3 P", "A M", "7 P", "4 E"}},
        // The clean deck: after 10 comes 11, and a 3 turned up gives the 10s.
        {&L, "3 P", {"10P", "10C", "10E", "10M", "3 C", "11E"}},
        {&L, "10E", {"11P", "11M", "3 C", "12P", "10P"}},
        {&L, "11E", {"12P", "12M", "3 C", "A P", "11P", "10P"}},
    };
    for (const Case& c : cases) {
        const Strength& st = strengthFor(cardOf(c.vira), *c.set);
        int last = 0;
        for (const std::string& step : c.order) {
            const int at = st.of(cardOf(step.substr(0, 3)));
            EXPECT_GT(at, last) << c.set->key << " " << c.vira << " " << step;
            if (step.size() > 3) {
                EXPECT_EQ(st.of(cardOf(step.substr(4, 3))), at) << step;
            }
            last = at;
        }
        EXPECT_EQ(st.isManilha(cardOf(c.order[0].substr(0, 3))), true) << c.set->key;
        EXPECT_EQ(st.of(kFaceDown), kUnranked);
        // With fixed manilhas no card is the vira.
        EXPECT_EQ(st.vira == kNoCard, c.set->fixedManilhas) << c.set->key;
    }
}

TEST(RuleSets, CleanDeckShufflesAndDealsTwentyFourCards) {
    const Shuffle s = shuffleDeck(7u, L);
    std::set<std::string> seen;
    for (int k = 0; k < 24; ++k) {
        const Card c = cardOf(s.deck[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(inDeck(c, L)) << s.deck[static_cast<std::size_t>(k)];
        seen.insert(s.deck[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(seen.size(), 24u);
    for (int k = 24; k < 40; ++k) EXPECT_TRUE(s.deck[static_cast<std::size_t>(k)].empty());
    EXPECT_FALSE(inDeck(cardOf("7 P"), L));
    EXPECT_TRUE(inDeck(cardOf("4 M"), P));
    // The cut wraps round after the 24th card.
    const DealPositions d = dealPositions(20, L.deckSize());
    EXPECT_EQ(d.serverHand, (std::array<int, 3>{20, 22, 24}));
    EXPECT_EQ(d.clientHand, (std::array<int, 3>{21, 23, 1}));
    EXPECT_EQ(d.turnedUp, 2);
    // Paulista's shuffle is the one it always was.
    EXPECT_EQ(shuffleDeck(20261218u, P).deck, shuffleDeck(20261218u).deck);
}

// What the hand adds by the level reached, with and without the other side's deciding hand.
TEST(RuleSets, HandValuesPerSet) {
    struct Case {
        const RuleSet* set;
        std::array<int, 5> plain;
        int deciding;
    };
    const Case cases[] = {
        {&P, {1, 3, 6, 9, 12}, 3},
        {&V, {1, 3, 6, 9, 12}, 3},
        {&L, {1, 3, 6, 9, 12}, 3},
        {&M, {2, 4, 6, 10, 12}, 4},
    };
    for (const Case& c : cases) {
        for (int level = 0; level <= 4; ++level) {
            const HandValue v = handValue(level, false, *c.set);
            EXPECT_EQ(v.points, c.plain[static_cast<std::size_t>(level)]) << c.set->key << level;
            EXPECT_EQ(v.reported, v.points);
        }
        EXPECT_EQ(handValue(0, true, *c.set).points, c.deciding) << c.set->key;
    }
    EXPECT_EQ(M.callNames, (std::array<std::string_view, 4>{"TRUCO", "SEIS", "DEZ", "DOZE"}));
    EXPECT_EQ(P.callNames, (std::array<std::string_view, 4>{"TRUCO", "SEIS", "NOVE", "DOZE"}));
}

// A call answered with NAO after `accepted` calls were accepted (each by raising it at once):
// the last caller takes the value of the level before its call.
TEST(RuleSets, RefusalGivesTheCallerTheValueBeforeTheCall) {
    for (const RuleSet* set : {&P, &M}) {
        for (int accepted = 0; accepted <= 3; ++accepted) {
            HandState s = dealHand(cards("3 P", "7 C", "4 M"), cards("5 P", "2 E", "6 C"),
                                   cardOf("4 P"), {0, 0}, Side::Server, *set);
            apply(s, {ActionKind::Truco});
            for (int k = 0; k < accepted; ++k) apply(s, {ActionKind::Raise});
            const Side caller = s.caller;
            apply(s, {ActionKind::Refuse});
            EXPECT_EQ(s.phase, Phase::Over);
            EXPECT_EQ(s.taker, caller) << set->key << accepted;
            EXPECT_EQ(s.value, set->values[static_cast<std::size_t>(accepted)])
                << set->key << " " << accepted;
        }
    }
}

TEST(RuleSets, DecidingHandIsOfElevenOrOfTen) {
    struct Case {
        const RuleSet* set;
        std::array<int, 2> points;
        bool deciding;  // the client, alone at the deciding points, decides first
        bool blind;     // both there: the dark hand, or the hand of iron
    };
    const Case cases[] = {
        {&P, {11, 4}, true, false},   {&P, {10, 4}, false, false}, {&P, {11, 11}, false, true},
        {&P, {10, 10}, false, false}, {&M, {10, 4}, true, false},  {&M, {11, 4}, false, false},
        {&M, {10, 10}, false, true},  {&V, {11, 2}, true, false},  {&L, {11, 11}, false, true},
    };
    for (const Case& c : cases) {
        const HandState s = dealHand(cards("3 P", "7 C", "4 M"), cards("5 P", "2 E", "6 C"),
                                     cardOf("4 P"), c.points, Side::Client, *c.set);
        const std::string what = std::string(c.set->key) + " " + std::to_string(c.points[0]) + "x" +
                                 std::to_string(c.points[1]);
        EXPECT_EQ(s.phase == Phase::Eleven, c.deciding) << what;
        EXPECT_EQ(s.dark, c.blind) << what;
        if (c.deciding) {
            EXPECT_EQ(actor(s), Side::Client) << what;
            HandState played = s;
            apply(played, {ActionKind::PlayEleven});
            // No truco in the deciding hand, nor in the blind one.
            EXPECT_FALSE(has(legalActions(played), ActionKind::Truco)) << what;
            // The side that played its deciding hand and loses it gives the deciding value.
            apply(played, {ActionKind::Run});
            EXPECT_EQ(played.taker, Side::Server) << what;
            EXPECT_EQ(played.value, c.set->decidingValue) << what;
            HandState given = s;
            apply(given, {ActionKind::GiveEleven});
            EXPECT_EQ(given.taker, Side::Server) << what;
            EXPECT_EQ(given.value, c.set->values[0]) << what;
        } else if (c.blind) {
            EXPECT_FALSE(has(legalActions(s), ActionKind::Truco)) << what;
        } else {
            EXPECT_TRUE(has(legalActions(s), ActionKind::Truco)) << what;
        }
    }
}

// Three tied tricks, the third of 3 P against 3 C: the suit decides, or in mineiro nobody scores.
TEST(RuleSets, ThreeTiedTricks) {
    for (const RuleSet* set : {&P, &V, &M}) {
        HandState s = dealHand(cards("2 C", "12C", "3 C"), cards("2 P", "12P", "3 P"),
                               cardOf("6 M"), {0, 0}, Side::Client, *set);
        for (int slot = 1; slot <= 3; ++slot) {
            apply(s, {ActionKind::Play, slot});
            apply(s, {ActionKind::Play, slot});
        }
        EXPECT_EQ(s.result, (std::array<TrickResult, 3>{Tie, Tie, Tie})) << set->key;
        EXPECT_EQ(s.phase, Phase::Over);
        EXPECT_EQ(s.drawn, set->threeTiesVoid) << set->key;
        if (set->threeTiesVoid) {
            EXPECT_EQ(s.value, 0);
        } else {
            EXPECT_EQ(s.taker, Side::Server) << set->key;  // Paus before Copas
            EXPECT_EQ(s.value, 1);
        }
    }
}

// The match engine deals under its set, keeps it across hands, and bars a cut past its deck.
TEST(RuleSets, MatchEngineDealsUnderItsSet) {
    MatchEngine e;
    e.setRuleSet(L);
    e.startFrom({10, 10});
    EXPECT_TRUE(e.take("EMB", true));
    EXPECT_TRUE(e.take("CORTAR:S", true));
    EXPECT_FALSE(e.allows("CA:25", false));
    EXPECT_TRUE(e.take("CA:24", false));
    EXPECT_TRUE(e.take("MA:3 P", true));
    EXPECT_TRUE(e.take("CC:2 P12P3 E", true));
    EXPECT_TRUE(e.take("C:2 C12C3 C", true));
    EXPECT_EQ(e.hand().rules, &L);
    EXPECT_EQ(e.hand().strength.of(cardOf("10C")), 2);
    EXPECT_FALSE(e.hand().dark);

    MatchEngine m;
    m.setRuleSet(M);
    m.startFrom({10, 10});
    m.take("EMB", true);
    EXPECT_EQ(m.hand().rules, &M);
    m.take("CORTAR:N", true);
    m.take("C:2 C12C3 C", true);
    m.take("CC:2 P12P3 E", true);
    m.take("MA:3 P", true);
    EXPECT_TRUE(m.hand().dark);
    EXPECT_TRUE(m.hand().strength.isManilha(cardOf("4 P")));
}

// Whole random matches of two and four seats in every set: each hand adds one of the set's
// values (or nothing, drawn), only the set's cards are dealt, and the deciding points bar truco.
TEST(RuleSets, RandomMatchesOfTwoAndFourSeatsKeepToTheirSet) {
    std::mt19937_64 rng(32);
    for (const RuleSet& set : kRuleSets) {
        for (int seats : {2, 4}) {
            int drawn = 0;
            for (int match = 0; match < 40; ++match) {
                SeatedMatch m(seats, Side::Server, set);
                while (!m.winner()) {
                    const std::array<int, 2> before = m.points();
                    m.deal(shuffleDeck(static_cast<std::uint32_t>(rng()), set).deck,
                           static_cast<int>(rng() % static_cast<unsigned>(set.deckSize())) + 1);
                    for (int k = 0; k < seats; ++k)
                        for (Card c : m.hand().hand[static_cast<std::size_t>(k)])
                            ASSERT_TRUE(inDeck(c, set)) << set.key << " " << int(c);
                    ASSERT_EQ(m.hand().rules, &set);
                    if (trucoBarred(m.hand())) {
                        const bool atDeciding =
                            before[0] == set.decidingPoints || before[1] == set.decidingPoints;
                        ASSERT_TRUE(atDeciding) << set.key;
                    }
                    while (m.inHand()) {
                        const Actions acts = legalActions(m.hand());
                        // A call at the deciding points would end the match: not chosen here.
                        Action a = acts.items[static_cast<std::size_t>(
                            rng() % static_cast<unsigned>(acts.count))];
                        if (a.kind == ActionKind::Truco && trucoBarred(m.hand())) a = acts.items[0];
                        ASSERT_TRUE(m.take(actor(m.hand()), a));
                    }
                    const int gained = m.points()[0] - before[0] + m.points()[1] - before[1];
                    const bool reachedTwelve = m.points()[0] == 12 || m.points()[1] == 12;
                    if (m.hand().drawn) ++drawn;
                    if (m.hand().drawn) {
                        ASSERT_EQ(gained, 0);
                    } else if (!reachedTwelve) {
                        const bool aValue = std::find(set.values.begin(), set.values.end(),
                                                      gained) != set.values.end() ||
                                            gained == set.decidingValue;
                        ASSERT_TRUE(aValue) << set.key << " " << gained;
                    }
                }
            }
            if (!set.threeTiesVoid) {
                EXPECT_EQ(drawn, 0) << set.key;
            }
        }
    }
}

}  // namespace
}  // namespace quiranda::rules

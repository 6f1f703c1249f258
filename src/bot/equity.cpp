// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/equity.h"

#include <algorithm>
#include <array>
#include <vector>

#include "bot/players.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// How good a dealt hand looks to its player: the chances of a fixed sample of fresh deals, the
// same on every run.
std::vector<double> dealtChances() {
    Rng rng(2026);
    std::vector<double> out;
    out.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        const HandState s = randomHand(rng, {0, 0}, i % 2 ? Side::Client : Side::Server);
        out.push_back(handChance(s, Side::Client));
    }
    return out;
}

struct Table {
    std::array<double, 12> atEleven{};  // the side at 11 against 0..11
    std::array<std::array<double, 12>, 12> below{};
};

Table build() {
    Table t;
    const std::vector<double> chances = dealtChances();
    t.atEleven[11] = 0.5;  // the dark hand: whoever takes it takes the match
    auto eleven = [&](int theirs) { return theirs >= 12 ? 0.0 : t.atEleven[at(theirs)]; };
    // Downwards, because each entry reads those at b + 1 and b + 3. At b = 10 these are the 0.5
    // set above and 0, a lost match.
    for (int b = 10; b >= 0; --b) {
        const double give = eleven(b + 1), lose = eleven(b + 3);
        double sum = 0;
        // Taking the hand from 11 wins the match, so p counts in full and only a lost hand goes on
        // to `lose`. The better choice is made per deal: at b = 10, a hand with p = 0.3 is given
        // up for 0.5.
        for (double p : chances) sum += std::max(p + (1 - p) * lose, give);
        t.atEleven[at(b)] = sum / static_cast<double>(chances.size());
    }
    constexpr std::array<std::pair<int, double>, 4> spread = {
        {{1, 0.62}, {3, 0.28}, {6, 0.07}, {9, 0.03}}};
    auto get = [&](int a, int b) {
        if (a >= 12) return 1.0;
        if (b >= 12) return 0.0;
        if (a == 11) return t.atEleven[at(b)];
        if (b == 11) return 1 - t.atEleven[at(a)];
        return t.below[at(a)][at(b)];
    };
    // Both loops run down since a cell needs only higher scores, already filled or answered by
    // get. At 10-10 the two outcomes of each hand value add up to 1, so the cell comes to 0.5.
    for (int a = 10; a >= 0; --a)
        for (int b = 10; b >= 0; --b) {
            double v = 0;
            for (auto [points, p] : spread)
                v += p * 0.5 * (get(a + points, b) + get(a, b + points));
            t.below[at(a)][at(b)] = v;
        }
    return t;
}

}  // namespace

double elevenAwareEquity(int mine, int theirs) {
    // Built once, on the first call, which bears the cost of judging the 2000 deals; later calls
    // only look up.
    static const Table t = build();
    if (mine >= 12) return 1.0;
    if (theirs >= 12) return 0.0;
    if (mine == 11) return t.atEleven[at(theirs)];
    if (theirs == 11) return 1 - t.atEleven[at(mine)];
    return t.below[at(mine)][at(theirs)];
}

}  // namespace quiranda::bot

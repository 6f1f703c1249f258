// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-betting-leaks: where a player's points go. Plays model matches like
// `quiranda-bot --selfplay --model` (the same seeds give the same matches) and splits the points
// of every hand by what settled its value: a call accepted (whose, in which trick), a call
// refused (and whether the refuser would have taken the hand had it accepted, by double-dummy
// play), a run, the hand of eleven, the dark hand, or plain card play.
//
//   nice -n 10 build/tools/quiranda-betting-leaks --matches 2000 --level 2 --vs exploiter
//       --seed 2026 --jobs 6
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bot/decision_times.h"
#include "bot/model_match.h"
#include "bot/opponents.h"
#include "bot/profile.h"
#include "bot/sampling.h"
#include "cli/command_line.h"
#include "version.h"

namespace {

using namespace quiranda::bot;

// One row of the result table. A finished hand adds its points to either won or lost, so won -
// lost is the row's net.
struct Line {
    long long hands = 0, won = 0, lost = 0;  // points won and lost by the tested player
    long long wouldHaveWon = 0;              // refusals only: accepted, the refuser took it
    // Joins rows with the same key when the threads' ledgers are merged, so a counter added to
    // this struct must be summed here too.
    void add(const Line& o) {
        hands += o.hands, won += o.won, lost += o.lost, wouldHaveWon += o.wouldHaveWon;
    }
};
using Ledger = std::map<std::string, Line>;

// What happened in one hand, as the watch sees it action by action.
struct HandTrack {
    // Stays the first member: main starts a track with HandTrack{tested}, which fills this field
    // and leaves the others at their defaults.
    Side tested = Side::Server;
    // Filled by a refusal or a run only. Left empty, it tells finish to look at the calls instead.
    std::string category;
    bool refuserWouldWin = false;
    // A lastCaller of -1 means nobody called in this hand.
    int lastCaller = -1, callTrick = 0;  // seat of the last call or raise, its trick
    bool eleven = false;
    Side atEleven = Side::Server;
    bool elevenPlayed = false;

    std::string callDown;

    // Which card is down in the trick, seen from the answerer `me`.
    static std::string down(const HandState& s, Side me) {
        // Tricks count from 1 and the array of played cards from 0, so trick 1 reads index 0.
        const auto t = static_cast<std::size_t>(s.trick - 1);
        if (s.played[static_cast<std::size_t>(seat(me))][t] != kNoCard)
            return " (answerer's card down)";
        if (s.played[static_cast<std::size_t>(seat(opponentOf(me)))][t] != kNoCard)
            return " (caller's card down)";
        return "";
    }
    const char* who(Side s) const { return s == tested ? "tested" : "other"; }
    // Needs the state from before the action is applied, because actor(s) must still name the side
    // that acts.
    void see(const HandState& s, Action a) {
        const Side me = actor(s);
        switch (a.kind) {
            case ActionKind::Truco:
            case ActionKind::Raise:
                // A raise overwrites the call it answers. If the tested player calls and the other
                // raises, the hand counts as the other's call, with the trick and the card down
                // taken at the raise.
                lastCaller = seat(me);
                callTrick = s.trick;
                callDown = down(s, opponentOf(me));
                break;
            case ActionKind::Refuse: {
                // Accepts on a copy to learn how the hand would have gone for the refuser, and the
                // state being watched stays as it is. The category prints s.level + 1, so a state
                // at level 0 reads "level 1".
                HandState accepted = s;
                apply(accepted, {ActionKind::Accept});
                refuserWouldWin = takesPlayedOut(accepted, me);
                category = std::string(who(me)) + " refused " + who(opponentOf(me)) +
                           "'s call, trick " + std::to_string(s.trick) + down(s, me) + ", level " +
                           std::to_string(s.level + 1);
                break;
            }
            case ActionKind::Run:
                category = std::string(who(me)) + " ran, trick " + std::to_string(s.trick);
                break;
            case ActionKind::PlayEleven:
            case ActionKind::GiveEleven:
                eleven = true;
                atEleven = me;
                elevenPlayed = a.kind == ActionKind::PlayEleven;
                break;
            default:
                break;
        }
    }
    // The order of the tests decides where a hand goes when several apply. An eleven wins over
    // everything, then the dark hand, then a refusal or run, and only then an accepted call. A
    // call accepted in trick 1 and followed by a run in trick 2 is therefore filed under the run.
    // Needs the state after the last action, since taker is read from it.
    std::string finish(const HandState& s) {
        if (eleven)
            return std::string("eleven: ") + who(atEleven) + " at 11 " +
                   (elevenPlayed ? "played" : "gave it up");
        if (s.dark) return "dark hand";
        if (!category.empty()) return category;
        if (lastCaller < 0) return "cards, no call";
        // lastCaller holds a seat number; comparing it with the tested side's seat turns it back
        // into a side.
        const Side caller = lastCaller == seat(tested) ? tested : opponentOf(tested);
        return std::string(who(caller)) + "'s call accepted, trick " + std::to_string(callTrick) +
               callDown + ", " + (s.taker == caller ? "caller won" : "caller lost");
    }
};

// The processor time of this thread, in milliseconds: what a decision costs on one core, however
// loaded the machine is.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Options {
    int matches = 200, level = 2, jobs = 1;
    std::string vs = "exploiter";
    std::uint64_t seed = 2026;
};

// Names of outside opponents are tried first, and what is left is read as a level number. parse
// lists the accepted words, because atoi would turn other text into 0. The lambda copies level, as
// it outlives this call.
Decider deciderFor(const std::string& who, int testedLevel) {
    if (auto outsider = outsiderNamed(who, testedLevel)) return *outsider;
    const int level = std::atoi(who.c_str());
    return [level](const Observation& o, Rng& r) { return decide(level, o, r); };
}

constexpr const char* kUsage =
    "Usage: quiranda-betting-leaks [--matches N] [--level L]\n"
    "                              [--vs exploiter|reference|first-reference|0|1|2]\n"
    "                              [--seed S] [--jobs J]\n"
    "\n"
    "Plays model matches and splits every hand's points by what settled its value.\n";

Options parse(int argc, char** argv) {
    Options o;
    // The handlers write into o through references, so the table is used and dropped while o is
    // alive.
    const std::vector<quiranda::cli::Option> table{
        {"matches", "N", quiranda::cli::storeNumber(o.matches, 1, 100000000)},
        {"level", "L", quiranda::cli::storeNumber(o.level, 0, 2)},
        {"vs", "WHO",
         [&](const std::string& v) {
             o.vs = v;
             quiranda::cli::oneOf(v, {"exploiter", "reference", "first-reference", "0", "1", "2"});
         }},
        {"seed", "S",
         [&](const std::string& v) {
             o.seed =
                 static_cast<std::uint64_t>(quiranda::cli::wholeNumber(v, 0, 0x7FFFFFFFFFFFFFFFll));
         }},
        {"jobs", "J", quiranda::cli::storeNumber(o.jobs, 1, 64)},
    };
    quiranda::cli::parseOrExit(
        {"quiranda-betting-leaks", std::string(quiranda::kProgramVersion), kUsage}, table, argc,
        argv);
    return o;
}

}  // namespace

// Worker threads draw match numbers from one counter, play them with their own ledgers and clocks,
// and merge once at the end. Seeds and seats follow from the match number alone, so the thread
// that plays a match has no influence on its deal.
int main(int argc, char** argv) {
    const Options o = parse(argc, argv);

    std::mutex lock;
    // Written by the workers only under the lock, like bets, times and wins; main reads them after
    // the joins, when no worker is left.
    Ledger total;
    // How each side bet, as the other side's profile of it reads the matches.
    std::array<OpponentProfile, 2> bets;  // the tested player's, the other's
    DecisionTimes times;
    int wins = 0;
    std::atomic<int> next{0};
    auto work = [&] {
        Ledger ledger;
        DecisionTimes cpu;
        std::array<OpponentProfile, 2> seen;
        int won = 0;
        // The atomic increment gives each number to one thread. With 10 matches and 3 jobs the
        // workers share 0 to 9, then draw 10, 11 and 12 and stop.
        for (int i = next++; i < o.matches; i = next++) {
            // The same seeds and seats as model selfplay.
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(i);
            const bool testedServes = i % 2 == 0;
            // Separate streams keep the cards independent of how many random numbers the deciders
            // use. Seed 2026 gives 4053 and 4054, seed 2027 gives 4055 and 4056, so matches do not
            // share a stream.
            Rng deals(seed * 2 + 1), decisions(seed * 2 + 2);
            std::array<Decider, 2> players;
            const int level = o.level;
            // Index 1 is the Server side's player, which is why the tested player sits there in
            // even matches.
            players[testedServes ? 1 : 0] = [level, &cpu](const Observation& ob, Rng& r) {
                const double start = threadMillis();
                const Action a = decide(level, ob, r);
                cpu.add(threadMillis() - start);
                return a;
            };
            players[testedServes ? 0 : 1] = deciderFor(o.vs, o.level);
            const Side tested = testedServes ? Side::Server : Side::Client;
            HandTrack track{tested};
            // Seats swap from match to match, so the watched sides are set anew, while the counts
            // in seen go on adding up over the thread's matches.
            seen[0].watched = tested;
            seen[1].watched = opponentOf(tested);
            auto watch = [&](const HandState& s, Action a) {
                track.see(s, a);
                // The hook is given the state before the action. The result is worked out on a
                // copy, which the profiles and the end-of-hand test both need.
                HandState after = s;
                apply(after, a);
                for (OpponentProfile& p : seen) p.see(s, a, after);
                if (after.phase != Phase::Over) return;
                Line& line = ledger[track.finish(after)];
                ++line.hands;
                // Points beyond 12 are not counted: with the taker at 10, a hand worth 3 adds only
                // 2.
                const int value = std::min(
                    after.value, 12 - after.points[static_cast<std::size_t>(seat(after.taker))]);
                (after.taker == tested ? line.won : line.lost) += value;
                if (track.refuserWouldWin) ++line.wouldHaveWon;
                // Without this reset the next hand would inherit the category, the last caller and
                // the eleven of this one.
                track = HandTrack{tested};
            };
            const ModelMatch m = playModelMatch(players, deals, decisions, Side::Server, watch);
            won += m.winner == tested ? 1 : 0;
        }
        std::lock_guard<std::mutex> g(lock);
        wins += won;
        times.merge(cpu);
        // Only the counts are summed; the report reads nothing else from bets.
        for (std::size_t k = 0; k < 2; ++k) {
            for (int spot = 0; spot < OpponentProfile::kSpots; ++spot) {
                bets[k].calls[static_cast<std::size_t>(spot)].chances +=
                    seen[k].calls[static_cast<std::size_t>(spot)].chances;
                bets[k].calls[static_cast<std::size_t>(spot)].taken +=
                    seen[k].calls[static_cast<std::size_t>(spot)].taken;
            }
            bets[k].accepts.chances += seen[k].accepts.chances;
            bets[k].accepts.taken += seen[k].accepts.taken;
            for (int spot = 0; spot < OpponentProfile::kSpots; ++spot) {
                bets[k].shown[static_cast<std::size_t>(spot)].chances +=
                    seen[k].shown[static_cast<std::size_t>(spot)].chances;
                bets[k].shown[static_cast<std::size_t>(spot)].taken +=
                    seen[k].shown[static_cast<std::size_t>(spot)].taken;
            }
        }
        for (const auto& [k, v] : ledger) total[k].add(v);
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < o.jobs; ++j) threads.emplace_back(work);
    for (auto& t : threads) t.join();

    // Wilson's interval, which keeps a width even at 0% or 100%. With 100 wins in 200 matches it
    // gives about 43.1% to 56.9%. parse asks for at least one match, so n is not zero.
    const double n = o.matches, p = wins / n, z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf("level %d vs %s: %d matches, won %d (%.1f%%), 95%% CI %.1f%%..%.1f%%\n", o.level,
                o.vs.c_str(), o.matches, wins, 100 * p, 100 * (centre - half),
                100 * (centre + half));
    std::printf("%-80s %7s %7s %7s %7s %7s\n", "how the hand's value was settled", "hands", "won",
                "lost", "net", "refWin");
    long long net = 0;
    for (const auto& [k, v] : total) {
        std::printf("%-80s %7lld %7lld %7lld %+7lld %7lld\n", k.c_str(), v.hands, v.won, v.lost,
                    v.won - v.lost, v.wouldHaveWon);
        net += v.won - v.lost;
    }
    std::printf("net points for the tested player: %+lld\n", net);
    // How often each side called when a call was open to it, by trick and which card was down.
    static const char* const downs[] = {"nothing down", "own card down", "other's card down"};
    // A spot that never came up prints as 0% instead of dividing by zero.
    auto share = [](const OpponentProfile::Share& x) {
        return x.chances ? 100.0 * x.taken / x.chances : 0.0;
    };
    // The two tables share one layout, so a pointer to member picks which of the profile's arrays
    // is printed.
    for (const auto& [title, pick] :
         {std::pair{"calls when open (calls/turns)", &OpponentProfile::calls},
          std::pair{"calls accepted and played out, taken", &OpponentProfile::shown}}) {
        std::printf("%-40s %18s %18s\n", title, "tested", "other");
        for (int spot = 0; spot < OpponentProfile::kSpots; ++spot) {
            const auto& a = (bets[0].*pick)[static_cast<std::size_t>(spot)];
            const auto& b = (bets[1].*pick)[static_cast<std::size_t>(spot)];
            // Skips a spot only when neither side had a chance there, so a row can show 0 for one
            // of them.
            if (a.chances + b.chances == 0) continue;
            char name[64];
            // A spot packs the trick and the card down: spot 5 is 5 / 3 + 1 = trick 2 and 5 % 3 =
            // 2, "other's card down".
            std::snprintf(name, sizeof name, "  trick %d, %s", spot / 3 + 1, downs[spot % 3]);
            std::printf("%-40s %6.1f%% of %7d %6.1f%% of %7d\n", name, share(a), a.chances,
                        share(b), b.chances);
        }
    }
    std::printf("%-40s %6.1f%% of %7d %6.1f%% of %7d\n", "answers to calls accepted or raised",
                share(bets[0].accepts), bets[0].accepts.chances, share(bets[1].accepts),
                bets[1].accepts.chances);
    std::printf(
        "decisions of the tested player: %llu, processor time median %.2f ms, 99th percentile "
        "%.2f ms, max %.2f ms\n",
        static_cast<unsigned long long>(times.count()), times.quantile(0.5), times.quantile(0.99),
        times.max());
    return 0;
}

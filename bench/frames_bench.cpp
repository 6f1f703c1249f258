// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting and routing an 8 KiB read of typical frames, beside the same bytes scanned for
// asterisks with memchr (the floor any splitter pays).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "rules/frames.h"
#include "rules/routes.h"

namespace {

// Cycles through the twenty frames, each wrapped by quiranda::frame, until at least 8192 bytes are
// gathered, then cuts to exactly 8192. The cut can fall inside the last frame. Both benchmarks
// report 8192 bytes per iteration, so this length and theirs must change together.
std::string typicalRead() {
    const char* frames[] = {"EMB",         "CORTAR:S",      "ME:CORTE O BARALHO",
                            "C:A P7 M12E", "CC:3 C4 E11M",  "MA:7 C",
                            "VcJoga:0",    "ME:SUA VEZ...", "JOGUE",
                            "1M:3 C",      "1C:Ganhou",     "1S:Perdeu",
                            "LIMPA",       "NJ:2",          "<ANA>boa jogada!",
                            "PA:3",        "PB:5",          "LL23:1",
                            "TR:SIM",      "TRUCO"};
    std::string read;
    // The 20 must match the array's length: i = 20 wraps back to "EMB".
    for (std::size_t i = 0; read.size() < 8192; ++i) read += quiranda::frame(frames[i % 20]);
    read.resize(8192);
    return read;
}

void BM_SplitAndRoute(benchmark::State& state) {
    const std::string read = typicalRead();
    // One splitter serves the whole run, so whatever it keeps of a frame cut short is still there
    // at the next feed; only the result is cleared.
    quiranda::FrameSplitter splitter;
    quiranda::FrameSplitter::Result r;
    std::size_t frames = 0;
    for (auto _ : state) {
        r.clear();
        splitter.feed(read, r);
        int sum = 0;
        for (const auto& f : r.frames) sum += static_cast<int>(quiranda::routeFor(f, false));
        // Without this the compiler could drop the routing, as nothing else reads the sum.
        benchmark::DoNotOptimize(sum);
        frames += r.frames.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 8192);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SplitAndRoute);

void BM_MemchrAsterisks(benchmark::State& state) {
    const std::string read = typicalRead();
    for (auto _ : state) {
        const char* p = read.data();
        const char* end = p + read.size();
        std::size_t n = 0;
        // When the last byte is an asterisk, p reaches end and the search covers zero bytes, which
        // gives null and ends the loop.
        while (const void* hit = std::memchr(p, '*', static_cast<std::size_t>(end - p))) {
            ++n;
            p = static_cast<const char*>(hit) + 1;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 8192);
}
BENCHMARK(BM_MemchrAsterisks);

}  // namespace

BENCHMARK_MAIN();

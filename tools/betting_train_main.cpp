// quiranda-train-betting: trains the computer player's betting table offline and writes it as
// the source file that is compiled in.
//
//   nice -n 10 build/tools/quiranda-train-betting --iterations N --threads T --seed S
//       --out src/bot/betting_table.inc
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bot/betting_trainer.h"

// Trains a betting table from command-line settings and writes it out as source text. Arguments
// are read as option and value pairs into the training options, which are checked before the run
// starts. Progress and the final count go to stderr. The exit code is 2 for bad arguments, 1 for a
// failed write and 0 on success.
int main(int argc, char** argv) {
    quiranda::bot::TrainingOptions options;
    std::string out;
    std::string command = "quiranda-train-betting";
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // Every option takes a value, so a lone last word stops here before its name is even
        // checked.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", opt.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        command += " " + opt + " " + value;
        if (opt == "--iterations")
            options.iterations = std::atoll(value.c_str());
        else if (opt == "--threads")
            options.threads = std::atoi(value.c_str());
        else if (opt == "--seed")
            options.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (opt == "--exploration")
            options.exploration = std::atof(value.c_str());
        else if (opt == "--out")
            out = value;
        else {
            std::fprintf(stderr,
                         "usage: quiranda-train-betting [--iterations N] [--threads T] [--seed S] "
                         "[--exploration E] --out FILE\n");
            return 2;
        }
    }
    // atoll and atoi give 0 for text that is not a number, so "--threads abc" is rejected here
    // too.
    if (out.empty() || options.iterations < 1 || options.threads < 1 || options.threads > 64) {
        std::fprintf(stderr, "quiranda-train-betting: --out FILE and positive counts are needed\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const quiranda::bot::BetTable table = quiranda::bot::trainBetting(options, [&](long long done) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The carriage return redraws one line in place, which is why later messages begin with a
        // newline.
        std::fprintf(stderr, "\r%lld of %lld hands (%.0f s)", done, options.iterations,
                     spent.count());
    });
    // Opened only after training, so an existing table stays intact until the new one is ready.
    std::ofstream file(out, std::ios::binary);
    file << quiranda::bot::betTableSource(table, command);
    if (!file) {
        std::fprintf(stderr, "\nquiranda-train-betting: cannot write %s\n", out.c_str());
        return 1;
    }
    long long trained = 0;
    for (auto b : table.call) trained += b != quiranda::bot::kUntrained;
    // Answers are counted in pairs by their first entry: a size of 6 checks indexes 0, 2 and 4.
    for (std::size_t k = 0; k < table.answer.size(); k += 2)
        trained += table.answer[k] != quiranda::bot::kUntrained;
    std::fprintf(stderr, "\nwrote %s: %lld betting states trained\n", out.c_str(), trained);
    return 0;
}

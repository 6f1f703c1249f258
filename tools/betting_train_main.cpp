// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-train-betting: trains the computer player's betting table offline and writes it as
// the source file that is compiled in.
//
//   nice -n 10 build/tools/quiranda-train-betting --iterations N --threads T --seed S
//       --out src/bot/betting_table.inc
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bot/betting_trainer.h"
#include "cli/command_line.h"
#include "version.h"

namespace {

namespace cli = quiranda::cli;

constexpr const char* kUsage =
    "Usage: quiranda-train-betting [--iterations N] [--threads T] [--seed S] [--exploration E]\n"
    "                              [--rules paulista|velha|limpo|mineiro] --out FILE\n"
    "\n"
    "Trains the computer player's betting table and writes it as a source file.\n";

// Shared by the parser and by the refusals below, so both speak under the same program name and
// usage.
const cli::Program kProgram{"quiranda-train-betting", std::string(quiranda::kProgramVersion),
                            kUsage};

}  // namespace

// Reads the options, trains, writes the table with the command that made it, then reports how much
// of it was trained.
int main(int argc, char** argv) {
    quiranda::bot::TrainingOptions options;
    std::string out;
    // The command, as the written file records it.
    std::string command = "quiranda-train-betting";
    // Wraps an option's reader so that the option is also added to command. An option left out is
    // not recorded, even though its default is used. The handler runs after this lambda has
    // returned, so it copies name and read and refers only to command, which lives in main.
    auto recorded = [&](const char* name, const char* valueName,
                        std::function<void(const std::string&)> read) {
        return cli::Option{name, valueName, [&command, name, read](const std::string& v) {
                               // Reading comes first, so the text is added only once the value has
                               // been taken.
                               read(v);
                               command += std::string(" --") + name + " " + v;
                           }};
    };
    const std::vector<cli::Option> optionTable{
        recorded("iterations", "N",
                 [&](const std::string& v) {
                     options.iterations = cli::wholeNumber(v, 1, 1000000000000000ll);
                 }),
        recorded("threads", "T", cli::storeNumber(options.threads, 1, 64)),
        recorded("seed", "S",
                 [&](const std::string& v) {
                     options.seed =
                         static_cast<std::uint64_t>(cli::wholeNumber(v, 0, 0x7FFFFFFFFFFFFFFFll));
                 }),
        recorded("exploration", "E",
                 [&](const std::string& v) { options.exploration = cli::decimal(v, 0, 1); }),
        recorded("rules", "SET",
                 [&](const std::string& v) {
                     options.rules = quiranda::rules::ruleSetNamed(v);
                     // An unknown name leaves a null rule set, which must be refused before the
                     // training uses it.
                     if (!options.rules)
                         cli::refuse(kProgram, "--rules takes paulista, velha, limpo or mineiro");
                 }),
        recorded("out", "FILE", cli::store(out)),
    };
    cli::parseOrExit(kProgram, optionTable, argc, argv);
    // Tested before the training starts, so that a long run cannot end with nowhere to write.
    if (out.empty()) cli::refuse(kProgram, "--out FILE is needed");
    const auto start = std::chrono::steady_clock::now();
    const quiranda::bot::BetTable table = quiranda::bot::trainBetting(options, [&](long long done) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The carriage return redraws the same line, which is why the later messages start with a
        // newline.
        std::fprintf(stderr, "\r%lld of %lld hands (%.0f s)", done, options.iterations,
                     spent.count());
    });
    std::ofstream file(out, std::ios::binary);
    file << quiranda::bot::betTableSource(table, command);
    // A stream that failed to open stays failed and ignores the output, so this test covers the
    // opening too.
    if (!file) {
        std::fprintf(stderr, "\nquiranda-train-betting: cannot write %s\n", out.c_str());
        return 1;
    }
    long long trained = 0;
    for (auto b : table.call) trained += b != quiranda::bot::kUntrained;
    // Answers are stored in pairs and a pair counts as one state, judged by its first entry: a
    // size of 6 looks at 0, 2 and 4.
    for (std::size_t k = 0; k < table.answer.size(); k += 2)
        trained += table.answer[k] != quiranda::bot::kUntrained;
    std::fprintf(stderr, "\nwrote %s: %lld betting states trained\n", out.c_str(), trained);
    return 0;
}

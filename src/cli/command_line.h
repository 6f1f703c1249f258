// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command lines of the programs and tools: one table of options per program, read by
// getopt_long. Every option is a long one ("--listen 5000" and "--listen=5000" alike, in any
// order; -h is --help); a value that will not do names its option; --help and --version are
// answered before the program makes anything, so neither needs a display. Pure C++: the
// meeting server, which has no Qt, reads its options here too.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiranda::cli {

// Thrown by an option's reader when its value will not do. The text says what the option
// needs ("needs a whole number from 1 to 4"); the parser puts the option before it and the
// value given after it.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Option {
    std::string name;       // without its dashes: "listen"
    std::string valueName;  // what its value is called ("PORT"), or empty for a flag
    // Called with the value (with "" for a flag) each time the option is given: the last one
    // given counts, unless the reader says otherwise.
    std::function<void(const std::string& value)> read;
};

struct Program {
    std::string name;     // "quiranda-relay"
    std::string version;  // printed by --version as "NAME (QUIRANDA) VERSION"
    std::string help;     // the text of --help
};

struct Outcome {
    enum Kind { Run, Help, Version, Error } kind = Run;
    std::string error;  // for Error: what is wrong, naming the option
};

// Reads argv[1..argc) against the table. --help, -h and --version are known to every program
// and end the reading where they stand. Prints nothing.
Outcome parse(const std::vector<Option>& options, int argc, char** argv);
Outcome parse(const std::vector<Option>& options, const std::vector<std::string>& arguments);

// What a program's main does: parse, print the help or the version and exit 0, or print the
// error and exit 2; returns only when the program is to run.
void parseOrExit(const Program& program, const std::vector<Option>& options, int argc, char** argv);

// Arguments that each read well but do not go together: says why on standard error, with a
// pointer to --help, and exits 2.
[[noreturn]] void refuse(const Program& program, const std::string& why);

// The usual values. Each throws BadValue saying what it needs.
long long wholeNumber(const std::string& text, long long lowest, long long highest);
double decimal(const std::string& text, double lowest, double highest);
// One of `words`; the index of the one given.
std::size_t oneOf(const std::string& text, const std::vector<std::string>& words);

// A reader that sets `target` to the value, or a flag to true.
std::function<void(const std::string&)> store(std::string& target);
std::function<void(const std::string&)> set(bool& flag);
std::function<void(const std::string&)> storeNumber(int& target, long long lowest,
                                                    long long highest);

}  // namespace quiranda::cli

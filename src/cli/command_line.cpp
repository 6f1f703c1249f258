// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <getopt.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quiranda::cli {

namespace {

// getopt_long's code for the option at index i of the table: above every character, so that
// a short option can never be mistaken for one.
constexpr int kFirstCode = 0x100;
constexpr int kHelp = kFirstCode - 1;
constexpr int kVersion = kFirstCode - 2;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "--bogus=1" is the option "--bogus".
std::string optionPart(const char* argument) {
    std::string text = argument;
    if (const auto equals = text.find('='); equals != std::string::npos) text.resize(equals);
    return text;
}

// The options `typed` is the start of, when it is the whole name of none: getopt_long takes
// an abbreviation that fits one option alone, and refuses one that fits several.
std::vector<std::string> optionsStartingWith(const std::vector<Option>& options,
                                             const std::string& typed) {
    std::vector<std::string> fits;
    const std::string prefix = typed.substr(2);
    for (const std::string name : {"help", "version"})
        if (name.starts_with(prefix)) fits.push_back("--" + name);
    for (const Option& o : options)
        if (o.name.starts_with(prefix)) fits.push_back("--" + o.name);
    return fits;
}

std::string unknownOption(const std::vector<Option>& options, const std::string& typed) {
    if (typed.starts_with("--") && typed.size() > 2) {
        const auto fits = optionsStartingWith(options, typed);
        if (fits.size() > 1) {
            std::string names;
            for (const auto& f : fits) names += (names.empty() ? "" : ", ") + f;
            return "option " + quoted(typed) + " could be any of " + names;
        }
    }
    return "unknown option " + quoted(typed);
}

std::string formatNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

Outcome parse(const std::vector<Option>& options, int argc, char** argv) {
    std::vector<option> table;
    for (std::size_t i = 0; i < options.size(); ++i)
        table.push_back({options[i].name.c_str(),
                         options[i].valueName.empty() ? no_argument : required_argument, nullptr,
                         kFirstCode + static_cast<int>(i)});
    table.push_back({"help", no_argument, nullptr, kHelp});
    table.push_back({"version", no_argument, nullptr, kVersion});
    table.push_back({nullptr, 0, nullptr, 0});

    // "-": a word that is no option comes back in its place, so it can be refused; ":": a
    // missing value comes back as ':', and getopt_long prints nothing itself. optind 0 starts
    // afresh, so a program (or a test) may read more than one command line.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv, "-:h", table.data(), nullptr);
        if (code == -1) break;
        // The argument just read, for the messages.
        const char* typed = argv[optind - 1];
        if (code == kHelp || code == 'h') return {Outcome::Help, {}};
        if (code == kVersion) return {Outcome::Version, {}};
        if (code == 1) return {Outcome::Error, "unexpected argument " + quoted(optarg)};
        if (code == ':' || code == '?') {
            if (optopt >= kFirstCode) {
                const Option& o = options[static_cast<std::size_t>(optopt - kFirstCode)];
                return {Outcome::Error, code == ':'
                                            ? "--" + o.name + " needs a value (" + o.valueName + ")"
                                            : "--" + o.name + " takes no value"};
            }
            if (optopt == kHelp || optopt == kVersion)
                return {Outcome::Error, (optopt == kHelp ? "--help" : "--version") +
                                            std::string(" takes no value")};
            if (optopt != 0)
                return {Outcome::Error,
                        unknownOption(options, std::string("-") + static_cast<char>(optopt))};
            return {Outcome::Error, unknownOption(options, optionPart(typed))};
        }
        const Option& o = options[static_cast<std::size_t>(code - kFirstCode)];
        const std::string value = optarg ? optarg : "";
        try {
            o.read(value);
        } catch (const BadValue& e) {
            std::string why = "--" + o.name + " " + e.what();
            if (!o.valueName.empty()) why += ", not " + quoted(value);
            return {Outcome::Error, why};
        }
    }
    // After "--" every word is one that no option takes.
    if (optind < argc) return {Outcome::Error, "unexpected argument " + quoted(argv[optind])};
    return {};
}

Outcome parse(const std::vector<Option>& options, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"program"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return parse(options, static_cast<int>(words.size()), argv.data());
}

void parseOrExit(const Program& program, const std::vector<Option>& options, int argc,
                 char** argv) {
    const Outcome outcome = parse(options, argc, argv);
    switch (outcome.kind) {
        case Outcome::Run:
            return;
        case Outcome::Help:
            std::fputs(program.help.c_str(), stdout);
            std::exit(0);
        case Outcome::Version:
            std::printf("%s (QUIRANDA) %s\n", program.name.c_str(), program.version.c_str());
            std::exit(0);
        case Outcome::Error:
            refuse(program, outcome.error);
    }
}

void refuse(const Program& program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n(see %s --help)\n", program.name.c_str(), why.c_str(),
                 program.name.c_str());
    std::exit(2);
}

long long wholeNumber(const std::string& text, long long lowest, long long highest) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // strtoll skips leading blanks and takes a sign; a number here is digits, with a minus
    // only where the range goes below 0.
    const bool digits = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                          (text[0] == '-' && lowest < 0));
    if (!digits || errno != 0 || *end != '\0' || v < lowest || v > highest)
        throw BadValue("needs a number from " + std::to_string(lowest) + " to " +
                       std::to_string(highest));
    return v;
}

double decimal(const std::string& text, double lowest, double highest) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    const bool numeral = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                           text[0] == '.' || text[0] == '-');
    if (!numeral || errno != 0 || *end != '\0' || !std::isfinite(v) || !(v >= lowest) ||
        v > highest)
        throw BadValue("needs a number from " + formatNumber(lowest) + " to " +
                       formatNumber(highest));
    return v;
}

std::size_t oneOf(const std::string& text, const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (text == words[i]) return i;
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i)
        list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    throw BadValue("takes " + list);
}

std::function<void(const std::string&)> store(std::string& target) {
    return [&target](const std::string& v) { target = v; };
}

std::function<void(const std::string&)> set(bool& flag) {
    return [&flag](const std::string&) { flag = true; };
}

std::function<void(const std::string&)> storeNumber(int& target, long long lowest,
                                                    long long highest) {
    return [&target, lowest, highest](const std::string& v) {
        target = static_cast<int>(wholeNumber(v, lowest, highest));
    };
}

}  // namespace quiranda::cli

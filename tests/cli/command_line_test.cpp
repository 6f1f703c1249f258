// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiranda::cli {
namespace {

// A program with one option of each kind, reading into this fixture.
struct Reader {
    // Starts outside the accepted range of 0 to 65535, so a port that was never stored cannot pass
    // for a parsed one.
    int port = -1;
    std::string name;
    bool fast = false;
    double seconds = 0;
    // The options write into the members above through references and a captured this, so a copied
    // Reader would still fill the original. The "stats" entry discards its value; it shares the
    // prefix "st" with "stall-seconds", which makes "--st" ambiguous.
    std::vector<Option> table{
        {"listen", "PORT", storeNumber(port, 0, 65535)},
        {"name", "NAME", store(name)},
        {"fast", "", set(fast)},
        {"stall-seconds", "S", [this](const std::string& v) { seconds = decimal(v, 0.001, 60); }},
        {"stats", "SECONDS", [](const std::string&) {}},
    };
    // Nothing is reset between calls: a second read on the same Reader starts from the values the
    // first one left.
    Outcome read(const std::vector<std::string>& args) { return parse(table, args); }
};

TEST(CommandLine, ValuesJoinedOrApartInAnyOrder) {
    const std::vector<std::vector<std::string>> spellings = {
        {"--listen", "5000", "--name", "ANA", "--fast"},
        {"--fast", "--name=ANA", "--listen=5000"},
        {"--name", "ANA", "--listen=5000", "--fast"},
        // An abbreviation that fits one option alone is that option.
        {"--lis", "5000", "--na=ANA", "--fa"},
    };
    // A fresh Reader for each spelling, so that values from an earlier one cannot make a later one
    // pass. The second read in the message runs only when the check fails.
    for (const auto& args : spellings) {
        Reader r;
        EXPECT_EQ(r.read(args).kind, Outcome::Run) << r.read(args).error;
        EXPECT_EQ(r.port, 5000);
        EXPECT_EQ(r.name, "ANA");
        EXPECT_TRUE(r.fast);
    }
    Reader r;
    // "--name=" gives an empty value, which is accepted, unlike a bare "--name" with nothing after
    // it.
    ASSERT_EQ(r.read({"--listen", "1", "--listen=2", "--name="}).kind, Outcome::Run);
    EXPECT_EQ(r.port, 2) << "the last one given counts";
    EXPECT_EQ(r.name, "");
    // A value may begin with a dash: it is the option's value, not an option.
    ASSERT_EQ(r.read({"--name", "-x"}).kind, Outcome::Run);
    EXPECT_EQ(r.name, "-x");
}

// Arguments are taken from left to right and the first help, version or error ends the parse.
// "--version" before "--bogus" therefore answers with the version, while "--bogus" before "--help"
// is an error.
TEST(CommandLine, HelpAndVersionAnswerWhereTheyStand) {
    Reader r;
    EXPECT_EQ(r.read({"--help"}).kind, Outcome::Help);
    EXPECT_EQ(r.read({"-h"}).kind, Outcome::Help);
    EXPECT_EQ(r.read({"--listen", "1", "--version", "--bogus"}).kind, Outcome::Version);
    EXPECT_EQ(r.read({"--bogus", "--help"}).kind, Outcome::Error);
}

TEST(CommandLine, EveryErrorNamesTheOptionOrTheWord) {
    // The whole message is compared, with the value quoted as it was typed. The number cases cover
    // both ends of the range, a leading space, trailing letters, twenty digits that overflow an
    // integer, a nan that no range comparison would catch by being too small or too large, and
    // 1e999, beyond what a double holds. After "--", even "--listen" is a plain word.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--listen"}, "--listen needs a value (PORT)"},
        {{"--listen", "70000"}, "--listen needs a number from 0 to 65535, not \"70000\""},
        {{"--listen=-1"}, "--listen needs a number from 0 to 65535, not \"-1\""},
        {{"--listen", " 5"}, "--listen needs a number from 0 to 65535, not \" 5\""},
        {{"--listen", "5x"}, "--listen needs a number from 0 to 65535, not \"5x\""},
        {{"--listen", "99999999999999999999"},
         "--listen needs a number from 0 to 65535, not \"99999999999999999999\""},
        {{"--stall-seconds", "0"}, "--stall-seconds needs a number from 0.001 to 60, not \"0\""},
        {{"--stall-seconds", "nan"},
         "--stall-seconds needs a number from 0.001 to 60, not \"nan\""},
        {{"--stall-seconds", "1e999"},
         "--stall-seconds needs a number from 0.001 to 60, not \"1e999\""},
        {{"--fast=yes"}, "--fast takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--bogus=3"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--st", "1"}, "option \"--st\" could be any of --stall-seconds, --stats"},
        {{"5000"}, "unexpected argument \"5000\""},
        {{"--fast", "--", "--listen"}, "unexpected argument \"--listen\""},
    };
    for (const auto& [args, says] : cases) {
        Reader r;
        const Outcome o = r.read(args);
        EXPECT_EQ(o.kind, Outcome::Error) << says;
        EXPECT_EQ(o.error, says);
    }
}

TEST(CommandLine, OneOfListsTheWordsItTakes) {
    // The result is the word's place in the list, counted from zero: "reference" comes second, so
    // 1.
    EXPECT_EQ(oneOf("reference", {"exploiter", "reference"}), 1u);
    try {
        oneOf("x", {"a", "b", "c"});
        FAIL();
    } catch (const BadValue& e) {
        // The text starts with a verb so that it can follow an option's name, as in "--level takes
        // 0, 1 or 2". FAIL above is reached only if nothing was thrown.
        EXPECT_STREQ(e.what(), "takes a, b or c");
    }
}

}  // namespace
}  // namespace quiranda::cli

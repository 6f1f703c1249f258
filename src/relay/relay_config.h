// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration file: every command-line option, one a line, as `name = value` (or the
// bare name of a flag, or `flag = yes`); `#` starts a comment. It reads as the same options
// given before the command line's, so an option on the command line wins.
#include <string>
#include <string_view>
#include <vector>

namespace quiranda::relay {

struct ConfigArguments {
    std::vector<std::string> arguments;  // "--name=value" or "--flag", in the file's order
    std::string error;                   // the first line that will not do, with its number
};

// `flags` are the options without a value.
ConfigArguments configArguments(std::string_view text, const std::vector<std::string>& flags);

}  // namespace quiranda::relay

// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/relay_config.h"

#include <algorithm>

namespace quiranda::relay {

namespace {

// Turns configuration text into command-line arguments, line by line: the comment is cut, the ends
// trimmed, and the rest split at its first '='. Reading stops at the first bad line, and the
// arguments gathered before it stay in the result, so `error` must be checked first.
std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

ConfigArguments configArguments(std::string_view text, const std::vector<std::string>& flags) {
    ConfigArguments out;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos, and npos + 1 would wrap to 0 and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A '#' cuts inside a value too: "a = b#c" leaves "b".
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        const std::string name(trimmed(line.substr(0, equals)));
        const std::string value(
            equals == std::string_view::npos ? "" : trimmed(line.substr(equals + 1)));
        const bool flag = std::find(flags.begin(), flags.end(), name) != flags.end();
        auto fail = [&](const std::string& why) {
            out.error = "line " + std::to_string(number) + ": " + why;
            return out;
        };
        if (name.empty() || name.starts_with('-')) return fail("needs NAME = VALUE");
        if (name == "config") return fail("config cannot name another file");
        if (flag) {
            // A no adds nothing, so it does not undo an earlier yes.
            if (value.empty() || value == "yes" || value == "true" || value == "1")
                out.arguments.push_back("--" + name);
            else if (value != "no" && value != "false" && value != "0")
                return fail(name + " takes yes or no");
        } else {
            // Only a missing '=' is refused: "name =" passes an empty value, "--name=".
            if (equals == std::string_view::npos) return fail(name + " needs a value");
            out.arguments.push_back("--" + name + "=" + value);
        }
    }
    return out;
}

}  // namespace quiranda::relay

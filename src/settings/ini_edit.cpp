// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_edit.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quiranda {

namespace {

// One line of the file: its text without the line break, and where the next line starts.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t lf = text.find('\n', begin);
        std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > begin && text[end - 1] == '\r') --end;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

std::string_view lineText(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.end - line.begin);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The lines are told apart the way the reader (SimpleIni) tells them apart, so that the line
// changed here is the one a later read finds: a section header needs its closing bracket on the
// same line, a key line needs an equals sign after a non-empty name, comments start with ';' or
// '#', and anything else is ignored.
std::optional<std::string_view> headerName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

std::optional<std::string_view> keyName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '[')
        return std::nullopt;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    return trimmed(line.substr(0, eq));
}

// Where the value of a key line starts: after the equals sign and the blanks that follow it.
std::size_t valueStart(std::string_view text, const Line& line) {
    std::size_t i = text.find('=', line.begin) + 1;
    while (i < line.end && isBlank(text[i])) ++i;
    return i;
}

// New lines follow the file's own line breaks, so a file from Windows stays CRLF throughout.
std::string_view lineBreakOf(std::string_view text) {
    std::size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

Bytes withValue(std::string_view text, std::string_view section, std::string_view key,
                std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    const std::string_view eol = lineBreakOf(text);
    const std::vector<Line> lines = splitLines(text);

    std::optional<std::size_t> firstHeader;     // the section's first header line
    std::optional<std::size_t> lastKeyOfFirst;  // the last key line under that header
    std::optional<std::size_t> found;           // the last line holding the key
    bool inSection = section.empty();           // keys before any header have no section
    bool inFirst = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view content = lineText(text, lines[i]);
        if (auto name = headerName(content)) {
            inSection = sameName(*name, section);
            inFirst = inSection && !firstHeader;
            if (inFirst) firstHeader = i;
        } else if (auto name = keyName(content); name && inSection) {
            if (inFirst) lastKeyOfFirst = i;
            if (sameName(*name, key)) found = i;
        }
    }

    Bytes out;
    if (found) {
        const Line& line = lines[*found];
        out.append(text.substr(0, valueStart(text, line)));
        out.append(value);
        out.append(text.substr(line.end));
        return out;
    }

    Bytes newLine = Bytes(key) + "=" + Bytes(value) + Bytes(eol);
    if (firstHeader) {
        const Line& after = lines[lastKeyOfFirst.value_or(*firstHeader)];
        out.append(text.substr(0, after.next));
        if (after.next == after.end) out.append(eol);  // the last line had no line break
        out.append(newLine);
        out.append(text.substr(after.next));
        return out;
    }

    out.append(text);
    if (!out.empty() && out.back() != '\n') out.append(eol);
    if (!lines.empty() && !trimmed(lineText(text, lines.back())).empty())
        out.append(eol);  // a blank line between the last section and the new one
    out.append("[").append(section).append("]").append(eol);
    out.append(newLine);
    return out;
}

}  // namespace quiranda

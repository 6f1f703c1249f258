// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/kept_match.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "rules/rejoin.h"

namespace quiranda {

namespace {

// Keeps one live match as a small text file: this header line, then one "key=value" line for each
// field. Writing builds the whole text first, puts it in a temporary file and renames that over
// the old one; reading accepts the header only as an exact match, fills a KeptMatch key by key and
// checks token and points at the end. The keys are spelled out in both the reader and the writer,
// so a change to one must be made in the other.
constexpr std::string_view kHeader = "QUIRANDA partida 1";

// Names are the player's own text: a line break would start a key of its own.
Bytes oneLine(const Bytes& text) {
    // Breaks are dropped, not replaced: "Ana\nlado=x" is written as "Analado=x" and stays one
    // value.
    Bytes out;
    for (const char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

// The whole text must be a decimal number: "12" gives 12 and "-3" gives -3, while "", "+3", "12x"
// and a value too large for long long give nothing.
std::optional<long long> number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than asked: if it takes 200 of 300, the next turn starts at
        // byte 200 with the 100 left.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string keptMatchPath(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.find_last_of('/');
    const std::size_t dot = settingsPath.find_last_of('.');
    // A dot counts as an extension only inside the last path part and not as its first character.
    // "/a/mesa.INI" gives "/a/mesa.partida", but "/a.d/mesa" and "/a/.mesa" keep their whole name
    // before ".partida".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? settingsPath.substr(0, dot) : settingsPath) + ".partida";
}

std::optional<KeptMatch> readKeptMatch(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    KeptMatch m;
    while (std::getline(in, line)) {
        // The line is split at its first '=', so a value may hold more of them. Lines without one
        // and unknown keys are skipped.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        // Numeric keys need n: a value that is no number matches no branch and leaves the field as
        // it was.
        const auto n = number(value);
        if (key == "chave")
            m.token = value;
        else if (key == "lado")
            m.server = value == "servidor";
        else if (key == "contra")
            m.opponent = value;
        else if (key == "eu")
            m.self = value;
        else if (key == "cliente" && n)
            m.clientPoints = static_cast<int>(*n);
        else if (key == "servidor" && n)
            m.serverPoints = static_cast<int>(*n);
        else if (key == "endereco")
            m.address = value;
        else if (key == "porta")
            m.port = value;
        else if (key == "sala")
            m.roomCode = value;
        else if (key == "encontro")
            m.relay = value;
        else if (key == "ate" && n)
            m.until = *n;
    }
    // Checked once after the loop, since keys may come in any order or be missing. A score of 13
    // refuses the whole file.
    if (!rules::parseToken(m.token) || m.clientPoints < 0 || m.clientPoints > 12 ||
        m.serverPoints < 0 || m.serverPoints > 12)
        return std::nullopt;
    return m;
}

bool writeKeptMatch(const std::string& path, const KeptMatch& m) {
    std::ostringstream text;
    text << kHeader << '\n'
         << "chave=" << m.token << '\n'
         << "lado=" << (m.server ? "servidor" : "cliente") << '\n'
         << "contra=" << oneLine(m.opponent) << '\n'
         << "eu=" << oneLine(m.self) << '\n'
         << "cliente=" << m.clientPoints << '\n'
         << "servidor=" << m.serverPoints << '\n'
         << "endereco=" << oneLine(m.address) << '\n'
         << "porta=" << oneLine(m.port) << '\n'
         << "sala=" << oneLine(m.roomCode) << '\n'
         << "encontro=" << oneLine(m.relay) << '\n'
         << "ate=" << m.until << '\n';
    const QFileInfo info(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
    if (!QDir().mkpath(info.absolutePath())) return false;
    // The token is the one secret of the match: the file is its owner's alone from the moment
    // it exists, and it replaces the old one whole.
    const std::string temporary = path + ".novo";
    // O_NOFOLLOW makes the open fail if the temporary name is a symbolic link, and O_TRUNC empties
    // a leftover from an earlier run.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // The mode given to open counts only for a newly created file, so fchmod also narrows a
    // leftover one, before any byte of the token is written.
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, text.str());
    // close comes first so that the descriptor is released even after a failed write; rename is
    // reached only when writing and closing both succeeded.
    if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void removeKeptMatch(const std::string& path) {
    std::remove(path.c_str());
}

}  // namespace quiranda

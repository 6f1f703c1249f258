// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/protocol/room_protocol.h"

namespace quiranda::relay {

namespace {

constexpr std::string_view kPrefix = "SALA:";
constexpr std::string_view kOpen = "ABRIR";
constexpr std::string_view kJoin = "ENTRAR:";
constexpr std::string_view kRejoin = "VOLTAR:";
constexpr std::string_view kRestarting = "REINICIO";
constexpr std::string_view kPaired = "PAR";
constexpr std::string_view kError = "ERRO:";

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The body of the first frame, or where it stands when there is none yet.
struct Frame {
    bool complete = false;
    bool bad = false;
    std::string_view body;
    std::size_t consumed = 0;
};

Frame firstFrame(std::string_view bytes) {
    Frame f;
    if (bytes.empty()) return f;
    if (bytes.front() != '*') {
        f.bad = true;
        return f;
    }
    const std::size_t close = bytes.find('*', 1);
    if (close == std::string_view::npos || close >= kMaxOpeningBytes) {
        f.bad = bytes.size() >= kMaxOpeningBytes || close != std::string_view::npos;
        return f;
    }
    f.complete = true;
    f.body = bytes.substr(1, close - 1);
    f.consumed = close + 1;
    return f;
}

}  // namespace

bool isCode(std::string_view code) {
    if (code.size() != kCodeLength) return false;
    for (char c : code)
        if (kCodeAlphabet.find(c) == std::string_view::npos) return false;
    return true;
}

bool isKey(std::string_view key) {
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<std::string> normaliseCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        if (code.size() == kCodeLength) return std::nullopt;
        code += upper(c);
    }
    if (!isCode(code)) return std::nullopt;
    return code;
}

Opening parseOpening(std::string_view bytes) {
    Opening o;
    const Frame f = firstFrame(bytes);
    if (f.bad) {
        o.request = Request::Bad;
        return o;
    }
    if (!f.complete) return o;
    o.consumed = f.consumed;
    o.request = Request::Bad;
    if (!f.body.starts_with(kPrefix)) return o;
    const std::string_view rest = f.body.substr(kPrefix.size());
    if (rest == kOpen) {
        o.request = Request::Open;
    } else if (rest.starts_with(kJoin)) {
        std::string code;
        for (char c : rest.substr(kJoin.size())) code += upper(c);
        if (isCode(code)) {
            o.request = Request::Join;
            o.code = std::move(code);
        }
    } else if (rest.starts_with(kRejoin)) {
        const std::string_view args = rest.substr(kRejoin.size());
        const std::size_t colon = args.find(':');
        if (colon == std::string_view::npos) return o;
        std::string code;
        for (char c : args.substr(0, colon)) code += upper(c);
        const std::string_view key = args.substr(colon + 1);
        if (isCode(code) && isKey(key)) {
            o.request = Request::Rejoin;
            o.code = std::move(code);
            o.key = std::string(key);
        }
    }
    return o;
}

Reply parseReply(std::string_view bytes) {
    Reply r;
    const Frame f = firstFrame(bytes);
    if (f.bad) {
        r.answer = Answer::Bad;
        return r;
    }
    if (!f.complete) return r;
    r.consumed = f.consumed;
    r.answer = Answer::Bad;
    if (!f.body.starts_with(kPrefix)) return r;
    const std::string_view rest = f.body.substr(kPrefix.size());
    if (rest == kPaired) {
        r.answer = Answer::Paired;
    } else if (rest == kRestarting) {
        r.answer = Answer::Restarting;
    } else if (rest.starts_with(kError)) {
        r.answer = Answer::Error;
        r.text = std::string(rest.substr(kError.size()));
    } else if (isCode(rest)) {
        r.answer = Answer::Code;
        r.text = std::string(rest);
    }
    return r;
}

std::string openLine() {
    return "*SALA:ABRIR*";
}
std::string joinLine(std::string_view code) {
    return "*SALA:ENTRAR:" + std::string(code) + "*";
}
std::string rejoinLine(std::string_view code, std::string_view key) {
    return "*SALA:VOLTAR:" + std::string(code) + ":" + std::string(key) + "*";
}
std::string codeLine(std::string_view code) {
    return "*SALA:" + std::string(code) + "*";
}
std::string pairedLine() {
    return "*SALA:PAR*";
}
std::string errorLine(std::string_view reason) {
    return "*SALA:ERRO:" + std::string(reason) + "*";
}
std::string restartingLine() {
    return "*SALA:REINICIO*";
}

}  // namespace quiranda::relay

// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/protocol/room_protocol.h"

namespace quiranda::relay {

namespace {

// Reads and writes the lines by which a player and the relay agree on a room, each a frame of the
// form "*SALA:...*". parseOpening() reads what a player asks and parseReply() what the relay
// answers; both cut the first frame off the start of the bytes with firstFrame(), compare what
// follows the prefix, and report in `consumed` how many bytes the frame took. The line functions
// at the end build the same frames, with the words written out again, so a changed word must be
// changed in both places. Nothing is kept between calls: the caller holds the bytes and calls
// again when more have come.
constexpr std::string_view kPrefix = "SALA:";
constexpr std::string_view kOpen = "ABRIR";
constexpr std::string_view kJoin = "ENTRAR:";
constexpr std::string_view kRejoin = "VOLTAR:";
constexpr std::string_view kRestarting = "REINICIO";
constexpr std::string_view kPaired = "PAR";
constexpr std::string_view kError = "ERRO:";
constexpr std::string_view kList = "LISTAR";
constexpr std::string_view kListHead = "LISTA:";
constexpr std::string_view kListed = "MESA:";
constexpr std::string_view kOpenPublic = "PUBLICA:";
constexpr std::string_view kQuick = "RAPIDO:";
constexpr std::string_view kQueued = "FILA";
constexpr std::string_view kGoTo = "IR:";
constexpr std::string_view kRedirect = "OUTRO:";

// Touches only ASCII a to z, whatever the locale; other bytes pass unchanged.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The body of the first frame, or where it stands when there is none yet.
struct Frame {
    // When `complete` and `bad` are both false, the frame has begun or nothing has come, and more
    // bytes are needed.
    bool complete = false;
    bool bad = false;
    std::string_view body;
    // Counts both stars, and stays 0 until the frame is complete.
    std::size_t consumed = 0;
};

// "*SALA:PAR*xyz" has its closing star at 9: the body is the 8 bytes "SALA:PAR", `consumed` is 10,
// and "xyz" is left for the caller.
Frame firstFrame(std::string_view bytes) {
    Frame f;
    if (bytes.empty()) return f;
    // A stream that does not start with a star is refused at its first byte, without waiting for
    // more.
    if (bytes.front() != '*') {
        f.bad = true;
        return f;
    }
    const std::size_t close = bytes.find('*', 1);
    if (close == std::string_view::npos || close >= kMaxOpeningBytes) {
        // Bad when the closing star comes too late, or when kMaxOpeningBytes have come without
        // one; this bounds what a caller has to buffer. A shorter piece without a star is just
        // unfinished.
        f.bad = bytes.size() >= kMaxOpeningBytes || close != std::string_view::npos;
        return f;
    }
    f.complete = true;
    f.body = bytes.substr(1, close - 1);
    f.consumed = close + 1;
    return f;
}

// The next field of a line split at colons; the last takes the rest.
std::string_view field(std::string_view& rest) {
    const std::size_t colon = rest.find(':');
    const std::string_view f = rest.substr(0, colon);
    // After the last field the rest is empty, so a missing field reads as empty text and fails its
    // own check.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    return f;
}

// A small decimal number without sign or leading zeros, at most `most`.
std::optional<std::size_t> number(std::string_view digits, std::size_t most) {
    // Seven digits at most keep the sum at 9999999 or less, so it cannot overflow before it is
    // compared with `most`. "0" is accepted, "07" is not.
    if (digits.empty() || digits.size() > 7 || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    std::size_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (n > most) return std::nullopt;
    return n;
}

std::optional<int> seatsOf(std::string_view f) {
    if (f == "2") return 2;
    if (f == "4") return 4;
    return std::nullopt;
}

// SEATS:RULES:PHOTO:NAME, with or without a CODE before them.
std::optional<PublicRoom> roomOf(std::string_view rest, bool withCode) {
    PublicRoom room;
    if (withCode) {
        // The code is taken as it stands here, without the upper-casing that parseOpening() does
        // for a typed one.
        room.code = std::string(field(rest));
        if (!isCode(room.code)) return std::nullopt;
    }
    // Each field() call moves `rest` on, so these must stay separate and in this order.
    // "2:abc:7:Ana: B" gives 2 seats, rules "abc", photo 7, and leaves "Ana: B" as the name, colon
    // included.
    const auto seats = seatsOf(field(rest));
    const std::string_view rules = field(rest);
    const auto photo = number(field(rest), 255);
    if (!seats || !isRules(rules) || !photo || !isListedName(rest)) return std::nullopt;
    room.seats = *seats;
    room.rules = std::string(rules);
    room.photo = static_cast<int>(*photo);
    room.name = std::string(rest);
    return room;
}

// The reverse of roomOf() without the code. The name goes last because it alone may hold a colon.
std::string roomFields(const PublicRoom& room) {
    return std::to_string(room.seats) + ":" + room.rules + ":" + std::to_string(room.photo) + ":" +
           room.name;
}

}  // namespace

// These characters leave out ':' and '*', so the rules always fit in one field of a frame.
bool isRules(std::string_view rules) {
    if (rules.empty() || rules.size() > kMaxRulesLength) return false;
    for (char c : rules)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// A star would end the frame early; a colon is allowed, as the name is the last field. The limit
// is in bytes, and the cast keeps UTF-8 bytes above 0x7f, negative where char is signed, from
// counting as control characters.
bool isListedName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    for (char c : name)
        if (c == '*' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool isCode(std::string_view code) {
    if (code.size() != kCodeLength) return false;
    for (char c : code)
        if (kCodeAlphabet.find(c) == std::string_view::npos) return false;
    return true;
}

// Only lower-case hex digits pass; unlike codes, keys are never upper-cased before this check.
bool isKey(std::string_view key) {
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// For a code as a person types it: spaces, tabs and hyphens are dropped wherever they stand, so
// "ab-c d" becomes "ABCD" before the check.
std::optional<std::string> normaliseCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        // One character too many refuses the text at once, so `code` never outgrows a real code.
        if (code.size() == kCodeLength) return std::nullopt;
        code += upper(c);
    }
    if (!isCode(code)) return std::nullopt;
    return code;
}

// An unfinished frame returns the Opening untouched, which tells the caller to wait. A complete
// but unknown one is Bad with `consumed` set; a malformed one is Bad with `consumed` left alone.
Opening parseOpening(std::string_view bytes) {
    Opening o;
    const Frame f = firstFrame(bytes);
    if (f.bad) {
        o.request = Request::Bad;
        return o;
    }
    if (!f.complete) return o;
    o.consumed = f.consumed;
    // Bad is the answer until a branch has checked all its parts, so a branch that fails just
    // falls through to the end.
    o.request = Request::Bad;
    if (!f.body.starts_with(kPrefix)) return o;
    const std::string_view rest = f.body.substr(kPrefix.size());
    if (rest == kOpen) {
        o.request = Request::Open;
    } else if (rest == "ABRIR:4") {
        o.request = Request::OpenFour;
    } else if (rest.starts_with(kJoin)) {
        std::string code;
        // Small letters are accepted, but spaces and hyphens are not dropped as normaliseCode()
        // does.
        for (char c : rest.substr(kJoin.size())) code += upper(c);
        if (isCode(code)) {
            o.request = Request::Join;
            o.code = std::move(code);
        }
    } else if (rest.starts_with(kRejoin)) {
        const std::string_view args = rest.substr(kRejoin.size());
        // Split at the first colon; a second one would land in the key, which isKey() then
        // refuses.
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
    } else if (rest == kList) {
        o.request = Request::List;
        o.listMax = kListedByDefault;
    } else if (rest.starts_with(kList) && rest.substr(kList.size()).starts_with(':')) {
        // "LISTAR:5" asks for 5. A number above kMostListed is refused, not lowered to it, and
        // "LISTAR:" fails for want of digits.
        if (const auto most = number(rest.substr(kList.size() + 1), kMostListed)) {
            o.request = Request::List;
            o.listMax = *most;
        }
    } else if (rest.starts_with(kOpenPublic)) {
        if (auto room = roomOf(rest.substr(kOpenPublic.size()), false)) {
            o.request = Request::OpenPublic;
            o.room = std::move(*room);
        }
    } else if (rest.starts_with(kQuick)) {
        std::string_view args = rest.substr(kQuick.size());
        const auto seats = seatsOf(field(args));
        // What follows the seats is all rules, so "2:abc:x" is refused for its second colon.
        if (seats && isRules(args)) {
            o.request = Request::Quick;
            o.room.seats = *seats;
            o.room.rules = std::string(args);
        }
    }
    return o;
}

// Works as parseOpening() does, with an unfinished frame leaving the Reply untouched and Bad
// standing until a branch accepts the line.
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
        // A room's code comes with no word before it, so its form alone tells this reply apart.
        r.answer = Answer::Code;
        r.text = std::string(rest);
    } else if (rest == kQueued) {
        r.answer = Answer::Queued;
    } else if (rest.starts_with(kGoTo) && isCode(rest.substr(kGoTo.size()))) {
        r.answer = Answer::GoTo;
        r.text = std::string(rest.substr(kGoTo.size()));
    } else if (rest.starts_with("LINHA:") && isKey(rest.substr(6))) {
        r.answer = Answer::Line;
        r.text = std::string(rest.substr(6));
    } else if (rest.starts_with(kRedirect)) {
        // HOST:PORT, the host a name or an address (an IPv6 one in brackets).
        const std::string_view address = rest.substr(kRedirect.size());
        // The last colon comes before the port, as in "[::1]:7000". An empty host, port 0 or a
        // port above 65535 leaves the answer Bad; of the host only the characters are checked, not
        // its form.
        const std::size_t colon = address.rfind(':');
        if (colon != std::string_view::npos && colon > 0 &&
            number(address.substr(colon + 1), 65535).value_or(0) > 0 &&
            address.substr(0, colon).find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
                std::string_view::npos) {
            r.answer = Answer::Redirect;
            r.text = std::string(address);
        }
    } else if (rest.starts_with(kListHead)) {
        std::string_view args = rest.substr(kListHead.size());
        const auto total = number(field(args), 9999999);
        const auto shown = number(args, kMostListed);
        // A head such as "12:5" says 12 rooms in all and 5 shown; more shown than there are is
        // refused.
        if (total && shown && *shown <= *total) {
            r.answer = Answer::List;
            r.total = *total;
            r.shown = *shown;
        }
    } else if (rest.starts_with(kListed)) {
        if (auto room = roomOf(rest.substr(kListed.size()), true)) {
            r.answer = Answer::Listed;
            r.room = std::move(*room);
        }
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
// The reason must hold no star, since the reader ends the frame at the first one. None of these
// line functions checks what it is given.
std::string errorLine(std::string_view reason) {
    return "*SALA:ERRO:" + std::string(reason) + "*";
}
std::string restartingLine() {
    return "*SALA:REINICIO*";
}
// The default is sent as the bare word, which parseOpening() turns back into the same number.
std::string listLine(std::size_t most) {
    if (most == kListedByDefault) return "*SALA:LISTAR*";
    return "*SALA:LISTAR:" + std::to_string(most) + "*";
}
std::string listHeadLine(std::size_t total, std::size_t shown) {
    return "*SALA:LISTA:" + std::to_string(total) + ":" + std::to_string(shown) + "*";
}
// The room's code leads here, where openPublicLine() leaves it out; roomOf() tells the two forms
// apart by `withCode`.
std::string listedLine(const PublicRoom& room) {
    return "*SALA:MESA:" + room.code + ":" + roomFields(room) + "*";
}
std::string openPublicLine(const PublicRoom& room) {
    return "*SALA:PUBLICA:" + roomFields(room) + "*";
}
std::string quickLine(int seats, std::string_view rules) {
    return "*SALA:RAPIDO:" + std::to_string(seats) + ":" + std::string(rules) + "*";
}
std::string queuedLine() {
    return "*SALA:FILA*";
}
std::string openFourLine() {
    return "*SALA:ABRIR:4*";
}
std::string lineLine(std::string_view key) {
    return "*SALA:LINHA:" + std::string(key) + "*";
}
// The address needs its port, as parseReply() takes no redirect without one.
std::string redirectLine(std::string_view address) {
    return "*SALA:OUTRO:" + std::string(address) + "*";
}
std::string goToLine(std::string_view code) {
    return "*SALA:IR:" + std::string(code) + "*";
}

}  // namespace quiranda::relay

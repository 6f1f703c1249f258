// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the meeting server's reading of a connection's first bytes, and a table's reading of
// the server's answers: whatever arrives, a reading never takes more than it was given, names
// only a well-formed code, and is complete exactly when its line is.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "relay/protocol/room_protocol.h"

using namespace quiranda::relay;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Opening o = parseOpening(bytes);
    check(o.consumed <= size && o.consumed <= kMaxOpeningBytes);
    if (o.request == Request::Incomplete) check(size < kMaxOpeningBytes && o.consumed == 0);
    if (o.request == Request::Open || o.request == Request::Join || o.request == Request::Rejoin)
        check(o.consumed >= 2 && bytes[0] == '*' && bytes[o.consumed - 1] == '*');
    if (o.request == Request::Join) {
        check(isCode(o.code));
        // The line the table would write for that code reads back as the same request.
        const Opening again = parseOpening(joinLine(o.code));
        check(again.request == Request::Join && again.code == o.code);
    }
    if (o.request == Request::Rejoin) {
        check(isCode(o.code) && isKey(o.key));
        const Opening again = parseOpening(rejoinLine(o.code, o.key));
        check(again.request == Request::Rejoin && again.code == o.code && again.key == o.key);
    }
    // Reading more bytes never turns a complete line into another one.
    if (o.request != Request::Incomplete && o.request != Request::Bad) {
        const Opening longer = parseOpening(std::string(bytes) + "*XYZ*");
        check(longer.request == o.request && longer.consumed == o.consumed);
    }

    const Reply r = parseReply(bytes);
    check(r.consumed <= size);
    if (r.answer == Answer::Code) check(isCode(r.text));
    if (r.answer == Answer::Paired) check(r.consumed == pairedLine().size());
    if (r.answer == Answer::Restarting) check(r.consumed == restartingLine().size());

    if (const auto code = normaliseCode(bytes)) check(isCode(*code));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/proxy_header.h"

#include <algorithm>
#include <cstring>

namespace quiranda::relay {

namespace {

// Tells from a connection's first bytes whether they hold a whole balancer header, the start of
// one, or something else. Nothing is kept between calls, so the caller passes everything received
// so far each time. The explicit 12 keeps the bytes after the embedded NUL.
constexpr std::string_view kSignature("\r\n\r\n\0\r\nQUIT\n", 12);

std::uint8_t byte(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

}  // namespace

ProxySource parseProxyHeader(std::string_view bytes) {
    ProxySource s;
    // Only what has arrived is compared, so one wrong byte is Bad at once, while empty input stays
    // Incomplete.
    const std::size_t sure = std::min(bytes.size(), kSignature.size());
    if (bytes.substr(0, sure) != kSignature.substr(0, sure)) {
        s.state = ProxyState::Bad;
        return s;
    }
    if (bytes.size() < 16) return s;
    const std::uint8_t versionCommand = byte(bytes, 12);
    const std::uint8_t family = byte(bytes, 13);
    const std::size_t length = (std::size_t{byte(bytes, 14)} << 8) | byte(bytes, 15);
    const bool local = versionCommand == 0x20, proxy = versionCommand == 0x21;
    // Refused before waiting for the rest: a length of 512 passes, 513 does not.
    if ((!local && !proxy) || 16 + length > kMaxProxyHeaderBytes) {
        s.state = ProxyState::Bad;
        return s;
    }
    if (bytes.size() < 16 + length) return s;
    if (local) {
        s.state = ProxyState::Done;
        s.consumed = 16 + length;
        return s;
    }
    // Over TCP (or unspecified), IPv4 then IPv6: source, destination, their ports.
    const std::uint8_t addressFamily = family >> 4;
    // IPv4 takes 4+4+2+2 bytes, IPv6 16+16+2+2; anything beyond that is skipped through
    // `consumed`.
    const std::size_t need = addressFamily == 1 ? 12 : addressFamily == 2 ? 36 : 0;
    if (length < need) {
        s.state = ProxyState::Bad;
        return s;
    }
    s.state = ProxyState::Done;
    s.consumed = 16 + length;
    if (need == 0) return s;
    s.addressBytes = addressFamily == 1 ? 4 : 16;
    std::memcpy(s.address.data(), bytes.data() + 16, s.addressBytes);
    return s;
}

}  // namespace quiranda::relay

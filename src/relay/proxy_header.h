// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The binary header (version 2 of the PROXY protocol) a load balancer puts before a client's
// first byte to say whom the connection is from. Only the source address is read; a LOCAL
// header (the balancer's own health check) names none.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quiranda::relay {

enum class ProxyState { Incomplete, Done, Bad };

struct ProxySource {
    ProxyState state = ProxyState::Incomplete;
    std::size_t consumed = 0;
    // Done with an address: 4 or 16 bytes of it in `address`; 0 for LOCAL or an unknown family.
    std::size_t addressBytes = 0;
    std::array<std::uint8_t, 16> address{};
};

// A header longer than this (the addresses and their extensions) is refused.
inline constexpr std::size_t kMaxProxyHeaderBytes = 16 + 512;

ProxySource parseProxyHeader(std::string_view bytes);

}  // namespace quiranda::relay

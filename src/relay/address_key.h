// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The share of the limits an address takes. One IPv4 address is one household or one carrier's
// NAT; an IPv6 host gets a whole /64 to pick addresses from, so the /64 is what one host is.
#include <boost/asio/ip/address.hpp>
#include <string>

namespace quiranda::relay {

inline std::string limitKey(const boost::asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    boost::asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    for (std::size_t i = 8; i < bytes.size(); ++i) bytes[i] = 0;
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

// An IPv4 peer of a dual-stack socket as plain IPv4, so that it is counted as one.
inline boost::asio::ip::address plainAddress(boost::asio::ip::address a) {
    if (a.is_v6() && a.to_v6().is_v4_mapped())
        a = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, a.to_v6());
    return a;
}

}  // namespace quiranda::relay

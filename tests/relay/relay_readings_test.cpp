// SPDX-License-Identifier: GPL-3.0-or-later
// What the meeting server reads besides the room lines: a balancer's PROXY header, the
// configuration file, the operator's requests, and the share of the limits an address takes.
#include <gtest/gtest.h>

#include <string>

#include "relay/address_key.h"
#include "relay/admin_server.h"
#include "relay/proxy_header.h"
#include "relay/relay_config.h"

using namespace quiranda::relay;

// Calls the readers directly on literal bytes and text, with no server running. The header and
// configuration readers report a failure in their result, adminEndpoint throws
// std::invalid_argument, and requestedPath returns an empty string. The tests share no state and
// can run in any order.
TEST(RelayReadings, ProxyHeadersGiveTheSourceAddress) {
    // The length is given because the signature holds a zero byte, where a plain C string would
    // end.
    const std::string sig("\r\n\r\n\0\r\nQUIT\n", 12);
    const std::string from("\xc0\x00\x02\x07", 4);  // 192.0.2.7
    // The length field 0x000c is 12: two addresses of 4 bytes and two ports of 2. With the 16
    // bytes before them the header takes 28.
    const std::string v4 =
        sig + std::string("\x21\x11\x00\x0c", 4) + from + std::string(4, '\0') + "\x13\x88\x13\x89";
    // Here the length is 0x24, or 36: two addresses of 16 bytes and the ports, 52 bytes in all.
    const std::string v6 = sig + std::string("\x21\x21\x00\x24", 4) + std::string("\x20\x01", 2) +
                           std::string(14, '\x01') + std::string(16, '\0') + "\x13\x88\x13\x89";
    // Command 0 with nothing after the fixed 16 bytes: a complete header that names no source.
    const std::string local = sig + std::string("\x20\x00\x00\x00", 4);
    // Extensions after the addresses are skipped over; the bytes after the header are the
    // table's.
    const std::string withTlv = sig + std::string("\x21\x11\x00\x10", 4) + from +
                                std::string(4, '\0') + "\x13\x88\x13\x89" +
                                std::string("\x04\x00\x01X", 4) + "*SALA:ABRIR*";
    struct Case {
        std::string bytes;
        ProxyState state;
        // Both stay 0 unless the header is complete.
        std::size_t consumed, addressBytes;
    };
    // The extension makes the length 16, so 32 bytes are consumed and the room line after them is
    // left. A good beginning cut short is Incomplete, but a wrong first byte or a length of 65535
    // is Bad at once, without waiting for more.
    const Case cases[] = {
        {v4, ProxyState::Done, 28, 4},
        {v6, ProxyState::Done, 52, 16},
        {local, ProxyState::Done, 16, 0},
        {withTlv, ProxyState::Done, 32, 4},
        {v4.substr(0, 20), ProxyState::Incomplete, 0, 0},
        {sig.substr(0, 5), ProxyState::Incomplete, 0, 0},
        {"*SALA:ABRIR*", ProxyState::Bad, 0, 0},
        {"PROXY TCP4 192.0.2.7 192.0.2.8 5000 5001\r\n", ProxyState::Bad, 0, 0},     // version 1
        {sig + std::string("\x22\x11\x00\x0c", 4), ProxyState::Bad, 0, 0},           // command 2
        {sig + std::string("\x21\x11\x00\x04", 4) + "abcd", ProxyState::Bad, 0, 0},  // too short
        {sig + std::string("\x21\x11\xff\xff", 4), ProxyState::Bad, 0, 0},           // too long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const ProxySource s = parseProxyHeader(c.bytes);
        EXPECT_EQ(s.state, c.state);
        EXPECT_EQ(s.consumed, c.consumed);
        EXPECT_EQ(s.addressBytes, c.addressBytes);
    }
    const ProxySource s = parseProxyHeader(v4);
    // An IPv4 source fills just the first four bytes of the address, in the order they came.
    EXPECT_EQ(std::string(s.address.begin(), s.address.begin() + 4), from);
}

TEST(RelayReadings, TheConfigurationFileReadsAsOptions) {
    // The second argument lists the options that may stand without a value. Setting one to no adds
    // no argument, and it does not take back the earlier line that turned it on.
    const ConfigArguments ok = configArguments(
        "# the public server\n\nlisten = 5010\nbind=::   # both\nproxy-protocol\n"
        "tries = 5\r\nadmin = 127.0.0.1:5011\nproxy-protocol = no\n",
        {"proxy-protocol"});
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.arguments,
              (std::vector<std::string>{"--listen=5010", "--bind=::", "--proxy-protocol",
                                        "--tries=5", "--admin=127.0.0.1:5011"}));
    struct Case {
        std::string text, error;
    };
    const Case bad[] = {
        {"listen\n", "line 1: listen needs a value"},
        {"\n--listen = 5\n", "line 2: needs NAME = VALUE"},
        {"= 5\n", "line 1: needs NAME = VALUE"},
        {"proxy-protocol = maybe\n", "line 1: proxy-protocol takes yes or no"},
        {"config = /etc/other\n", "line 1: config cannot name another file"},
    };
    for (const Case& c : bad)
        EXPECT_EQ(configArguments(c.text, {"proxy-protocol"}).error, c.error) << c.text;
}

TEST(RelayReadings, TheAdminPortAndItsRequests) {
    // A port alone means the loopback address.
    EXPECT_EQ(adminEndpoint("5011"),
              boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 5011));
    EXPECT_EQ(adminEndpoint("0.0.0.0:80").address().to_string(), "0.0.0.0");
    EXPECT_EQ(adminEndpoint("[::1]:9100").address().to_string(), "::1");
    // A host name is refused, as are a missing port and one above 65535.
    for (const char* bad : {"", "host:80", "127.0.0.1:", "127.0.0.1:70000", "[::1]"})
        EXPECT_THROW(adminEndpoint(bad), std::invalid_argument) << bad;

    EXPECT_EQ(requestedPath("GET /metrics HTTP/1.1\r\nHost: x\r\n\r\n"), "/metrics");
    // The query is cut off at the question mark.
    EXPECT_EQ(requestedPath("GET /health?full=1 HTTP/1.0\r\n\r\n"), "/health");
    EXPECT_EQ(requestedPath("POST /health HTTP/1.1\r\n\r\n"), "");
    EXPECT_EQ(requestedPath("GET metrics HTTP/1.1\r\n\r\n"), "");
}

TEST(RelayReadings, AnIPv6HostIsItsSlash64) {
    using boost::asio::ip::make_address;
    // The first four groups, 64 bits, are the same, and the rest does not count.
    EXPECT_EQ(limitKey(make_address("2001:db8:1:2:aaaa::1")),
              limitKey(make_address("2001:db8:1:2::9")));
    EXPECT_NE(limitKey(make_address("2001:db8:1:2::1")), limitKey(make_address("2001:db8:1:3::1")));
    EXPECT_NE(limitKey(make_address("192.0.2.1")), limitKey(make_address("192.0.2.2")));
    // plainAddress first turns the mapped form into IPv4, so the player shares the key of the same
    // address seen over IPv4.
    EXPECT_EQ(limitKey(plainAddress(make_address("::ffff:192.0.2.1"))), "192.0.2.1");
}

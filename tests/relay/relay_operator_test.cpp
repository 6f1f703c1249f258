// SPDX-License-Identifier: GPL-3.0-or-later
// The meeting server as an operator runs it in public: limits per address (behind a balancer's
// PROXY header too), options from a file, the metrics a scraper reads, the descriptor limit,
// and the memory a slow reader may cost.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "raw_peer.h"
#include "relay/protocol/room_protocol.h"
#include "relay_process.h"
#include "settings/temp_folder.h"

using namespace quiranda::relay;
using namespace quiranda::testing;

namespace {

// A PROXY protocol v2 header for a TCP connection from `source` (IPv4 or IPv6).
std::string proxyHeader(const std::string& source) {
    std::string h("\r\n\r\n\0\r\nQUIT\n\x21", 13);
    std::array<unsigned char, 16> address{};
    const bool v6 = source.find(':') != std::string::npos;
    ::inet_pton(v6 ? AF_INET6 : AF_INET, source.c_str(), address.data());
    const std::size_t bytes = v6 ? 16 : 4;
    h += static_cast<char>(v6 ? 0x21 : 0x11);
    const std::size_t length = 2 * bytes + 4;
    h += static_cast<char>(length >> 8);
    h += static_cast<char>(length & 0xff);
    h.append(reinterpret_cast<const char*>(address.data()), bytes);  // source
    h.append(bytes, '\0');                                           // destination
    h += "\x13\x88\x13\x89";                                         // the two ports
    return h;
}

// The value of one line of the metrics ("" when there is none).
std::string metric(const std::string& text, const std::string& name) {
    const std::size_t at = text.find("\n" + name + " ");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 2;
    return text.substr(start, text.find('\n', start) - start);
}

long residentKiB(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

TEST(RelayOperator, EachAddressHasItsShareOfRoomsAndOfSilentConnections) {
    // The limits come from a configuration file; the command line's own options still count.
    TempFolder folder;
    const std::string config = folder.file("relay.conf");
    // One loop, which greets connections in the order they came.
    std::ofstream(config) << "# a small server\nrooms-per-address = 2\nthreads = 1\n"
                             "greeting-per-address = 3   # silent connections\n";
    RelayProcess relay({"--config", config});

    Peer first(relay.port()), second(relay.port()), third(relay.port());
    const std::string code = openRoom(first);
    openRoom(second);
    third.send(openLine());
    EXPECT_EQ(third.line(), errorLine(kTooManyTries));
    // A room that got its guest no longer counts, and another address has rooms of its own.
    Peer guest(relay.port());
    guest.send(joinLine(code));
    ASSERT_EQ(guest.line(), pairedLine());
    Peer fourth(relay.port());
    EXPECT_TRUE(isCode(openRoom(fourth)));
    Peer elsewhere(relay.port(), "127.0.0.2");
    EXPECT_TRUE(isCode(openRoom(elsewhere)));

    std::vector<std::unique_ptr<Peer>> silent;
    for (int i = 0; i < 3; ++i) silent.push_back(std::make_unique<Peer>(relay.port()));
    Peer oneTooMany(relay.port());
    EXPECT_EQ(oneTooMany.line(), errorLine(kTooManyTries));
    EXPECT_TRUE(oneTooMany.closedByServer());
    Peer stillWelcome(relay.port(), "127.0.0.2");
    EXPECT_FALSE(stillWelcome.heardAnything());
    const std::string counters = relay.counters();
    EXPECT_NE(counters.find("address limit 2"), std::string::npos) << counters;
}

TEST(RelayOperator, BehindABalancerTheHeaderNamesThePlayerAndAnIPv6HostIsItsSlash64) {
    RelayProcess relay({"--proxy-protocol", "--tries", "2"});
    struct Case {
        std::string source, answer;
    };
    const std::string wrong = joinLine("ZZZZZZ");
    const Case cases[] = {
        {"2001:db8:0:7::1", errorLine(kNoSuchRoom)},
        {"2001:db8:0:7::2", errorLine(kNoSuchRoom)},
        // Another address of the same /64 is the same host, out of tries.
        {"2001:db8:0:7:ffff::3", errorLine(kTooManyTries)},
        {"2001:db8:0:8::1", errorLine(kNoSuchRoom)},
        {"198.51.100.7", errorLine(kNoSuchRoom)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Peer viaBalancer(relay.port());
        viaBalancer.send(proxyHeader(c.source) + wrong);
        EXPECT_EQ(viaBalancer.line(), c.answer);
    }
    Peer host(relay.port());
    host.send(proxyHeader("203.0.113.9") + openLine());
    EXPECT_EQ(parseReply(host.line()).answer, Answer::Code);
    // Without the header the connection is not from the balancer.
    Peer direct(relay.port());
    direct.send(openLine());
    EXPECT_EQ(direct.line(), errorLine(kBadRequest));
    relay.stop();
    EXPECT_NE(relay.log().find("opened by 203.0.113.9"), std::string::npos) << relay.log();
}

TEST(RelayOperator, TheMetricsCountTheTrafficTheyWereShown) {
    RelayProcess relay({"--admin", "127.0.0.1:0", "--threads", "2"});
    Peer host(relay.port());
    const std::string code = openRoom(host);
    Peer guest(relay.port());
    guest.send(joinLine(code) + "*A*");
    ASSERT_EQ(guest.line(), pairedLine());
    ASSERT_EQ(host.line(), pairedLine());
    ASSERT_EQ(host.line(), "*A*");
    host.send("*BC");
    host.send("D**E*");
    ASSERT_EQ(guest.bytes(8), "*BCD**E*");
    Peer wrong(relay.port()), garbled(relay.port()), silent(relay.port());
    wrong.send(joinLine(code[0] == '2' ? "3" + code.substr(1) : "2" + code.substr(1)));
    EXPECT_EQ(wrong.line(), errorLine(kNoSuchRoom));
    garbled.send("GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(garbled.line(), errorLine(kBadRequest));
    Peer waiting(relay.port());
    openRoom(waiting);

    // The silent connection may be greeted by its loop a moment after the others were answered.
    std::string scraped;
    pumpUntil([&] {
        scraped = httpGet(relay.adminPort(), "/metrics");
        return metric(scraped, "quiranda_relay_connections{state=\"greeting\"}") == "1";
    });
    ASSERT_EQ(scraped.rfind("200 ", 0), 0u) << scraped;
    const std::string m = scraped.substr(3);
    struct Expect {
        std::string name, value;
    };
    const Expect expected[] = {
        {"quiranda_relay_rooms{state=\"waiting\"}", "1"},
        {"quiranda_relay_rooms{state=\"paired\"}", "1"},
        {"quiranda_relay_connections{state=\"paired\"}", "2"},
        {"quiranda_relay_connections{state=\"waiting\"}", "1"},
        {"quiranda_relay_connections{state=\"greeting\"}", "1"},
        {"quiranda_relay_rooms_opened_total", "2"},
        {"quiranda_relay_rooms_paired_total", "1"},
        {"quiranda_relay_bytes_relayed_total", "11"},
        {"quiranda_relay_frames_relayed_total", "3"},
        {"quiranda_relay_refusals_total{reason=\"unknown_code\"}", "1"},
        {"quiranda_relay_refusals_total{reason=\"bad_request\"}", "1"},
        {"quiranda_relay_refusals_total{reason=\"too_many_tries\"}", "0"},
        {"quiranda_relay_draining", "0"},
    };
    for (const Expect& e : expected) EXPECT_EQ(metric(m, e.name), e.value) << e.name << "\n" << m;
    // Every write is in the histogram, and its buckets add up.
    EXPECT_EQ(metric(m, "quiranda_relay_frame_delay_seconds_bucket{le=\"+Inf\"}"),
              metric(m, "quiranda_relay_frame_delay_seconds_count"));
    EXPECT_GE(std::stoi(metric(m, "quiranda_relay_frame_delay_seconds_count")), 3);
    EXPECT_NE(m.find("quiranda_relay_loop_lag_seconds{loop=\"1\"}"), std::string::npos);
    EXPECT_NE(m.find("# TYPE quiranda_relay_frame_delay_seconds histogram"), std::string::npos);
    EXPECT_EQ(httpGet(relay.adminPort(), "/elsewhere").substr(0, 3), "404");
}

TEST(RelayOperator, OutOfDescriptorsIsSaidOnceAndOnceWhenItIsOver) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime opens files of its own to check a call through a virtual table,
    // and in a process without a free descriptor it takes that for a bad object.
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
    RelayProcess relay(RelayStart{
        {"--admin", "127.0.0.1:0", "--greeting-per-address", "1000", "--threads", "1"}, 0, 40});
    std::vector<std::unique_ptr<Peer>> crowd;
    for (int i = 0; i < 50; ++i) crowd.push_back(std::make_unique<Peer>(relay.port()));
    ASSERT_TRUE(pumpUntil(
        [&] { return relay.log().find("out of file descriptors") != std::string::npos; }));
    auto count = [&](const std::string& s) {
        const std::string log = relay.log();
        int n = 0;
        for (std::size_t at = log.find(s); at != std::string::npos; at = log.find(s, at + 1)) ++n;
        return n;
    };
    // Several tries of the accept later (one every 100 ms), still one line.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(count("accept: out of file descriptors"), 1) << relay.log();
    crowd.resize(10);
    ASSERT_TRUE(
        pumpUntil([&] { return relay.log().find("available again") != std::string::npos; }));
    Peer host(relay.port());
    EXPECT_TRUE(isCode(openRoom(host)));
    const std::string m = httpGet(relay.adminPort(), "/metrics");
    relay.stop();
    // The callers that gave up still wait in the listening queue, and taking them all at once
    // may run the descriptors out once more: each time is said once, and so is its end.
    const int outs = count("accept: out of file descriptors");
    EXPECT_EQ(metric(m, "quiranda_relay_accept_out_of_descriptors_total"), std::to_string(outs))
        << m;
    EXPECT_LE(outs, 3) << relay.log();
    EXPECT_EQ(count("available again"), outs) << relay.log();
}

TEST(RelayOperator, ASlowReaderCostsTheBytesWaitingForItNotTheBytesThatPassed) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' allocator holds freed memory back for a while to catch late uses, so the
    // server's resident memory there follows the bytes that passed whatever the buffers do.
    GTEST_SKIP() << "resident memory is not the server's own under AddressSanitizer";
#endif
    // The guest reads a little every millisecond through a small window in small segments; the
    // host watches the server's queue for it and keeps it filled, under the cap, while many
    // times the cap passes through.
    RelayProcess relay({"--threads", "1", "--admin", "127.0.0.1:0"});
    Peer host(relay.port());
    const std::string code = openRoom(host);
    Peer guest(relay.port(), nullptr, 4096, 536);
    guest.send(joinLine(code));
    ASSERT_EQ(guest.line(), pairedLine());
    ASSERT_EQ(host.line(), pairedLine());
    const long before = residentKiB(relay.pid());

    constexpr long long kTotal = 12LL << 20;
    std::atomic<long long> received{0};
    std::thread reader([&] {
        char buffer[4096];
        while (received < kTotal) {
            const ssize_t n = ::recv(guest.fd(), buffer, sizeof buffer, 0);
            if (n <= 0) break;
            received += n;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // What waits in the server for the guest, and what the host sent that the server did not
    // read yet (it will be queued the moment it is).
    auto ahead = [&](long long sentSoFar) {
        const std::string m = httpGet(relay.adminPort(), "/metrics");
        const std::string queued = metric(m, "quiranda_relay_queued_bytes");
        const std::string relayed = metric(m, "quiranda_relay_bytes_relayed_total");
        if (queued.empty() || relayed.empty()) return std::pair(-1LL, -1LL);
        return std::pair(std::stoll(queued), std::stoll(queued) + sentSoFar - std::stoll(relayed));
    };
    const std::string chunk(32 * 1024, 'x');
    long long sent = 0, nextLook = 0;
    long peak = before;
    bool filled = false;
    while (sent < kTotal) {
        const auto [queued, coming] = ahead(sent);
        if (queued < 0) break;
        if (queued > 96 * 1024) filled = true;
        if (coming > 160 * 1024) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        host.send(chunk);
        sent += static_cast<long long>(chunk.size());
        if (sent >= nextLook) {
            peak = std::max(peak, residentKiB(relay.pid()));
            nextLook += 1 << 20;
        }
    }
    reader.join();
    EXPECT_TRUE(filled) << "the server's queue never filled";
    EXPECT_EQ(received.load(), kTotal) << "the pair was closed on the way";
    peak = std::max(peak, residentKiB(relay.pid()));
    EXPECT_LT(peak - before, 8 * 1024) << "KiB resident before " << before << ", at most " << peak;
}

TEST(RelayOperator, UnderSystemdItSaysWhenItIsReadyKeepsTheWatchdogFedAndLeavesTimeToTheJournal) {
    // systemd's side: a datagram socket the program is told of.
    TempFolder folder;
    const std::string path = folder.file("notify");
    const int notify = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    path.copy(at.sun_path, sizeof at.sun_path - 1);
    ASSERT_EQ(::bind(notify, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    RelayProcess relay(
        RelayStart{{"--sweep-seconds", "0.05"},
                   0,
                   0,
                   {"NOTIFY_SOCKET=" + path, "WATCHDOG_USEC=300000", "JOURNAL_STREAM=8:12345"}});
    std::string heard;
    auto hear = [&](const std::string& what) {
        for (int i = 0; i < 50 && heard.find(what) == std::string::npos; ++i) {
            pollfd p{notify, POLLIN, 0};
            if (::poll(&p, 1, 100) != 1) continue;
            char buffer[512];
            const ssize_t n = ::recv(notify, buffer, sizeof buffer, 0);
            if (n > 0) heard.append(buffer, static_cast<std::size_t>(n)).append("\n");
        }
        return heard.find(what) != std::string::npos;
    };
    EXPECT_TRUE(hear("READY=1")) << heard;
    EXPECT_TRUE(hear("WATCHDOG=1")) << heard;
    relay.signal(SIGTERM);
    EXPECT_TRUE(hear("STOPPING=1")) << heard;
    ASSERT_TRUE(relay.finished(5000));
    ::close(notify);
    // The journal stamps the lines itself and reads their level from the prefix.
    const std::string& log = relay.log();
    EXPECT_EQ(log.rfind("<6>quiranda-relay ", 0), 0u) << log;
    EXPECT_NE(log.find("\n<4>draining"), std::string::npos) << log;
}

TEST(RelayOperator, OneSocketTakesIPv6AndIPv4AndNamesAnIPv4PlayerAsIPv4) {
    RelayProcess relay({"--bind", "::"});
    const int v6 = ::socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 at{};
    at.sin6_family = AF_INET6;
    at.sin6_port = htons(static_cast<std::uint16_t>(relay.port()));
    at.sin6_addr = in6addr_loopback;
    if (::connect(v6, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        ::close(v6);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    // IPv4, which the socket sees as ::ffff:127.0.0.1: logged and limited as 127.0.0.1.
    Peer host(relay.port());
    const std::string code = openRoom(host);
    const std::string join = joinLine(code);
    ASSERT_EQ(::send(v6, join.data(), join.size(), 0), static_cast<ssize_t>(join.size()));
    EXPECT_EQ(host.line(), pairedLine());
    ::close(v6);
    relay.stop();
    EXPECT_NE(relay.log().find("opened by 127.0.0.1\n"), std::string::npos) << relay.log();
    EXPECT_NE(relay.log().find("paired with ::1 "), std::string::npos) << relay.log();
}

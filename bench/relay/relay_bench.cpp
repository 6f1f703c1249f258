// SPDX-License-Identifier: GPL-3.0-or-later
// The meeting server under load, printed in one run for each server program given:
//   relay_bench [--rooms N] [--live-rooms M] [--seconds S] [--generator-threads G]
//               [--bulk-mib B] NAME="PROGRAM ARGS"...
// 1. N paired rooms held at once (as many as the open-file limit allows, up to 10,000): the
//    server's resident memory, before and with them.
// 2. M rooms with a 20-byte frame every 50 ms each way, and M direct loopback pairs with the
//    same traffic, taking turns in the same run, sent and read by G pairs of threads: the
//    one-way latency of both paths (p50, p99, max) at the receiving socket (the kernel's stamp
//    of the arrival, which leaves out the bench's own reading) and after the bench's read, the
//    p99 the server adds, and the server's processor time.
// 3. One room carrying B MiB one way: the server's processor time per byte, against a plain
//    copy from one loopback socket to another (read and write in a loop) in this process.
// 4. For a server given --admin: the slow-reader attack. A guest reads 4 KiB a millisecond
//    through a 4 KiB window in 536-byte segments; the host keeps the server's queue for it
//    (its metric) between 160 KiB and the 256 KiB cap while 48 MiB pass: the server's growth
//    in resident memory.
// 5. For the same servers: a pair killed with its server (SIGKILL), the server started again
//    on the same port, both tables calling back with the room's code and key at once: the
//    time from the new server's "listening on" to both tables paired again.
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "relay/protocol/room_protocol.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace quiranda::relay;

// The server under test, ended with the bench however the bench ends.
pid_t serverPid = 0;

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "relay_bench: %s (%s)\n", why.c_str(), std::strerror(errno));
    if (serverPid > 0) kill(serverPid, SIGTERM);
    std::exit(1);
}

struct Server {
    pid_t pid = 0;
    int port = 0;
    int adminPort = 0;  // 0: none
};

Server start(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) die("pipe");
    const pid_t pid = fork();
    if (pid < 0) die("fork");
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        close(null);
        // The program, then its own options, separated by spaces.
        std::vector<std::string> words;
        std::istringstream split(program);
        for (std::string w; split >> w;) words.push_back(w);
        words.insert(words.begin() + 1, {"--listen", "0"});
        std::vector<char*> args;
        for (std::string& w : words) args.push_back(w.data());
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    serverPid = pid;
    auto nextLine = [&] {
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        return line;
    };
    Server s{pid, 0, 0};
    if (std::sscanf(nextLine().c_str(), "listening on %d", &s.port) != 1)
        die(program + " did not start");
    if (program.find("--admin") != std::string::npos &&
        std::sscanf(nextLine().c_str(), "admin on %d", &s.adminPort) != 1)
        die(program + " did not open its admin port");
    close(out[0]);
    return s;
}

void stopServer(const Server& s) {
    kill(s.pid, SIGTERM);
    waitpid(s.pid, nullptr, 0);
    serverPid = 0;
}

long rssKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long v;
            in >> v;
            return v;
        }
        in.ignore(4096, '\n');
    }
    return -1;
}

// User and system time of a process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    const std::size_t close = all.rfind(')');
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int connectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) die("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) die("connect");
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n <= 0) die("write");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Reads until one asterisk-framed line is complete.
std::string readLine(int fd) {
    std::string line;
    char c;
    int stars = 0;
    while (stars < 2) {
        if (read(fd, &c, 1) != 1) die("read of the server's answer");
        line += c;
        if (c == '*') ++stars;
    }
    return line;
}

struct Pair {
    int a, b;
};

Pair openRoom(int port, std::string* codeOut = nullptr) {
    const int host = connectTo(port);
    sendAll(host, openLine());
    const Reply code = parseReply(readLine(host));
    if (code.answer != Answer::Code) die("no room code");
    if (codeOut) *codeOut = code.text;
    const int guest = connectTo(port);
    sendAll(guest, joinLine(code.text));
    if (parseReply(readLine(guest)).answer != Answer::Paired ||
        parseReply(readLine(host)).answer != Answer::Paired)
        die("the room did not pair");
    return {host, guest};
}

Pair directPair(int listener, int port) {
    const int a = connectTo(port);
    const int b = accept(listener, nullptr, nullptr);
    if (b < 0) die("accept");
    const int one = 1;
    setsockopt(b, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return {a, b};
}

int listenLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd, 1024) != 0) die("listen");
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

void closePairs(std::vector<Pair>& pairs) {
    for (const Pair& p : pairs) {
        close(p.a);
        close(p.b);
    }
    pairs.clear();
}

struct Percentiles {
    double p50, p99, max;
};

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1)));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

// ---- 2: game-like traffic over rooms and direct pairs, in turns
struct Live {
    // One-way latency, in microseconds: at the socket (the kernel's arrival time of the frame at
    // the receiving socket) and at the reader (after its read returned).
    Percentiles relaySocket, relayReader, directSocket, directReader;
    // How late the bench's sending threads woke from their sleep, in microseconds: the wait
    // after a wake-up that any thread of this priority sees on this machine at the time.
    Percentiles relayWake, directWake;
    std::size_t samples;
    double serverCpuPercent;
};

struct End {
    int fd;
    std::string carry;
};

struct Latencies {
    std::vector<double> atSocket, atReader, wokeLate;
    void add(const Latencies& other) {
        atSocket.insert(atSocket.end(), other.atSocket.begin(), other.atSocket.end());
        atReader.insert(atReader.end(), other.atReader.begin(), other.atReader.end());
        wokeLate.insert(wokeLate.end(), other.wokeLate.begin(), other.wokeLate.end());
    }
};

// Wall-clock nanoseconds: the kernel stamps arrivals on that clock.
long long realtimeNanos() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Reads what came on one end: each complete frame's latency at the socket (from the arrival
// time the kernel gives with the bytes) and at the reader. A read that takes several frames
// carries the last one's arrival, which overstates the others' latency at the socket.
void readFrames(End& x, long long t0, long long warmup, Latencies& out) {
    char buffer[4096];
    char control[CMSG_SPACE(sizeof(timespec))];
    iovec io{buffer, sizeof buffer};
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    const ssize_t got = recvmsg(x.fd, &m, 0);
    if (got <= 0) {
        if (got < 0 && errno == EAGAIN) return;
        die("a connection closed during the live traffic");
    }
    const long long now = realtimeNanos() - t0;
    long long arrived = now;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c != nullptr; c = CMSG_NXTHDR(&m, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec t{};
            std::memcpy(&t, CMSG_DATA(c), sizeof t);
            arrived = static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec - t0;
        }
    }
    x.carry.append(buffer, static_cast<std::size_t>(got));
    std::size_t at = 0;
    while (x.carry.size() - at >= 20) {
        const long long sentAt = std::atoll(x.carry.c_str() + at + 2);
        if (sentAt >= warmup) {
            out.atSocket.push_back(static_cast<double>(arrived - sentAt) / 1000.0);
            out.atReader.push_back(static_cast<double>(now - sentAt) / 1000.0);
        }
        at += 20;
    }
    x.carry.erase(0, at);
}

// One turn of traffic on one path. The load comes from `workers` pairs of threads, each pair
// owning every workers-th end: its sender sends a frame on each of its ends every 50 ms, the
// ends spread over 200 slots of 250 us as independent players would be (rather than all in one
// burst), stamping each frame just before its write; its reader waits on its own ends alone.
// So the bench's own threads do not queue frames behind one another.
void runTurn(std::vector<End>& ends, double seconds, int workers, Latencies& latencies) {
    const long long t0 = realtimeNanos();
    // The first moments of a turn are left out: connections and caches warm up.
    const long long warmup = 300'000'000LL;
    const long long stopAt = static_cast<long long>(seconds * 1e9);
    std::atomic<bool> stop{false};
    std::vector<Latencies> found(static_cast<std::size_t>(workers));
    std::vector<std::vector<double>> late(static_cast<std::size_t>(workers));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        std::vector<std::size_t> mine;
        for (std::size_t i = static_cast<std::size_t>(w); i < ends.size();
             i += static_cast<std::size_t>(workers))
            mine.push_back(i);
        threads.emplace_back([&, mine, w] {
            constexpr std::size_t kSlots = 200;
            const Clock::time_point start = Clock::now();
            for (std::size_t tick = 0; !stop; ++tick) {
                for (std::size_t j = tick % kSlots; j < mine.size(); j += kSlots) {
                    char frame[21];
                    std::snprintf(frame, sizeof frame, "*L%017lld*", realtimeNanos() - t0);
                    if (write(ends[mine[j]].fd, frame, 20) != 20) die("write of a frame");
                }
                const Clock::time_point wake = start + std::chrono::microseconds(250 * (tick + 1));
                std::this_thread::sleep_until(wake);
                if (wake - start >= std::chrono::nanoseconds(warmup))
                    late[static_cast<std::size_t>(w)].push_back(
                        std::chrono::duration<double, std::micro>(Clock::now() - wake).count());
            }
        });
        threads.emplace_back([&, mine, w] {
            const int ep = epoll_create1(0);
            for (std::size_t i : mine) {
                epoll_event ev{};
                ev.events = EPOLLIN;
                ev.data.u64 = i;
                epoll_ctl(ep, EPOLL_CTL_ADD, ends[i].fd, &ev);
            }
            std::vector<epoll_event> events(256);
            // Reads on a little after the last frames were sent, so that they all arrive.
            for (;;) {
                const long long now = realtimeNanos() - t0;
                if (now >= stopAt) stop = true;
                if (now >= stopAt + 200'000'000LL) break;
                const int n = epoll_wait(ep, events.data(), static_cast<int>(events.size()), 1);
                for (int e = 0; e < n; ++e)
                    readFrames(ends[events[static_cast<std::size_t>(e)].data.u64], t0, warmup,
                               found[static_cast<std::size_t>(w)]);
            }
            close(ep);
        });
    }
    for (std::thread& t : threads) t.join();
    for (const Latencies& l : found) latencies.add(l);
    for (const std::vector<double>& v : late)
        latencies.wokeLate.insert(latencies.wokeLate.end(), v.begin(), v.end());
}

Percentiles percentilesOf(std::vector<double>& v) {
    return {percentile(v, 0.50), percentile(v, 0.99),
            v.empty() ? 0 : *std::max_element(v.begin(), v.end())};
}

Live liveTraffic(const Server& server, int rooms, double seconds, int workers) {
    int directPort = 0;
    const int listener = listenLoopback(directPort);
    std::vector<Pair> relayed, direct;
    for (int i = 0; i < rooms; ++i) relayed.push_back(openRoom(server.port));
    for (int i = 0; i < rooms; ++i) direct.push_back(directPair(listener, directPort));
    close(listener);
    auto endsOf = [](const std::vector<Pair>& pairs) {
        std::vector<End> ends;
        for (const Pair& p : pairs) {
            for (int fd : {p.a, p.b}) {
                fcntl(fd, F_SETFL, O_NONBLOCK);
                const int one = 1;
                setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &one, sizeof one);
                ends.push_back({fd, {}});
            }
        }
        return ends;
    };
    std::vector<End> relayEnds = endsOf(relayed), directEnds = endsOf(direct);
    // Three turns each way, the paths taking turns, so that a machine whose load changes during
    // the run weighs on both alike.
    constexpr int kTurns = 3;
    const double turn = seconds / (2 * kTurns);
    Latencies viaRelay, viaDirect;
    double cpu = 0;
    for (int t = 0; t < kTurns; ++t) {
        runTurn(directEnds, turn, workers, viaDirect);
        const double before = cpuSeconds(server.pid);
        runTurn(relayEnds, turn, workers, viaRelay);
        cpu += cpuSeconds(server.pid) - before;
    }
    closePairs(relayed);
    closePairs(direct);
    Live l{};
    l.samples = viaRelay.atSocket.size() + viaDirect.atSocket.size();
    l.relaySocket = percentilesOf(viaRelay.atSocket);
    l.relayReader = percentilesOf(viaRelay.atReader);
    l.directSocket = percentilesOf(viaDirect.atSocket);
    l.directReader = percentilesOf(viaDirect.atReader);
    l.relayWake = percentilesOf(viaRelay.wokeLate);
    l.directWake = percentilesOf(viaDirect.wokeLate);
    l.serverCpuPercent = 100.0 * cpu / (kTurns * (turn + 0.2));
    return l;
}

// ---- 3: bulk bytes one way
// The writer keeps at most this much on its way, below the server's send cap, so that a
// reader that falls behind for a moment is not taken for one that stopped.
constexpr long long kWindow = 128 * 1024;

void pump(int from, long long bytes, const std::atomic<long long>& arrived) {
    std::vector<char> chunk(64 * 1024, 'x');
    long long written = 0;
    while (written < bytes) {
        while (written - arrived.load() > kWindow - 64 * 1024)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        const ssize_t n =
            write(from, chunk.data(),
                  static_cast<std::size_t>(std::min<long long>(bytes - written, 64 * 1024)));
        if (n <= 0) die("write of bulk bytes");
        written += n;
    }
}

void drain(int to, long long bytes, std::atomic<long long>& arrived) {
    std::vector<char> chunk(64 * 1024);
    while (arrived.load() < bytes) {
        const ssize_t n = read(to, chunk.data(), chunk.size());
        if (n <= 0) die("read of bulk bytes");
        arrived += n;
    }
}

double relayNanosPerByte(const Server& server, long long bytes) {
    const Pair p = openRoom(server.port);
    const double before = cpuSeconds(server.pid);
    std::atomic<long long> arrived{0};
    std::thread reader([&] { drain(p.b, bytes, arrived); });
    pump(p.a, bytes, arrived);
    reader.join();
    const double cpu = cpuSeconds(server.pid) - before;
    close(p.a);
    close(p.b);
    return cpu * 1e9 / static_cast<double>(bytes);
}

// What the server does for each byte, with nothing around it: read from one loopback socket,
// write to another, in a loop.
double plainCopyNanosPerByte(long long bytes) {
    int port = 0;
    const int listener = listenLoopback(port);
    const Pair in = directPair(listener, port), out = directPair(listener, port);
    close(listener);
    double cpu = 0;
    std::thread copier([&] {
        const double start = threadCpuSeconds();
        std::vector<char> chunk(64 * 1024);
        for (long long left = bytes; left > 0;) {
            const ssize_t n = read(in.b, chunk.data(), chunk.size());
            if (n <= 0) die("read of the copy");
            std::string_view part(chunk.data(), static_cast<std::size_t>(n));
            sendAll(out.a, part);
            left -= n;
        }
        cpu = threadCpuSeconds() - start;
    });
    std::atomic<long long> arrived{0};
    std::thread reader([&] { drain(out.b, bytes, arrived); });
    pump(in.a, bytes, arrived);
    copier.join();
    reader.join();
    for (int fd : {in.a, in.b, out.a, out.b}) close(fd);
    return cpu * 1e9 / static_cast<double>(bytes);
}

}  // namespace

// The server's bytes waiting for slow sides and the bytes it relayed, from its metrics.
std::pair<long long, long long> queuedAndRelayed(int adminPort) {
    const int fd = connectTo(adminPort);
    sendAll(fd, "GET /metrics HTTP/1.1\r\n\r\n");
    std::string got;
    char buffer[8192];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    auto value = [&](const std::string& metric) {
        const std::string name = "\nquiranda_relay_" + metric + " ";
        const std::size_t at = got.find(name);
        if (at == std::string::npos) die("no " + metric + " in the metrics");
        return std::atoll(got.c_str() + at + name.size());
    };
    return {value("queued_bytes"), value("bytes_relayed_total")};
}

struct SlowReader {
    long growthKiB;
    long long passed;
};

SlowReader slowReader(const Server& server) {
    const int host = connectTo(server.port);
    sendAll(host, openLine());
    const Reply code = parseReply(readLine(host));
    const int guest = socket(AF_INET, SOCK_STREAM, 0);
    const int window = 4096, segment = 536;
    setsockopt(guest, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    setsockopt(guest, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(server.port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(guest, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) die("connect");
    sendAll(guest, joinLine(code.text));
    readLine(guest);
    readLine(host);
    const long before = rssKiB(server.pid);
    constexpr long long kTotal = 48LL << 20;
    const long long relayedBefore = queuedAndRelayed(server.adminPort).second;
    std::atomic<long long> received{0};
    std::thread reader([&] {
        char buffer[4096];
        while (received < kTotal) {
            const ssize_t n = read(guest, buffer, sizeof buffer);
            if (n <= 0) break;
            received += n;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const std::string chunk(32 * 1024, 'x');
    long long sent = 0;
    long peak = before;
    while (sent < kTotal) {
        // What waits in the server, and what it will queue as soon as it reads it.
        const auto [queued, relayed] = queuedAndRelayed(server.adminPort);
        if (queued + sent - (relayed - relayedBefore) > 160 * 1024) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        sendAll(host, chunk);
        sent += static_cast<long long>(chunk.size());
        if (sent % (1 << 20) == 0) peak = std::max(peak, rssKiB(server.pid));
    }
    reader.join();
    close(host);
    close(guest);
    return {peak - before, received.load()};
}

// Connects, retrying while nothing listens yet (the server being started again).
int connectWhenUp(int port) {
    for (int tries = 0; tries < 5000; ++tries) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
        close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    die("the server did not come back");
}

double restartSeconds(const std::string& program, Server& s) {
    std::string code;
    const Pair p = openRoom(s.port, &code);
    sendAll(p.a, "*X*");
    char got[3];
    if (read(p.b, got, 3) != 3) die("the room does not carry bytes");
    const std::string key = "0123456789abcdef0123456789abcdef";
    const int port = s.port;
    kill(s.pid, SIGKILL);
    waitpid(s.pid, nullptr, 0);
    close(p.a);
    close(p.b);
    s = start(program + " --listen " + std::to_string(port));
    const Clock::time_point up = Clock::now();
    const int a = connectWhenUp(port), b = connectWhenUp(port);
    sendAll(a, rejoinLine(code, key));
    sendAll(b, rejoinLine(code, key));
    if (parseReply(readLine(a)).answer != Answer::Paired ||
        parseReply(readLine(b)).answer != Answer::Paired)
        die("the pair did not meet again");
    const double seconds = std::chrono::duration<double>(Clock::now() - up).count();
    close(a);
    close(b);
    return seconds;
}

int main(int argc, char** argv) {
    int rooms = 10000, liveRooms = 1000, workers = 4;
    double seconds = 10;
    long long bulkMiB = 256;
    std::vector<std::pair<std::string, std::string>> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rooms" && i + 1 < argc)
            rooms = std::atoi(argv[++i]);
        else if (a == "--live-rooms" && i + 1 < argc)
            liveRooms = std::atoi(argv[++i]);
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--generator-threads" && i + 1 < argc)
            workers = std::max(1, std::atoi(argv[++i]));
        else if (a == "--bulk-mib" && i + 1 < argc)
            bulkMiB = std::atoll(argv[++i]);
        else if (const auto eq = a.find('='); eq != std::string::npos)
            programs.emplace_back(a.substr(0, eq), a.substr(eq + 1));
        else
            programs.emplace_back(a, a);
    }
    if (programs.empty()) {
        std::fprintf(stderr,
                     "usage: relay_bench [--rooms N] [--live-rooms M] [--seconds S] "
                     "[--generator-threads G] [--bulk-mib B] NAME=PROGRAM...\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Each room is two sockets here and two in the server; a few descriptors stay for the rest.
    const int allowed = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20) - 64) / 2;
    if (rooms > allowed) {
        std::printf("open-file limit %llu: %d rooms instead of %d\n",
                    static_cast<unsigned long long>(limit.rlim_cur), allowed, rooms);
        rooms = allowed;
    }
    const long long bulkBytes = bulkMiB << 20;
    std::printf("plain loopback copy: %.3f ns of processor time per byte (%lld MiB)\n",
                plainCopyNanosPerByte(bulkBytes), bulkMiB);
    for (const auto& [name, program] : programs) {
        std::printf("== %s (%s)\n", name.c_str(), program.c_str());
        std::fflush(stdout);
        Server s = start(program);
        const long rssIdle = rssKiB(s.pid);
        std::vector<Pair> held;
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < rooms; ++i) held.push_back(openRoom(s.port));
        const double openSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
        // Every room still carries bytes: a frame through the first and the last.
        for (const Pair* p : {&held.front(), &held.back()}) {
            sendAll(p->a, "*X*");
            char got[3];
            if (read(p->b, got, 3) != 3) die("a held room does not carry bytes");
        }
        const long rssHeld = rssKiB(s.pid);
        std::printf(
            "held: %d paired rooms (%d connections), opened in %.2f s; resident memory "
            "%.1f MB (%.1f MB at start, %.0f bytes per room)\n",
            rooms, 2 * rooms, openSeconds, rssHeld / 1024.0, rssIdle / 1024.0,
            (rssHeld - rssIdle) * 1024.0 / rooms);
        std::fflush(stdout);
        closePairs(held);
        std::this_thread::sleep_for(std::chrono::seconds(1));

        Live l = liveTraffic(s, liveRooms, seconds, workers);
        std::printf(
            "live: %d rooms and %d direct pairs, a 20-byte frame every 50 ms each way, "
            "%.0f s, %zu frames, %d sending and %d reading threads\n",
            liveRooms, liveRooms, seconds, l.samples, workers, workers);
        auto row = [](const char* what, const Percentiles& p) {
            std::printf("  %-34s p50 %6.0f us, p99 %6.0f us, max %6.0f us\n", what, p.p50, p.p99,
                        p.max);
        };
        row("one-way at the socket, via server:", l.relaySocket);
        row("one-way at the socket, direct:", l.directSocket);
        row("one-way at the reader, via server:", l.relayReader);
        row("one-way at the reader, direct:", l.directReader);
        std::printf(
            "  the bench's sending threads woke late by p50 %.0f us, p99 %.0f us during the turns "
            "via the server (%.0f us, %.0f us during the direct turns)\n",
            l.relayWake.p50, l.relayWake.p99, l.directWake.p50, l.directWake.p99);
        std::printf(
            "  added by the server at p99: %.0f us at the socket (%.0f us at the reader); "
            "server processor use %.1f%% of a core\n",
            l.relaySocket.p99 - l.directSocket.p99, l.relayReader.p99 - l.directReader.p99,
            l.serverCpuPercent);
        std::fflush(stdout);

        const double perByte = relayNanosPerByte(s, bulkBytes);
        std::printf("bulk: %.3f ns of the server's processor time per relayed byte (%lld MiB)\n",
                    perByte, bulkMiB);
        std::fflush(stdout);
        if (s.adminPort != 0) {
            const SlowReader slow = slowReader(s);
            std::printf(
                "slow reader: %.1f MiB passed with the queue kept full; resident memory grew by "
                "%.1f MiB\n",
                static_cast<double>(slow.passed) / (1 << 20), slow.growthKiB / 1024.0);
            std::printf("restart: the pair met again %.1f ms after the new server listened\n",
                        restartSeconds(program, s) * 1000.0);
            std::fflush(stdout);
        }
        stopServer(s);
    }
    return 0;
}

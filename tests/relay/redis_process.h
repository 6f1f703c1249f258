// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real redis-server of its own for one test, on a free port of 127.0.0.1, keeping nothing on
// disk; stopped with the test. (./test installs Debian's redis-server.)
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <string>

#include "support/test_table.h"

namespace quiranda::testing {

// A port nobody listens on now (the system's pick for a socket bound to port 0).
inline int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

inline bool accepting(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Whether Debian's redis-server is there to start (./test installs it; a package build that
// skips its checks may not have it).
inline bool haveRedisServer() {
    return !QStandardPaths::findExecutable("redis-server").isEmpty();
}

class RedisProcess {
  public:
    explicit RedisProcess(int port = 0) : port_(port ? port : freePort()) { start(); }
    ~RedisProcess() { stop(); }

    int port() const { return port_; }
    std::string url() const { return "redis://127.0.0.1:" + std::to_string(port_); }
    bool running() const { return process_.state() == QProcess::Running; }

    void start() {
        process_.start("redis-server",
                       {"--port", QString::number(port_), "--bind", "127.0.0.1", "--save", "",
                        "--appendonly", "no", "--protected-mode", "no", "--dir", "/tmp"});
        EXPECT_TRUE(process_.waitForStarted(5000)) << "redis-server did not start";
        EXPECT_TRUE(pumpUntil([&] { return accepting(port_); }, 10000)) << "redis-server is not up";
    }
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }

  private:
    int port_;
    QProcess process_;
};

}  // namespace quiranda::testing

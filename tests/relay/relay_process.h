// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quiranda-relay program of its own for one test, on an ephemeral port of 127.0.0.1 (or on a
// given one, to start it again where an earlier one listened).
#include <signal.h>
#include <sys/resource.h>

#include <QProcess>
#include <string>
#include <vector>

#include "support/test_table.h"

namespace quiranda::testing {

struct RelayStart {
    std::vector<std::string> extra;
    int port = 0;
    // The descriptors the program may hold (0: as the test's own).
    rlim_t descriptors = 0;
    // Variables added to its environment, as "NAME=value".
    std::vector<std::string> environment = {};
};

class RelayProcess {
  public:
    explicit RelayProcess(const std::vector<std::string>& extra = {})
        : RelayProcess(RelayStart{extra}) {}
    explicit RelayProcess(const RelayStart& start) {
        QStringList args{"--listen",  QString::number(start.port), "--bind",
                         "127.0.0.1", "--drain-seconds",           "1"};
        for (const std::string& a : start.extra) args << QString::fromStdString(a);
        if (start.descriptors != 0) {
            const rlim_t n = start.descriptors;
            process_.setChildProcessModifier([n] {
                const rlimit limit{n, n};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        }
        if (!start.environment.empty()) {
            QStringList env = QProcess::systemEnvironment();
            for (const std::string& e : start.environment) env << QString::fromStdString(e);
            process_.setEnvironment(env);
        }
        process_.start(QUIRANDA_RELAY_PROGRAM, args);
        port_ = numberAfter("listening on ");
        for (const std::string& a : start.extra)
            if (a == "--admin") adminPort_ = numberAfter("admin on ");
    }
    ~RelayProcess() { stop(); }

    int port() const { return port_; }
    std::string portText() const { return std::to_string(port_); }
    int adminPort() const { return adminPort_; }
    qint64 pid() const { return process_.processId(); }

    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }

    // The counters, as the program prints them on SIGUSR1.
    std::string counters() {
        signal(SIGUSR1);
        pumpUntil([&] { return process_.canReadLine(); }, 5000);
        return process_.readLine().toStdString();
    }

    // Ends the program; its log (standard error) is then complete.
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
        collectLog();
    }
    // Ends it as a crash would, with no word to anyone.
    void kill() {
        process_.kill();
        process_.waitForFinished();
        collectLog();
    }
    bool finished(int timeoutMs) {
        const bool done =
            process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
        if (done) collectLog();
        return done;
    }
    // The log so far (standard error).
    const std::string& log() {
        collectLog();
        return log_;
    }

  private:
    int numberAfter(const std::string& prefix) {
        const bool said = pumpUntil([&] { return process_.canReadLine(); }, 10000);
        EXPECT_TRUE(said) << "quiranda-relay did not say " << prefix;
        const std::string line = process_.readLine().toStdString();
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        const int n = line.size() > prefix.size() ? std::atoi(line.c_str() + prefix.size()) : 0;
        EXPECT_GT(n, 0) << line;
        return n;
    }
    void collectLog() { log_ += process_.readAllStandardError().toStdString(); }

    QProcess process_;
    int port_ = 0;
    int adminPort_ = 0;
    std::string log_;
};

}  // namespace quiranda::testing

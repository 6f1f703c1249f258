#pragma once
// A quiranda-relay program of its own for one test, on an ephemeral port of 127.0.0.1.
#include <signal.h>

#include <QProcess>
#include <string>
#include <vector>

#include "support/test_table.h"

namespace quiranda::testing {

class RelayProcess {
  public:
    explicit RelayProcess(const std::vector<std::string>& extra = {}) {
        QStringList args{"--listen", "0", "--bind", "127.0.0.1"};
        for (const std::string& a : extra) args << QString::fromStdString(a);
        process_.start(QUIRANDA_RELAY_PROGRAM, args);
        const bool started = pumpUntil([&] { return process_.canReadLine(); }, 10000);
        EXPECT_TRUE(started) << "quiranda-relay did not start";
        const std::string line = process_.readLine().toStdString();
        port_ = std::atoi(line.c_str() + std::string("listening on ").size());
        EXPECT_GT(port_, 0) << line;
    }
    ~RelayProcess() { stop(); }

    int port() const { return port_; }
    std::string portText() const { return std::to_string(port_); }

    // The counters, as the program prints them on SIGUSR1.
    std::string counters() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGUSR1);
        pumpUntil([&] { return process_.canReadLine(); }, 5000);
        return process_.readLine().toStdString();
    }

    // Ends the program; its log (standard error) is then complete.
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
        log_ += process_.readAllStandardError().toStdString();
    }
    const std::string& log() const { return log_; }

  private:
    QProcess process_;
    int port_ = 0;
    std::string log_;
};

}  // namespace quiranda::testing

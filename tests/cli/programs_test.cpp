// SPDX-License-Identifier: GPL-3.0-or-later
// The three programs' command lines, run as a user runs them: with no display at all, so that
// --help, --version and a bad argument are seen to need none.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "version.h"

namespace {

struct Ran {
    int status = -1;     // the exit status, or 128 + the signal that ended it
    std::string output;  // standard output and standard error together
};

// Starts `program` with `args` in an environment without a display or a chosen Qt platform.
// With `until`, the program is ended with SIGTERM once its output holds that text.
Ran run(const std::string& program, const std::vector<std::string>& args,
        const std::string& until = {}) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string home = "HOME=" + std::filesystem::temp_directory_path().string();
    std::string path = "PATH=/usr/bin:/bin";
    std::vector<char*> env{home.data(), path.data(), nullptr};
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    ::close(pipe[1]);
    Ran r;
    if (spawned != 0) {
        ::close(pipe[0]);
        r.output = "cannot start " + program;
        return r;
    }
    char buffer[4096];
    bool ended = false;
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        r.output.append(buffer, static_cast<std::size_t>(n));
        if (!until.empty() && !ended && r.output.find(until) != std::string::npos) {
            ::kill(pid, SIGTERM);
            ended = true;
        }
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

struct Case {
    const char* program;
    std::vector<std::string> args;
    int status;
    std::string says;  // a piece of what it prints
};

const std::string kVersion(quiranda::kProgramVersion);

TEST(ProgramCommandLines, AnswerOrRefuseWithoutADisplay) {
    const std::string shot =
        (std::filesystem::temp_directory_path() / "quiranda-cli-shot.png").string();
    std::filesystem::remove(shot);
    const std::vector<Case> cases = {
        {QUIRANDA_PROGRAM, {"--help"}, 0, "Usage: quiranda [--practice"},
        {QUIRANDA_PROGRAM, {"--zoom", "2", "--version"}, 0, "quiranda (QUIRANDA) " + kVersion},
        {QUIRANDA_PROGRAM, {"--bogus"}, 2, "quiranda: unknown option \"--bogus\""},
        {QUIRANDA_PROGRAM, {"--zoom=4"}, 2, "--zoom needs a number from 1 to 3, not \"4\""},
        {QUIRANDA_PROGRAM, {"--level", "1"}, 2, "--level goes with --practice"},
        {QUIRANDA_PROGRAM, {"--practice", "--level=3"}, 2, "--level takes 0, 1 or 2"},
        {QUIRANDA_PROGRAM, {"--bind", "here"}, 2, "--bind needs a numeric local address"},
        {QUIRANDA_PROGRAM, {"--relay=example.org"}, 2, "--relay needs HOST:PORT"},
        {QUIRANDA_PROGRAM, {"--bench-serve", "0"}, 2, "--bench-serve needs a number from 1"},
        // The screenshot draws off screen by itself; the order of the options is free.
        {QUIRANDA_PROGRAM,
         {"--level", "1", "--practice", "--screenshot=" + shot, "--zoom=1.5"},
         0,
         ""},
        {QUIRANDA_BOT_PROGRAM, {"--help"}, 0, "Usage: quiranda-bot"},
        {QUIRANDA_BOT_PROGRAM, {"--version"}, 0, "quiranda-bot (QUIRANDA) " + kVersion},
        {QUIRANDA_BOT_PROGRAM, {"--listen=70000"}, 2, "--listen needs a number from 0 to 65535"},
        {QUIRANDA_BOT_PROGRAM, {"--connect"}, 2, "--connect needs a value"},
        {QUIRANDA_BOT_PROGRAM, {"--listen", "0", "--colour"}, 2, "unknown option \"--colour\""},
        {QUIRANDA_BOT_PROGRAM,
         {"--selfplay=2", "--model", "--level=0", "--seed", "1"},
         0,
         "level 0 vs level 0: 2 matches"},
        {QUIRANDA_RELAY_PROGRAM, {"--help"}, 0, "Usage: quiranda-relay --listen PORT"},
        {QUIRANDA_RELAY_PROGRAM, {"--version"}, 0, "quiranda-relay (QUIRANDA) " + kVersion},
        {QUIRANDA_RELAY_PROGRAM, {}, 2, "--listen PORT is needed"},
        {QUIRANDA_RELAY_PROGRAM, {"--listen=x"}, 2, "--listen needs a number from 0 to 65535"},
        {QUIRANDA_RELAY_PROGRAM,
         {"--listen", "0", "--stats", "0"},
         2,
         "--stats needs a number from 0.001 to 86400, not \"0\""},
        {QUIRANDA_RELAY_PROGRAM,
         {"--threads=0", "--listen", "0"},
         2,
         "--threads needs a number from 1 to 64"},
    };
    for (const Case& c : cases) {
        const Ran r = run(c.program, c.args);
        const std::string what = std::string(c.program) + " " + ::testing::PrintToString(c.args);
        EXPECT_EQ(r.status, c.status) << what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << what << "\n" << r.output;
        if (c.status == 2) {
            EXPECT_NE(r.output.find("--help)"), std::string::npos) << what << "\n" << r.output;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}

TEST(ProgramCommandLines, TheMeetingServerRunsWithJoinedValues) {
    const Ran r = run(QUIRANDA_RELAY_PROGRAM,
                      {"--threads=1", "--bind=127.0.0.1", "--listen=0", "--sweep-seconds=0.5"},
                      "listening on ");
    // Ended as soon as it says it listens: that may come before it handles SIGTERM.
    EXPECT_NE(r.output.find("listening on "), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("quiranda-relay:"), std::string::npos) << r.output;
}

}  // namespace

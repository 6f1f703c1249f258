// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quiranda {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    // A null value removes the variable for the test. The old value is copied into a string first,
    // because setenv may overwrite what getenv points to.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty old_ means the variable was not set before, which is different from being set to an
    // empty text.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsFilePath, IsNamedAfterTheProgramInTheUsersConfigFolder) {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/home/ana/.cfg");
    struct Case {
        const char* program;
        const char* expected;
    };
    // Only the last extension is replaced, so jogo.tar.gz gives jogo.tar.INI, and the dot in the
    // folder v1.2 plays no part. The folder stays quiranda whatever the program is called.
    const Case cases[] = {
        {"quiranda", "/home/ana/.cfg/quiranda/quiranda.INI"},
        {"/usr/games/quiranda", "/home/ana/.cfg/quiranda/quiranda.INI"},
        {"./mesa.exe", "/home/ana/.cfg/quiranda/mesa.INI"},
        {"/opt/v1.2/truco.bin", "/home/ana/.cfg/quiranda/truco.INI"},
        {"jogo.tar.gz", "/home/ana/.cfg/quiranda/jogo.tar.INI"},
    };
    for (const Case& c : cases) EXPECT_EQ(settingsFilePath(c.program, ""), c.expected) << c.program;
}

TEST(SettingsFilePath, WithoutXdgConfigHomeUsesDotConfig) {
    ScopedEnv home("HOME", "/home/ana");
    {
        // The braces end this override before the next one starts, so each sees the real
        // environment as its old value.
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(settingsFilePath("quiranda", ""), "/home/ana/.config/quiranda/quiranda.INI");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relativo");  // only absolute folders count
        EXPECT_EQ(settingsFilePath("quiranda", ""), "/home/ana/.config/quiranda/quiranda.INI");
    }
}

TEST(SettingsFilePath, OverrideWins) {
    EXPECT_EQ(settingsFilePath("/usr/games/quiranda", "/tmp/outro.ini"), "/tmp/outro.ini");
}

}  // namespace
}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
// Where practice finds its opponent (beside the window first, then on PATH, else nowhere), and
// what the player is told when there is none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "driver/practice.h"
#include "support/test_table.h"

using namespace quiranda;

namespace {

// A folder with, when asked, a file named quiranda-bot, executable or not.
struct Folder {
    QTemporaryDir dir;
    QString bot() const { return QDir(dir.path()).filePath("quiranda-bot"); }
    Folder& withBot(bool executable = true) {
        QFile f(bot());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable) mode |= QFileDevice::ExeOwner;
        f.setPermissions(mode);
        return *this;
    }
};

}  // namespace

TEST(BotLookup, BesideTheWindowComesFirstThenPathThenNothing) {
    Folder beside, onPath, alsoOnPath, empty;
    beside.withBot();
    onPath.withBot();
    alsoOnPath.withBot();
    const QString path = empty.dir.path() + ":" + onPath.dir.path() + ":" + alsoOnPath.dir.path();

    EXPECT_EQ(bot::findBotProgram(beside.dir.path(), path), beside.bot());
    EXPECT_EQ(bot::findBotProgram(empty.dir.path(), path), onPath.bot());
    EXPECT_EQ(bot::findBotProgram(empty.dir.path(), empty.dir.path()), QString());
    EXPECT_EQ(bot::findBotProgram(empty.dir.path(), ""), QString());
}

TEST(BotLookup, AFileThatCannotRunIsPassedOver) {
    Folder beside, onPath;
    beside.withBot(false);
    onPath.withBot(false);
    EXPECT_EQ(bot::findBotProgram(beside.dir.path(), onPath.dir.path()), QString());
    onPath.withBot(true);
    EXPECT_EQ(bot::findBotProgram(beside.dir.path(), onPath.dir.path()), onPath.bot());
}

TEST(BotLookup, RelativeFoldersOfPathAreNeverSearched) {
    // Started from a folder that holds a quiranda-bot, a PATH with "." or an empty entry must not
    // pick it up.
    Folder here, empty;
    here.withBot();
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.dir.path()));
    const QString found = bot::findBotProgram(empty.dir.path(), ".::bin");
    QDir::setCurrent(saved);
    EXPECT_EQ(found, QString());
}

TEST(BotLookup, WithoutAnOpponentABoxSaysWhyAndNothingStarts) {
    struct Case {
        QString program;
        std::string says;
    };
    const Case cases[] = {
        {"", "não foi encontrado nem ao lado deste programa nem no PATH"_w},
        {"/nonexistent/quiranda-bot", "Não foi possível iniciar o adversário do computador"_w},
    };
    for (const Case& c : cases) {
        quiranda::testing::TestTable window("ANA");
        EXPECT_EQ(bot::beginPractice(window.table, c.program, 1), nullptr);
        ASSERT_EQ(window.dialogs.boxes.size(), 1u) << c.says;
        EXPECT_NE(window.dialogs.boxes[0].text.find(c.says), std::string::npos)
            << window.dialogs.boxes[0].text;
        EXPECT_EQ(window.dialogs.boxes[0].icon, BoxIcon::Error);
        EXPECT_FALSE(window.table.connection().connected);
    }
}

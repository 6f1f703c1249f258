// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "rules/errors.h"
#include "settings/ini_edit.h"
#include "temp_folder.h"

namespace quiranda {
namespace {

// Checks how integers are parsed out of INI text and how an IniFile reads and writes values,
// mostly by comparing the whole file byte for byte. The fixture binds an IniFile to a path in a
// fresh folder, where no file exists until a test puts one there. A typical test seeds the file
// with writeBytes, without telling the IniFile, then calls a read or a write and looks at the
// result through readBytes. Comparing all the bytes means a write that disturbs a comment, a space
// or a line ending fails too.
TEST(ProfileInteger, ReadsDecimalAndHexadecimalAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool isNumber;
        int value;
    };
    // Hexadecimal is taken as a 32-bit pattern: 0xFFFFFFFF fills all 32 bits and comes back as -1,
    // while 0x100000000 needs a 33rd bit and is refused. Decimal must fit a signed int, so
    // 2147483647 passes and 2147483648 does not. The lowest int is spelled as a subtraction
    // because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"100", true, 100},
        {"-7", true, -7},
        {"+7", true, 7},
        {"0x64", true, 100},
        {"0XfF", true, 255},
        {"0xFFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"0x", false, 0},
        {"0x1G", false, 0},
        {"0x100000000", false, 0},
        {"2147483648", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1 2", false, 0},
        {"-0x10", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(parseProfileInteger(c.text, value), c.isNumber) << c.text;
        // For refused text only the return value is checked; what is left in value is not fixed by
        // this test.
        if (c.isNumber) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The order of the members matters: path is built from folder, and ini from path. Destruction runs
// backwards, so ini is gone before the folder is removed.
class IniFileTest : public testing::Test {
  protected:
    TempFolder folder;
    std::string path = folder.file("quiranda.INI");
    IniFile ini{path};
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(ini.readString("Option", "Carta", "x"), "x");
    EXPECT_EQ(ini.readInteger("Option", "Carta", 7), 7);
    // Now the file exists, so the reads below miss only the section or only the key.
    writeBytes(path, "[Option]\nCarta=3\n");
    EXPECT_EQ(ini.readString("Outra", "Carta", "x"), "x");
    EXPECT_EQ(ini.readString("Option", "Fundo", "x"), "x");
    EXPECT_EQ(ini.readInteger("Option", "Fundo", 7), 7);
}

TEST_F(IniFileTest, ReadsSeeTheFileAsItIsNow) {
    writeBytes(path, "[Option]\nCarta=3\n");
    EXPECT_EQ(ini.readInteger("Option", "Carta", 1), 3);
    // Both contents have the same length, so an IniFile that kept its first reading, or compared
    // only sizes, would still answer 3.
    writeBytes(path, "[Option]\nCarta=4\n");
    EXPECT_EQ(ini.readInteger("Option", "Carta", 1), 4);
}

TEST_F(IniFileTest, ValuesComeBackTrimmedAndAtMost1023Bytes) {
    // The blanks around "a b" go and the one inside stays; of the 1500 bytes in long, the first
    // 1023 come back.
    writeBytes(path, "[s]\nk =  a b  \nlong=" + std::string(1500, 'x') + "\n");
    EXPECT_EQ(ini.readString("s", "k", ""), "a b");
    EXPECT_EQ(ini.readString("s", "long", ""), std::string(1023, 'x'));
}

TEST_F(IniFileTest, WritingChangesOnlyThatValue) {
    // Comments, blank lines, spacing and unknown lines a player left in the file all stay.
    const std::string before =
        "; settings of QUIRANDA\n"
        "\n"
        "[options]\n"
        "T=TRUCO!!!\n"
        "\n"
        "; my quick messages\n"
        "M1 = oi\n"
        "not a setting\n"
        "\n"
        "[Option]\n"
        "Carta=2\n"
        "  Tempo =  300\n"
        "Fundo=4\n"
        "; the end\n";
    writeBytes(path, before);
    ini.writeInteger("Option", "Tempo", 50);
    std::string expected = before;
    // "300" occurs once in the text, so only those three bytes become "50"; the indent and the
    // uneven blanks around the equals sign must survive.
    expected.replace(expected.find("300"), 3, "50");
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(ini.readInteger("Option", "Tempo", 0), 50);
}

TEST_F(IniFileTest, KeyAndSectionInAnotherCaseAreUpdatedInPlace) {
    writeBytes(path, "[OPTION]\nCARTA=2\ntempo=300\n");
    // The names passed in only find the entry; the spelling already in the file is kept, so
    // CARTA=2 becomes CARTA=5.
    ini.writeInteger("Option", "Carta", 5);
    ini.writeInteger("option", "Tempo", 60);
    EXPECT_EQ(readBytes(path), "[OPTION]\nCARTA=5\ntempo=60\n");
}

TEST_F(IniFileTest, NewKeyGoesToTheEndOfItsSectionAndNewSectionToTheEndOfTheFile) {
    // The last line has no line break, so adding Fundo must first end "Carta=2" or the two would
    // run together.
    writeBytes(path, "[options]\r\nT=TRUCO!!!\r\n\r\n; numbers\r\n[Option]\r\nCarta=2");
    // M1 belongs right after T, before the blank line and the comment that lead to the next
    // section.
    ini.writeString("options", "M1", "oi");
    ini.writeInteger("Option", "Fundo", 3);
    ini.writeString("Outra", "x", "y");
    // The file came from Windows, so the new lines are CRLF like the old ones.
    EXPECT_EQ(readBytes(path),
              "[options]\r\nT=TRUCO!!!\r\nM1=oi\r\n\r\n; numbers\r\n[Option]\r\nCarta=2\r\n"
              "Fundo=3\r\n\r\n[Outra]\r\nx=y\r\n");
}

TEST_F(IniFileTest, DuplicateKeyWritesTheOneThatIsRead) {
    // Section names that differ only in case count as one section, and the last k wins. A write to
    // the first k would be hidden by the second at the next read.
    writeBytes(path, "[s]\nk=1\n[S]\nk=2\n");
    ASSERT_EQ(ini.readInteger("s", "k", 0), 2);
    ini.writeInteger("s", "k", 9);
    EXPECT_EQ(ini.readInteger("s", "k", 0), 9);
    EXPECT_EQ(readBytes(path), "[s]\nk=1\n[S]\nk=9\n");
}

TEST_F(IniFileTest, LineBreakInAValueCannotSplitTheFile) {
    // The value is cut at its first line break; written whole, "dois=3" would come back as a key
    // of its own.
    ini.writeString("s", "k", "um\ndois=3");
    EXPECT_EQ(readBytes(path), "[s]\nk=um\n");
    // withValue works on the text of a file instead of a path, and a carriage return ends the
    // value just as a line feed does.
    EXPECT_EQ(withValue("", "s", "k", "a\r\nb"), "[s]\nk=a\n");
}

TEST_F(IniFileTest, MissingFileAndFolderAreCreated) {
    // Neither config nor the quiranda folder inside it exists yet, so the write has to make both
    // levels.
    std::string nested = folder.file("config/quiranda/quiranda.INI");
    IniFile fresh(nested);
    fresh.writeInteger("Option", "Fundo", 3);
    EXPECT_EQ(readBytes(nested), "[Option]\nFundo=3\n");
}

TEST_F(IniFileTest, FailedWriteNamesTheFileAndKeepsTheOldOne) {
    // Run as root, permissions do not stop a write: the failures here are a folder where the
    // file should be, and a plain file where its folder should be.
    struct Case {
        std::string target;
        std::string existing;  // the file that must come through untouched
    };
    std::filesystem::create_directory(folder.file("dir.INI"));
    writeBytes(folder.file("blocker"), "[Option]\nCarta=2\n");
    const Case cases[] = {{folder.file("dir.INI"), ""},
                          {folder.file("blocker/quiranda.INI"), folder.file("blocker")}};
    for (const Case& c : cases) {
        IniFile broken(c.target);
        try {
            broken.writeInteger("Option", "Carta", 9);
            // This records the failure without leaving the test, so the other case still runs.
            ADD_FAILURE() << "no error for " << c.target;
        } catch (const QuirandaError& e) {
            // The _w text is in Windows-1252 bytes, and the path follows it unchanged, so the two
            // strings must match byte for byte.
            EXPECT_EQ(
                std::string(e.what()),
                std::string("Não foi possível gravar o arquivo de configurações "_w) + c.target);
        }
        if (!c.existing.empty()) {
            EXPECT_EQ(readBytes(c.existing), "[Option]\nCarta=2\n");
        }
    }
    // Nothing was left behind: no temporary file beside the targets.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    // The two entries are dir.INI and blocker. The iterator does not go into subfolders, which is
    // why dir.INI is checked for leftovers separately.
    EXPECT_EQ(entries, 2);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("dir.INI")));
}

}  // namespace
}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace quiranda {
namespace {

// Checks the layer that turns INI entries into typed settings and back: message texts, card back,
// background, pause, zoom, computer level, rule set and language. Each test writes a file or calls
// a store function, then loads from a new ini.values(), taken again after every change so that it
// reflects the file on disk. Missing entries must give defaults, and bad ones must give a usable
// value instead of an error. The store tests also compare raw bytes, to show that entries
// belonging to other settings are left alone.
class SettingsTest : public testing::Test {
  protected:
    TempFolder folder;
    std::string path = folder.file("quiranda.INI");
    IniFile ini{path};
};

TEST_F(SettingsTest, FirstStartWithoutAFileGivesTheDefaultsAndCreatesNothing) {
    Settings s = loadSettings(ini.values());
    // The five calls have default texts and the five quick messages start empty; this order, T S N
    // D V and then M1 to M5, gives the indexes used in the other tests.
    const std::array<Bytes, 10> texts = {"TRUCO!!!", "SEIS!!!", "NOVE!!!", "DOZE!!!", "VITORIA!!!",
                                         "",         "",        "",        "",        ""};
    EXPECT_EQ(s.messageTexts, texts);
    EXPECT_EQ(s.backIndex, 1);
    EXPECT_EQ(s.backgroundIndex, 1);
    EXPECT_EQ(s.pauseTime, 100);
    // Loading must not write the defaults out as a side effect.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsTest, HandWrittenWindowsFileIsReadByteForByteWhateverTheCase) {
    // Windows-1252: "ã" is the single byte E3, "é" E9; names in any letter case.
    writeBytes(path,
               "[OPTIONS]\r\n"
               "t=Truca, se \xe9s homem!\r\n"
               "m1=N\xe3o corre!\r\n"
               "M5=\r\n"
               "[option]\r\n"
               "CARTA=7\r\n"
               "fundo=8\r\n"
               "TEMPO=0\r\n");
    Settings s = loadSettings(ini.values());
    EXPECT_EQ(s.messageTexts[0], "Truca, se \xe9s homem!");
    // The file has no s entry, so this text keeps its default while its neighbours come from the
    // file.
    EXPECT_EQ(s.messageTexts[1], "SEIS!!!");
    EXPECT_EQ(s.messageTexts[5], "N\xe3o corre!");
    // The same text written two ways: the _w literal must give the single byte E3 for "ã", as the
    // escape above does.
    EXPECT_EQ(s.messageTexts[5], "Não corre!"_w);
    EXPECT_EQ(s.messageTexts[9], "");
    EXPECT_EQ(s.backIndex, 7);
    EXPECT_EQ(s.backgroundIndex, 8);
    EXPECT_EQ(s.pauseTime, 0);
}

TEST_F(SettingsTest, NumbersFromTheFileAreReadAndKeptInRange) {
    struct Case {
        const char* line;
        int backIndex;
        int backgroundIndex;
        int pauseTime;
    };
    // The pause is pulled to the nearest limit, so 5000 gives 999 and -5 gives 0, but text that is
    // no number gives the default 100. The two indexes are not pulled: Carta=11 gives the default
    // 1, not 10, and Fundo=9 gives 1, not 8. Each file holds one line, so the other two values
    // must be defaults.
    const Case cases[] = {
        {"Tempo=0x64", 1, 1, 100}, {"Tempo=abc", 1, 1, 100}, {"Tempo=5000", 1, 1, 999},
        {"Tempo=-5", 1, 1, 0},     {"Tempo=999", 1, 1, 999}, {"Carta=0", 1, 1, 100},
        {"Carta=11", 1, 1, 100},   {"Carta=10", 10, 1, 100}, {"Carta=0xA", 10, 1, 100},
        {"Fundo=9", 1, 1, 100},    {"Fundo=-1", 1, 1, 100},  {"Fundo=", 1, 1, 100},
    };
    for (const Case& c : cases) {
        writeBytes(path, std::string("[Option]\n") + c.line + "\n");
        Settings s = loadSettings(ini.values());
        EXPECT_EQ(s.backIndex, c.backIndex) << c.line;
        EXPECT_EQ(s.backgroundIndex, c.backgroundIndex) << c.line;
        EXPECT_EQ(s.pauseTime, c.pauseTime) << c.line;
    }
}

TEST_F(SettingsTest, TextsLongerThanSixtyBytesAreCut) {
    const std::string typed(75, 'q');
    std::array<Bytes, 10> texts = loadSettings(ini.values()).messageTexts;
    // Index 7 is M3: five calls come first, then M1 and M2.
    texts[7] = typed;
    storeMessageTexts(ini, texts);
    // Reading the raw entry shows that the cut happens on storing; loading alone could not tell,
    // since it cuts as well.
    EXPECT_EQ(ini.readString("options", "M3", ""), typed.substr(0, 60));
    EXPECT_EQ(loadSettings(ini.values()).messageTexts[7], typed.substr(0, 60));

    // A long text put in the file by hand is cut when read.
    writeBytes(path, "[options]\nV=" + typed + "\n");
    // Index 4 is V, and here the file still holds all 75 bytes, so the cut can only come from
    // loading.
    EXPECT_EQ(loadSettings(ini.values()).messageTexts[4], typed.substr(0, 60));
}

TEST_F(SettingsTest, StoresWriteTheirKeysToTheirOwnSections) {
    std::array<Bytes, 10> texts = {"TRUCO!!!", "SEIS!!!", "NOVE!!!",          "DOZE!!!", "Ganhei!",
                                   "oi",       "",        Bytes("Mão boa"_w), "",        "tchau"};
    storeMessageTexts(ini, texts);
    storeOptions(ini, 3, 250);
    // The background is stored by a call of its own but shares [Option] with the other two; as a
    // new key it goes to the end of that section, after Tempo.
    storeBackground(ini, 6);
    // Empty texts are written too, as "M2=" and "M4=", so all ten keys are present after a store.
    EXPECT_EQ(readBytes(path),
              "[options]\n"
              "T=TRUCO!!!\nS=SEIS!!!\nN=NOVE!!!\nD=DOZE!!!\nV=Ganhei!\n"
              "M1=oi\nM2=\nM3=M\xe3o boa\nM4=\nM5=tchau\n"
              "\n"
              "[Option]\n"
              "Carta=3\nTempo=250\nFundo=6\n");
    Settings s = loadSettings(ini.values());
    EXPECT_EQ(s.messageTexts, texts);
    EXPECT_EQ(s.backIndex, 3);
    EXPECT_EQ(s.backgroundIndex, 6);
    EXPECT_EQ(s.pauseTime, 250);
}

TEST_F(SettingsTest, WindowZoomLivesInItsOwnSectionAndIsWrittenOnlyWhenItChanges) {
    const std::string original = "[Option]\r\nCarta=3\r\nFundo=6\r\n";
    writeBytes(path, original);
    // Zero stands for no stored zoom, so it can never be mistaken for a real one.
    EXPECT_EQ(loadWindowZoom(ini.values()), 0);
    storeWindowZoom(ini, 150);
    // The old content must remain as an untouched prefix, with the new section after it.
    EXPECT_EQ(readBytes(path).substr(0, original.size()), original);
    EXPECT_NE(readBytes(path).find("[Janela]"), std::string::npos);
    EXPECT_EQ(loadWindowZoom(ini.values()), 150);
    EXPECT_EQ(loadSettings(ini.values()).backIndex, 3);

    // The same zoom again leaves the file as it is, even when its value was written by hand.
    writeBytes(path, original + "[Janela]\r\nZoom= 150\r\n");
    const std::string before = readBytes(path);
    storeWindowZoom(ini, 150);
    EXPECT_EQ(readBytes(path), before);

    // A zoom the menu cannot show is no zoom: the window picks one for its screen.
    for (const char* bad : {"99", "301", "-5", "x"}) {
        writeBytes(path, std::string("[Janela]\nZoom=") + bad + "\n");
        EXPECT_EQ(loadWindowZoom(ini.values()), 0) << bad;
    }
}

TEST_F(SettingsTest, ComputerLevelLivesInItsOwnSectionAndIsWrittenOnlyWhenItChanges) {
    const std::string original = "[options]\r\nT=Truca!\r\n[Option]\r\nCarta=3\r\n";
    writeBytes(path, original);
    EXPECT_EQ(loadComputerLevel(ini.values()), 2);
    // Level 0 differs from the default 2, so reading 0 back below proves that the entry was stored
    // and found.
    storeComputerLevel(ini, 0);
    EXPECT_EQ(readBytes(path).substr(0, original.size()), original);
    // The new lines end in CRLF because the file already used it.
    EXPECT_NE(readBytes(path).find("[Computador]\r\nNivel=0"), std::string::npos);
    EXPECT_EQ(loadComputerLevel(ini.values()), 0);
    EXPECT_EQ(loadSettings(ini.values()).messageTexts[0], "Truca!");

    const std::string before = readBytes(path);
    storeComputerLevel(ini, 0);
    EXPECT_EQ(readBytes(path), before);

    // A level the menu does not offer is the strongest one.
    for (const char* bad : {"3", "-1", "x", ""}) {
        writeBytes(path, std::string("[Computador]\nNivel=") + bad + "\n");
        EXPECT_EQ(loadComputerLevel(ini.values()), 2) << bad;
    }
}

TEST_F(SettingsTest, RuleSetLivesInItsOwnSectionAndIsWrittenOnlyWhenItChanges) {
    const std::string original = "[options]\r\nT=Truca!\r\n[Option]\r\nCarta=3\r\n";
    writeBytes(path, original);
    EXPECT_EQ(loadRuleSet(ini.values()), rules::RuleSetId::Paulista);
    storeRuleSet(ini, rules::RuleSetId::Mineiro);
    EXPECT_EQ(readBytes(path).substr(0, original.size()), original);
    EXPECT_NE(readBytes(path).find("[Regras]\r\nJogo=mineiro"), std::string::npos);
    EXPECT_EQ(loadRuleSet(ini.values()), rules::RuleSetId::Mineiro);
    // The combined load used at start must pick up the same entry as loadRuleSet.
    EXPECT_EQ(loadStartingSettings(ini.values()).ruleSet, rules::RuleSetId::Mineiro);

    const std::string before = readBytes(path);
    storeRuleSet(ini, rules::RuleSetId::Mineiro);
    EXPECT_EQ(readBytes(path), before);

    // A set the game does not know is paulista.
    for (const char* bad : {"gaucho", "Mineiro", ""}) {
        writeBytes(path, std::string("[Regras]\nJogo=") + bad + "\n");
        EXPECT_EQ(loadRuleSet(ini.values()), rules::RuleSetId::Paulista) << bad;
    }
}

TEST_F(SettingsTest, LanguageLivesInItsOwnSectionAndOnlyOneTheWindowSpeaksIsTaken) {
    const std::string original = "[options]\r\nT=Truca!\r\n[Option]\r\nCarta=3\r\n";
    writeBytes(path, original);
    // An empty result means that the file names no language.
    EXPECT_EQ(loadLanguage(ini.values()), "");
    storeLanguage(ini, "es");
    EXPECT_EQ(readBytes(path).substr(0, original.size()), original);
    EXPECT_NE(readBytes(path).find("[Idioma]\r\nIdioma=es"), std::string::npos);
    EXPECT_EQ(loadStartingSettings(ini.values()).language, "es");

    const std::string before = readBytes(path);
    storeLanguage(ini, "es");
    EXPECT_EQ(readBytes(path), before);

    // "pt" gives the empty result as well, so a caller cannot tell it from a missing or unknown
    // entry.
    for (const char* other : {"fr", "EN", "pt", ""}) {
        writeBytes(path, std::string("[Idioma]\nIdioma=") + other + "\n");
        EXPECT_EQ(loadLanguage(ini.values()), "") << other;
    }
}

}  // namespace
}  // namespace quiranda

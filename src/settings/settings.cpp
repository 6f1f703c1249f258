// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "rules/trick.h"
#include "version.h"

namespace quiranda {

namespace {

// Turns the raw values of the settings file into settings the game can use, and writes changed
// ones back. The load functions take an IniValues, so many of them can share a single read, and
// each replaces a missing or unusable value by a default or by the nearest allowed one. The store
// functions take the IniFile itself; several read the present value first and write only a
// different one, because each write replaces the whole file. Ranges are enforced when loading, not
// when storing.
constexpr std::string_view kTextSection = "options";
constexpr std::string_view kNumberSection = "Option";
constexpr std::string_view kConnectionSection = "Conexao";
constexpr std::string_view kWindowSection = "Janela";
constexpr std::string_view kComputerSection = "Computador";
constexpr std::string_view kLanguageSection = "Idioma";
constexpr std::string_view kRulesSection = "Regras";

struct TextKey {
    std::string_view key;
    std::string_view defaultText;
};

// In the order the texts are read and stored, which is also their order in messageTexts.
constexpr std::array<TextKey, 10> kTextKeys = {{{"T", "TRUCO!!!"_w},
                                                {"S", "SEIS!!!"_w},
                                                {"N", "NOVE!!!"_w},
                                                {"D", "DOZE!!!"_w},
                                                {"V", "VITORIA!!!"_w},
                                                {"M1", ""},
                                                {"M2", ""},
                                                {"M3", ""},
                                                {"M4", ""},
                                                {"M5", ""}}};

// Values are Windows-1252, one byte to a character, so the cut never splits a letter: a text of 75
// bytes keeps its first 60.
Bytes messageText(std::string_view text) {
    return Bytes(text.substr(0, kMessageTextLength));
}

// A value outside the range gives the default, not the nearest bound: with 1..10 and default 1,
// both 0 and 11 give 1.
int numberInRange(const IniValues& file, std::string_view key, int defaultValue, int lowest,
                  int highest) {
    int value = file.readInteger(kNumberSection, key, defaultValue);
    return value < lowest || value > highest ? defaultValue : value;
}

// A missing key reads as empty, so storing an empty value for it writes nothing.
void storeChanged(IniFile& file, std::string_view key, std::string_view value) {
    // The file's reads trim blanks: a value that only differs by them would be written on every
    // use, so it is compared as it would be read back.
    if (file.readString(kConnectionSection, key, "") != value)
        file.writeString(kConnectionSection, key, value);
}

}  // namespace

LastConnection loadLastConnection(const IniValues& file) {
    LastConnection last;
    last.name = file.readString(kConnectionSection, "Nome", "");
    last.photo = file.readInteger(kConnectionSection, "Foto", 0);
    // 0 stands for no photo chosen, so a number such as 5 or -1 counts as none.
    if (last.photo < 1 || last.photo > 4) last.photo = 0;
    last.address = file.readString(kConnectionSection, "Endereco", "");
    last.port = file.readString(kConnectionSection, "Porta", "");
    last.serverPort = file.readString(kConnectionSection, "PortaServidor", "");
    return last;
}

void storeLastPlayer(IniFile& file, std::string_view name, int photo) {
    storeChanged(file, "Nome", name);
    // The number is compared as text: a missing "Foto" reads as "", which differs from "0", so the
    // first store writes it even when no photo was chosen.
    storeChanged(file, "Foto", std::to_string(photo));
}

void storeLastServer(IniFile& file, std::string_view address, std::string_view port) {
    storeChanged(file, "Endereco", address);
    storeChanged(file, "Porta", port);
}

// Kept under a key of its own, so listening on a port does not overwrite the port of the server
// last connected to.
void storeLastServerPort(IniFile& file, std::string_view port) {
    storeChanged(file, "PortaServidor", port);
}

int loadWindowZoom(const IniValues& file) {
    const int percent = file.readInteger(kWindowSection, "Zoom", 0);
    // 0 tells the caller that no usable zoom is stored; 90 and 350 both give 0 and are not moved
    // to 100 or 300.
    return percent < 100 || percent > 300 ? 0 : percent;
}

void storeWindowZoom(IniFile& file, int percent) {
    // The raw number is compared, not the one loadWindowZoom would give, so a stored 350 is
    // replaced once a valid zoom is chosen.
    if (file.readInteger(kWindowSection, "Zoom", 0) != percent)
        file.writeInteger(kWindowSection, "Zoom", percent);
}

int loadComputerLevel(const IniValues& file) {
    const int level = file.readInteger(kComputerSection, "Nivel", 2);
    return level < 0 || level > 2 ? 2 : level;
}

void storeComputerLevel(IniFile& file, int level) {
    // The default of -1 lies outside the levels, so a file without the key differs from 0, 1 and 2
    // alike. With 2 here, a first choice of level 2 would not be written.
    if (file.readInteger(kComputerSection, "Nivel", -1) != level)
        file.writeInteger(kComputerSection, "Nivel", level);
}

Bytes loadLanguage(const IniValues& file) {
    const Bytes code = file.readString(kLanguageSection, "Idioma", "");
    // Unlike section and key names, the value must match letter for letter: "EN" is not "en" and
    // gives the empty result.
    for (std::string_view known : {"pt_BR", "en", "es"})
        if (code == known) return code;
    return {};
}

void storeLanguage(IniFile& file, std::string_view code) {
    if (file.readString(kLanguageSection, "Idioma", "") != code)
        file.writeString(kLanguageSection, "Idioma", code);
}

rules::RuleSetId loadRuleSet(const IniValues& file) {
    // An empty or unknown name comes back as a null pointer, so the pointer is tested before its
    // id is taken.
    const rules::RuleSet* set = rules::ruleSetNamed(file.readString(kRulesSection, "Jogo", ""));
    return set ? set->id : rules::RuleSetId::Paulista;
}

void storeRuleSet(IniFile& file, rules::RuleSetId id) {
    const std::string_view key = rules::ruleSet(id).key;
    if (file.readString(kRulesSection, "Jogo", "") != key)
        file.writeString(kRulesSection, "Jogo", Bytes(key));
}

Settings loadSettings(const IniValues& file) {
    Settings settings;
    // The same index k picks the key and the place in messageTexts, here and in storeMessageTexts.
    // Reordering kTextKeys alone would attach stored texts to the wrong messages.
    for (std::size_t k = 0; k < kTextKeys.size(); ++k)
        settings.messageTexts[k] =
            messageText(file.readString(kTextSection, kTextKeys[k].key, kTextKeys[k].defaultText));
    settings.backIndex = numberInRange(file, "Carta", 1, 1, 10);
    settings.backgroundIndex = numberInRange(file, "Fundo", 1, 1, 8);
    // A pause out of range becomes the nearest one the options dialog offers.
    settings.pauseTime =
        std::clamp(file.readInteger(kNumberSection, "Tempo", 100), 0, rules::kLongestTrickPause);
    // A new install uses the meeting server its package was built with, if any.
    settings.relayAddress =
        file.readString(kTextSection, "Encontro", std::string(kDefaultRelay).c_str());
    return settings;
}

StartingSettings loadStartingSettings(const IniValues& file) {
    // The values are matched to the members of StartingSettings by position, so a member added
    // there needs its value at the same place here.
    return {loadSettings(file), loadEffects(file), loadWindowZoom(file), loadComputerLevel(file),
            loadLanguage(file), loadRuleSet(file)};
}

void storeMessageTexts(IniFile& file, const std::array<Bytes, 10>& texts) {
    // Writes all ten texts, changed or not, cut to the length that loading would keep.
    for (std::size_t k = 0; k < kTextKeys.size(); ++k)
        file.writeString(kTextSection, kTextKeys[k].key, messageText(texts[k]));
}

// Neither number is checked here: a design of 12 would be stored as it is and come back from
// loadSettings as 1. If writing "Carta" throws, "Tempo" is not written.
void storeOptions(IniFile& file, int backIndex, int pauseTime) {
    file.writeInteger(kNumberSection, "Carta", backIndex);
    file.writeInteger(kNumberSection, "Tempo", pauseTime);
}

void storeRelayAddress(IniFile& file, std::string_view address) {
    // A file that never named a meeting server keeps its layout while none is given.
    // With a built-in server, an empty address is written: the player chose none.
    if (address.empty() && kDefaultRelay.empty() &&
        file.readString(kTextSection, "Encontro", "").empty())
        return;
    file.writeString(kTextSection, "Encontro", address);
}

// Written without comparing first; loadSettings accepts 1..8 and reads anything else as 1.
void storeBackground(IniFile& file, int backgroundIndex) {
    file.writeInteger(kNumberSection, "Fundo", backgroundIndex);
}

}  // namespace quiranda

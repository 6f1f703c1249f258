// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four settings that outlive the program: the ten message texts, the card back design, the
// table background and the pause after each judged trick. The texts live in section "options",
// the numbers in section "Option"; the two names differ by more than letter case (names are
// compared without it), and a file the game writes holds both.
#include <array>
#include <cstddef>

#include "rules/rule_set.h"
#include "rules/text.h"
#include "settings/effects.h"
#include "settings/ini_file.h"

namespace quiranda {

// Texts kept of each message: longer ones are cut to this many bytes when read or stored.
inline constexpr std::size_t kMessageTextLength = 60;

struct Settings {
    // 0..3 the texts shown for the calls TRUCO, SEIS, NOVE and DOZE, 4 the victory text,
    // 5..9 the quick messages of the buttons mb1 to mb5.
    std::array<Bytes, 10> messageTexts;
    int backIndex = 1;        // card back design, 1..10
    int backgroundIndex = 1;  // table background picture, 1..8
    int pauseTime = 100;      // milliseconds after judging a trick, up to kLongestTrickPause
    // The meeting server for rooms on the internet, "host:port"; empty: none.
    Bytes relayAddress;
};

// What the connection dialogs remember of the last time they were used. It lives in a section
// of its own, "Conexao", so the sections "options" and "Option" keep exactly their keys and
// bytes; a file without it opens the dialogs with their usual entries.
struct LastConnection {
    Bytes name;        // "Nome": the player's name as last taken, empty when none was
    int photo = 0;     // "Foto": the photo last chosen, 1..4; 0 when none was
    Bytes address;     // "Endereco": the server last connected to
    Bytes port;        // "Porta": its port
    Bytes serverPort;  // "PortaServidor": the port last listened on
};
LastConnection loadLastConnection(const IniValues& file);
// Each stores only the values that differ from the file's, so a dialog confirmed as it opened
// leaves the file as it was.
void storeLastPlayer(IniFile& file, std::string_view name, int photo);
void storeLastServer(IniFile& file, std::string_view address, std::string_view port);
void storeLastServerPort(IniFile& file, std::string_view port);

// The table window's zoom in per cent, in a section of its own ("Janela", key "Zoom"), written
// only when it changed; 0 when the file names none in 100..300 (the window then picks one for
// the screen it opens on).
int loadWindowZoom(const IniValues& file);
void storeWindowZoom(IniFile& file, int percent);

// The level of the computer opponent, 0..2 ("Fácil", "Médio", "Difícil"), in a section of its
// own ("Computador", key "Nivel"), written only when it changed; 2 when the file names none in
// range.
int loadComputerLevel(const IniValues& file);
void storeComputerLevel(IniFile& file, int level);

// The language of the window ("pt_BR", "en", "es"), in a section of its own ("Idioma", key
// "Idioma"), written only when it changed; empty when the file names none the game speaks (the
// window then follows the system's locale).
Bytes loadLanguage(const IniValues& file);
void storeLanguage(IniFile& file, std::string_view code);

// The rule set of the games this player opens, by its key ("paulista", "velha", "limpo",
// "mineiro"), in a section of its own ("Regras", key "Jogo"), written only when it changed;
// paulista when the file names none the game knows.
rules::RuleSetId loadRuleSet(const IniValues& file);
void storeRuleSet(IniFile& file, rules::RuleSetId id);

// The settings as the table window takes them at start. A missing file or key gives the
// defaults; numbers out of range found in the file give the default (back design, background)
// or are brought into range (pause), so the game never starts with a design it cannot draw.
Settings loadSettings(const IniValues& file);

// What the game takes from the file as it starts, all from one read of it.
struct StartingSettings {
    Settings settings;
    Effects effects;
    int windowZoom = 0;  // as loadWindowZoom gives it
    int computerLevel = 2;
    Bytes language;  // as loadLanguage gives it
    rules::RuleSetId ruleSet = rules::RuleSetId::Paulista;
};
StartingSettings loadStartingSettings(const IniValues& file);

// What the message editor's "Ok" stores: the ten texts, "T", "S", "N", "D", "V", "M1".."M5".
void storeMessageTexts(IniFile& file, const std::array<Bytes, 10>& texts);
// What the options dialog's "Ok" stores: "Carta", then "Tempo".
void storeOptions(IniFile& file, int backIndex, int pauseTime);
// What the options dialog's "Ok" stores beside them: "Encontro", in the texts' section.
void storeRelayAddress(IniFile& file, std::string_view address);
// What every close of the background chooser stores: "Fundo".
void storeBackground(IniFile& file, int backgroundIndex);

}  // namespace quiranda

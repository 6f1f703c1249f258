#pragma once
// Where the settings file lives. On Windows the game opened it by the bare file name and the
// profile routines put it in the system's Windows folder; here it lives in the user's own
// configuration folder, under the same name: the program file's name with the extension ".INI".
#include <string>
#include <string_view>

namespace quiranda {

// `overrideFile` (the --settings FILE option) when given; otherwise
// $XDG_CONFIG_HOME/quiranda/ (or ~/.config/quiranda/) plus the name of `programPath` without
// its folder, its extension replaced by ".INI": "/usr/bin/quiranda" gives quiranda.INI and
// "mesa.exe" gives mesa.INI.
std::string settingsFilePath(std::string_view programPath, std::string_view overrideFile);

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file lives: in the user's own configuration folder, named after the program
// file with the extension ".INI", so two copies of the program under different names keep
// settings of their own.
#include <string>
#include <string_view>

namespace quiranda {

// `overrideFile` (the --settings FILE option) when given; otherwise
// $XDG_CONFIG_HOME/quiranda/ (or ~/.config/quiranda/) plus the name of `programPath` without
// its folder, its extension replaced by ".INI": "/usr/bin/quiranda" gives quiranda.INI and
// "mesa.exe" gives mesa.INI.
std::string settingsFilePath(std::string_view programPath, std::string_view overrideFile);

}  // namespace quiranda

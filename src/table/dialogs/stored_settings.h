#pragma once
// The settings as the table's file holds them right now.
#include <string>

#include "settings/settings.h"
#include "table/table.h"

namespace quiranda::ui {

inline Settings storedSettings(Table& table) {
    if (IniFile* file = table.settingsFile()) return loadSettings(*file);
    // A table without a file reads as one whose file is missing: every value its default.
    return loadSettings(IniFile(std::string()));
}

// What the connection dialogs last took; nothing at a table without a file.
inline LastConnection lastConnection(Table& table) {
    if (IniFile* file = table.settingsFile()) return loadLastConnection(*file);
    return {};
}

}  // namespace quiranda::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings as the table's file holds them right now.
#include "settings/settings.h"
#include "table/table.h"

namespace quiranda::ui {

inline Settings storedSettings(Table& table) {
    if (IniFile* file = table.settingsFile()) return loadSettings(file->values());
    // A table without a file reads as one whose file is missing: every value its default.
    return loadSettings(IniValues());
}

// What the connection dialogs last took; nothing at a table without a file.
inline LastConnection lastConnection(Table& table) {
    if (IniFile* file = table.settingsFile()) return loadLastConnection(file->values());
    return {};
}

}  // namespace quiranda::ui

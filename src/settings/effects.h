// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's sounds and moving cards, each on or off. They live in a section of their own,
// "Efeitos", so the sections "options" and "Option" keep exactly their keys and bytes; a file
// without it plays the sounds and moves the cards.
#include "settings/ini_file.h"

namespace quiranda {

struct Effects {
    bool sound = true;   // "Som"
    bool motion = true;  // "Animacoes"
};

Effects loadEffects(const IniValues& file);
// Writes only what differs from the file, so a toggle clicked twice leaves the file as it was
// apart from the section once made.
void storeEffects(IniFile& file, const Effects& effects);

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/effects.h"

#include <string_view>

namespace quiranda {

namespace {

// Loads and stores the effect switches as integers in one section of the settings file.
constexpr std::string_view kEffectsSection = "Efeitos";

bool readSwitch(const IniValues& file, std::string_view key) {
    // Any number but 0 counts as on.
    return file.readInteger(kEffectsSection, key, 1) != 0;
}

void storeSwitch(IniFile& file, std::string_view key, bool on) {
    const int value = on ? 1 : 0;
    // The default -1 matches neither 0 nor 1, so a missing or non-numeric value is always written.
    if (file.readInteger(kEffectsSection, key, -1) != value)
        file.writeInteger(kEffectsSection, key, value);
}

}  // namespace

Effects loadEffects(const IniValues& file) {
    return {readSwitch(file, "Som"), readSwitch(file, "Animacoes")};
}

void storeEffects(IniFile& file, const Effects& effects) {
    storeSwitch(file, "Som", effects.sound);
    storeSwitch(file, "Animacoes", effects.motion);
}

}  // namespace quiranda

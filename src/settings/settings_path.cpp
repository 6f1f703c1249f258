// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_path.h"

#include <cstdlib>

namespace quiranda {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The folder for per-user configuration, as the XDG base directory rules give it: a relative
// $XDG_CONFIG_HOME is to be ignored.
std::string configHome() {
    std::string xdg = environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg;
    return environment("HOME") + "/.config";
}

// The program file's name without folder and with ".INI" in place of its extension.
std::string iniName(std::string_view programPath) {
    std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
    if (name.empty()) name = "quiranda";
    return std::string(name.substr(0, name.find_last_of('.'))) + ".INI";
}

}  // namespace

std::string settingsFilePath(std::string_view programPath, std::string_view overrideFile) {
    if (!overrideFile.empty()) return std::string(overrideFile);
    std::string folder = configHome();
    if (folder.back() != '/') folder += '/';
    return folder + "quiranda/" + iniName(programPath);
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the window speaks: Brazilian Portuguese, the game's own, and English and Spanish
// beside it. Each is named in its own language in the "Idioma" menu, as players look for it.
#include <array>
#include <string_view>

#include "rules/text.h"

namespace quiranda::ui {

struct Language {
    std::string_view code;  // as the settings file and the translation files name it
    WText name;
};

inline constexpr std::string_view kSourceLanguage = "pt_BR";
inline constexpr std::array<Language, 3> kLanguages = {{
    {"pt_BR", "Português (Brasil)"_w},
    {"en", "English"_w},
    {"es", "Español"_w},
}};

// The language for a locale's name ("en_US", "es_AR.UTF-8", "pt_PT"): the one of its language,
// or Portuguese for a locale of any other.
std::string_view languageOfLocale(std::string_view localeName);

}  // namespace quiranda::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the window speaks: Brazilian Portuguese, the game's own, and English and Spanish
// beside it. Each is named in its own language in the "Idioma" menu, as players look for it.
#include <iterator>
#include <string_view>

#include "rules/shown.h"

namespace quiranda::ui {

struct Language {
    WText code;  // as the settings file and the translation files name it
    WText name;
};

inline constexpr WText kSourceLanguage = "pt_BR"_w;
inline constexpr Language kLanguages[] = {
    {"pt_BR"_w, Shown::tr("Português (Brasil)"_w)},
    {"en"_w, Shown::tr("English")},
    {"es"_w, Shown::tr("Español"_w)},
};

// The language for a locale's name ("en_US", "es_AR.UTF-8", "pt_PT"): the one of its language,
// or Portuguese for a locale of any other.
std::string_view languageOfLocale(std::string_view localeName);

}  // namespace quiranda::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/languages.h"

namespace quiranda::ui {

// Both names are cut at their separators: "pt_PT" gives "pt", which matches "pt_BR"; without a
// separator the whole name is compared.
std::string_view languageOfLocale(std::string_view localeName) {
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@-"));
    for (const Language& l : kLanguages)
        if (l.code.substr(0, l.code.find('_')) == language) return l.code;
    return kSourceLanguage;
}

}  // namespace quiranda::ui

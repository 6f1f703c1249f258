// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <cstddef>

#include "settings/settings.h"
#include "table/table.h"

namespace quiranda {

// Each handler keeps its own copy of `i`, which IdiomaClick also uses to index ui::kLanguages, so
// the menu items must stand in that table's order.
void Table::bindLanguageItems() {
    for (std::size_t i = 0; i < view.languageItems.size(); ++i)
        view.languageItems[i]->onClick = [this, i] { IdiomaClick(i); };
}

std::string_view languageToSpeak(std::string_view stored) {
    // A stored code is returned unchecked, as a view of the caller's text.
    if (!stored.empty()) return stored;
    // The interface languages the system asks for (LANGUAGE, LC_MESSAGES, LANG), best first.
    const QStringList asked = QLocale::system().uiLanguages();
    return ui::languageOfLocale(asked.isEmpty() ? "" : asked.front().toStdString());
}

void Table::loadLanguage(std::string_view stored) {
    const std::string_view code = languageToSpeak(stored);
    // A code that matches no entry leaves every item up. Nothing is stored here, so a language
    // taken from the system is not saved as a choice.
    for (std::size_t i = 0; i < view.languageItems.size(); ++i)
        view.languageItems[i]->setDown(ui::kLanguages[i].code == code);
}

void Table::IdiomaClick(std::size_t language) {
    for (std::size_t i = 0; i < view.languageItems.size(); ++i)
        view.languageItems[i]->setDown(i == language);
    // Without a settings file the menu still marks the choice, but it is not stored.
    if (IniFile* file = settingsFile()) storeLanguage(*file, ui::kLanguages[language].code);
}

}  // namespace quiranda

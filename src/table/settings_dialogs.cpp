// SPDX-License-Identifier: GPL-3.0-or-later
// The settings at the table: where they are read from at start, and the openers of the three
// dialogs that change them.
#include "table/dialogs/background_dialog.h"
#include "table/dialogs/messages_dialog.h"
#include "table/dialogs/options_dialog.h"
#include "table/dialogs/stored_settings.h"
#include "table/table.h"

namespace quiranda {

void Table::useSettingsFile(std::string path) {
    keptMatchFile_ = keptMatchPath(path);
    settingsFile_.emplace(std::move(path));
    startingSettings_ = loadStartingSettings(settingsFile_->values());
}

void Table::loadMessageTexts(const Settings& stored) {
    for (int k = 1; k <= options_.messageTexts.size(); ++k)
        options_.messageTexts[k] = stored.messageTexts[static_cast<std::size_t>(k - 1)];
}

void Table::loadOptions(const StartingSettings& stored) {
    options_.backIndex = stored.settings.backIndex;
    options_.backgroundIndex = stored.settings.backgroundIndex;
    options_.pauseTime = stored.settings.pauseTime;
    relayAddress = stored.settings.relayAddress;
    loadEffects(stored.effects);
    loadComputerLevel(stored.computerLevel);
    loadLanguage(stored.language);
    chooseRuleSet(rules::ruleSet(stored.ruleSet));
}

void Table::createOptionsDialog() {
    if (!optionsDialog_)
        optionsDialog_ = std::make_shared<ui::TForm2>(*this, startingSettings_.settings);
}

void Table::Opes1Click() {
    // Created at start; a table started without that step gets it on first use, from the file
    // as it is then.
    if (!optionsDialog_)
        optionsDialog_ = std::make_shared<ui::TForm2>(*this, ui::storedSettings(*this));
    services_.dialogs.showModal(*optionsDialog_);
}

void Table::ToolbarButton974Click() {
    ui::showMessageEditor(*this);
}

void Table::PAPELDblClick() {
    ui::showBackgroundChooser(*this);
}

void Table::setBackAndPause(int backIndex, int pauseTime) {
    options_.backIndex = backIndex;
    options_.pauseTime = pauseTime;
}

void Table::setBackground(int backgroundIndex) {
    options_.backgroundIndex = backgroundIndex;
}

void Table::setMessageTexts(const Slots<Bytes, 10>& texts) {
    options_.messageTexts = texts;
}

}  // namespace quiranda

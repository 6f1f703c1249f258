// The settings at the table: where they are read from at start, and the openers of the three
// dialogs that change them.
#include "table/dialogs/background_dialog.h"
#include "table/dialogs/messages_dialog.h"
#include "table/dialogs/options_dialog.h"
#include "table/dialogs/stored_settings.h"
#include "table/table.h"

namespace quiranda {

void Table::useSettingsFile(std::string path) {
    settingsFile_.emplace(std::move(path));
}

void Table::LoadMessageTexts() {
    const Settings stored = ui::storedSettings(*this);
    for (int k = 1; k <= options_.messageTexts.size(); ++k)
        options_.messageTexts[k] = stored.messageTexts[static_cast<std::size_t>(k - 1)];
}

void Table::LoadOptions() {
    const Settings stored = ui::storedSettings(*this);
    options_.backIndex = stored.backIndex;
    options_.backgroundIndex = stored.backgroundIndex;
    options_.pauseTime = stored.pauseTime;
    relayAddress = stored.relayAddress;
    LoadEffects();
}

void Table::CreateOptionsDialog() {
    if (!optionsDialog_) optionsDialog_ = std::make_shared<ui::TForm2>(*this);
}

void Table::Opes1Click() {
    // Created at start; a table started without that step gets it on first use.
    CreateOptionsDialog();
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

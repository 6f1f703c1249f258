// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>

#include "settings/settings.h"
#include "table/table.h"

namespace quiranda {

void Table::bindLevelItems() {
    for (std::size_t level = 0; level < view.levelItems.size(); ++level)
        view.levelItems[level]->onClick = [this, level] { PraticarClick(static_cast<int>(level)); };
}

void Table::loadComputerLevel(int level) {
    computerLevel_ = level;
    for (std::size_t i = 0; i < view.levelItems.size(); ++i)
        view.levelItems[i]->setDown(static_cast<int>(i) == level);
}

void Table::PraticarClick(int level) {
    loadComputerLevel(level);
    if (IniFile* file = settingsFile()) storeComputerLevel(*file, level);
    // A table already in a game keeps it: the level is for the next practice or empty seat.
    const bool free = view.Servidor.enabled() && !awaitingRejoin();
    if (!free) return;
    for (TableWatcher* w : watchers_)
        if (w->practises()) return w->practise(level);
}

}  // namespace quiranda

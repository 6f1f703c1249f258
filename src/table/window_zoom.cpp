// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "settings/settings.h"
#include "table/table.h"

namespace quiranda {

// Ties the zoom items to setZoom, which limits the percentage, marks the matching item, stores a
// player's choice and tells the window only of a real change.
void Table::bindZoomItems() {
    // Not steps of the game: the window's size changes whatever the table is doing.
    view.ZoomIn.onClick = [this] { setZoom(ui::nextZoomStep(zoomPercent_, +1), true); };
    view.ZoomOut.onClick = [this] { setZoom(ui::nextZoomStep(zoomPercent_, -1), true); };
    view.ZoomNormal.onClick = [this] { setZoom(100, true); };
    // The index is captured by value, since the handler runs long after the loop has ended.
    for (std::size_t i = 0; i < ui::kZoomSteps.size(); ++i)
        view.zoomItems[i]->onClick = [this, i] { setZoom(ui::kZoomSteps[i], true); };
}

void Table::setZoom(int percent, bool chosen) {
    percent = std::clamp(percent, ui::kZoomMin, ui::kZoomMax);
    // A percentage between two steps leaves every item unmarked.
    for (std::size_t i = 0; i < ui::kZoomSteps.size(); ++i)
        view.zoomItems[i]->setDown(ui::kZoomSteps[i] == percent);
    // Stored ahead of the equality check, so picking the zoom already in use still records it as
    // chosen.
    if (chosen)
        if (IniFile* file = settingsFile()) storeWindowZoom(*file, percent);
    if (percent == zoomPercent_) return;
    zoomPercent_ = percent;
    // Empty while no window shows the table; the new zoom is kept all the same.
    if (zoomWindow_) zoomWindow_(percent);
}

}  // namespace quiranda

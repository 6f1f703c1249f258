// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window needs of the table it shows, and no more: the view to render, a way to run the
// table's handlers, the zoom and the closing of the window. The window reaches the table only
// through this.
#include <functional>
#include <string_view>

#include "view/table_view.h"

namespace quiranda {

inline constexpr std::string_view kApplicationTitle = "QUIRANDA 4.1";

class TableFace {
  public:
    // The view model the window renders and forwards clicks and keys to.
    virtual ui::TableView& tableView() = 0;
    // Runs a handler the way the message loop does: an error abandons it and reaches the box.
    virtual void guarded(const std::function<void()>& handler) = 0;
    // The application's error box.
    virtual void AppException(std::string_view text) = 0;
    // Says what just happened (the moving cards, the sounds) before the window paints.
    virtual void tellNews() = 0;

    // The zoom in per cent of the design size, and the one the player last chose (0 for none).
    virtual int zoomPercent() const = 0;
    virtual int chosenZoom() const = 0;
    // `chosen`: the player picked it, rather than the window for the screen.
    virtual void setZoom(int percent, bool chosen) = 0;

    // Whether the window may close now; the table may ask its player first.
    virtual bool requestClose() = 0;
    // The window that shows the table: the table closes it and has it follow the zoom through
    // these (empty ones when the window goes).
    virtual void showIn(std::function<void()> close, std::function<void(int percent)> zoom) = 0;

  protected:
    ~TableFace() = default;
};

}  // namespace quiranda

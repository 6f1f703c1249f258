// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's menu items as a menu bar: top-level items with sub-items become menus, a top-level
// item without any (Opções) is a command on the bar itself, an item with sub-items inside a menu
// is a menu of its own, "-" is a separator.
#include <QActionGroup>
#include <QMenuBar>
#include <map>
#include <utility>

#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class FormMenu {
  public:
    FormMenu(ui::Form& form, QMenuBar* bar, Guard guard);
    // Follows a menu item's change; false when the control is not a menu item of this menu.
    bool follow(ui::Control& item, ui::Prop p);
    QAction* action(const ui::Control& item) const;
    // Every item's text shown again in the language the window speaks now.
    void languageChanged();

  private:
    void bind(ui::Control& item, QAction* action);
    Guard guard_;
    std::map<const ui::Control*, QAction*> actions_;
    // The items of one choice in a menu share a group, which marks them as radio items.
    std::map<std::pair<QMenu*, int>, QActionGroup*> choices_;
};

}  // namespace quiranda::widgets

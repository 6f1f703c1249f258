// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table after its start-up (scripted dialogs, instant waits) shown in a real table window.
#include <QWidget>
#include <functional>
#include <string_view>

#include "support/test_table.h"
#include "ui/widgets/table_window.h"

namespace quiranda::testing {

class WindowFixture {
  public:
    WindowFixture();
    TestTable t;
    widgets::TableWindow window;
    ui::TableView& view() { return t.table.view; }
    QWidget* widget(std::string_view name) const { return window.renderer().widget(name); }
};

// Runs `act` on the next modal widget once it is shown.
void onNextModal(std::function<void(QWidget*)> act);

}  // namespace quiranda::testing

#pragma once
// A dialog's handlers run the way the table's own do: an error (a settings file that cannot be
// written) abandons the handler at that point and reaches the application's error box, and the
// dialog stays as the handler left it.
#include <functional>

#include "game/table.h"

namespace quiranda::ui {

template <class Dialog>
std::function<void()> guardedHandler(Table& table, Dialog& dialog, void (Dialog::*handler)()) {
    return [&table, &dialog, handler] { table.guarded([&] { (dialog.*handler)(); }); };
}

}  // namespace quiranda::ui

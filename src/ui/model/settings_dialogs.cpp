// Openers of the settings dialogs on the table window.
#include "game/table.h"

namespace quiranda {

void Table::Opes1Click() {}
void Table::ToolbarButton974Click() {}
void Table::PAPELDblClick() {}

}  // namespace quiranda

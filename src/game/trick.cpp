// Judging a trick once both cards are down.
#include "game/table.h"

namespace quiranda {

void Table::JudgeTrick() {}
void Table::ReceiveResultLabel(Route, std::string_view) {}

}  // namespace quiranda

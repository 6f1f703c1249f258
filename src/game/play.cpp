// Turns and card play: the server side keeps the turn and arms the hand of the player to move.
#include "game/table.h"

namespace quiranda {

void Table::AnnounceTurn() {}
void Table::Jogar(ui::CardView&) {}
void Table::Jogar2(ui::CardView&) {}
void Table::Jogar3(ui::CardView&) {}
void Table::BeginClientTurn() {}
void Table::CJogar(ui::CardView&) {}
void Table::ReceiveClientCard(std::string_view) {}
void Table::ReceiveServerCard(std::string_view) {}
void Table::ReceiveWhoPlays(std::string_view) {}

}  // namespace quiranda

// Every hand begins the same way: the table is cleared, a card back blinks over the pile, the
// server side shuffles and spreads the deck, one player cuts, and the server side deals.
#include "game/table.h"

namespace quiranda {

void Table::StartHand() {}
void Table::EmTimer() {}
void Table::Emb() {}
void Table::Seleciona(ui::CardView&) {}
void Table::cSeleciona(ui::CardView&) {}
void Table::DealAfterClientCut(std::string_view) {}
void Table::ReceiveHandStart() {}
void Table::ReceiveCutRequest(std::string_view) {}
void Table::ReceiveClientHand(std::string_view) {}
void Table::ReceiveServerHand(std::string_view) {}
void Table::ReceiveTurnedUp(std::string_view) {}

}  // namespace quiranda

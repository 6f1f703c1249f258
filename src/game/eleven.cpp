// The hand of eleven (a player at 11 decides whether to play) and the dark hand (11 to 11).
#include "game/table.h"

namespace quiranda {

void Table::Lock() {}
void Table::Unlock() {}
void Table::AskEleven() {}
void Table::ReceiveElevenAnswer(std::string_view) {}
void Table::ReceiveDark() {}
void Table::ServerElevenHand() {}
void Table::ClientElevenHandAfterServerCut() {}
void Table::ClientElevenHandAfterClientCut() {}
void Table::DarkHand() {}

}  // namespace quiranda

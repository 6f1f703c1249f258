// Calling truco and raising to six, nine and twelve; answering; running from a hand.
#include "game/table.h"

namespace quiranda {

void Table::TrucoButtonClick() {}
void Table::CorreButtonClick() {}
void Table::ReceiveTrucoAtClient() {}
void Table::ReceiveTrucoAtServer() {}
void Table::ReceiveTruco11() {}
void Table::ServerAnswerTruco() {}
void Table::ClientAnswerTruco() {}
void Table::ReceiveAnswerAtServer(std::string_view) {}
void Table::ReceiveAnswerAtClient(std::string_view) {}
void Table::ReceiveCorre() {}

}  // namespace quiranda

// The router: the fixed list of tests decides which handler a received message reaches.
#include <algorithm>

#include "rules/number.h"
#include "rules/trick.h"
#include "table/table.h"

namespace quiranda {

void Table::RouteFrame(const Message& message) {
    const std::string_view frame = message.text;
    const Route route = message.route;
    switch (route) {
        case Route::Name:
            return ReceiveName(frame);
        case Route::CutRequest:
            return ReceiveCutRequest(frame);
        case Route::Photo:
            return ReceivePhoto(frame);
        case Route::ServerHand:
            return ReceiveServerHand(frame);
        case Route::ClientHand:
            return ReceiveClientHand(frame);
        case Route::YourTurn:
            return BeginClientTurn();
        case Route::PauseTime:
            // The server side sleeps this long after every trick.
            options_.pauseTime =
                std::clamp(decimalField(frame.substr(2)), 0, rules::kLongestTrickPause);
            return;
        case Route::ClientCard:
            return ReceiveClientCard(frame);
        case Route::NewGameAsked:
            return ReceiveNewGameAsked();
        case Route::Continue:
            return ReceiveContinue(frame);
        case Route::ServerCard:
            return ReceiveServerCard(frame);
        case Route::ClearPlayed:
            return ReceiveClearPlayed();
        case Route::NewGame:
            return ReceiveNewGame();
        case Route::ClearAll:
            return ReceiveClearAll();
        case Route::HandStart:
            return ReceiveHandStart();
        case Route::ClientPoints:
        case Route::ServerPoints:
            return ReceivePoints(route, frame);
        case Route::ClientCut:
            return DealAfterClientCut(frame);
        case Route::Trick1Client:
        case Route::Trick2Client:
        case Route::Trick3Client:
        case Route::HandClient:
        case Route::Trick1Server:
        case Route::Trick2Server:
        case Route::Trick3Server:
        case Route::HandServer:
            return ReceiveResultLabel(route, frame);
        case Route::TurnedUp:
            return ReceiveTurnedUp(frame);
        case Route::Corre:
            return ReceiveCorre();
        case Route::TrickNumber:
            return ReceiveTrickNumber(frame);
        case Route::Status:
            return ReceiveStatus(frame);
        case Route::TrucoAtClient:
            return ReceiveTrucoAtClient();
        case Route::Truco11:
            return ReceiveTruco11();
        case Route::TrucoAtServer:
            return ReceiveTrucoAtServer();
        case Route::AnswerAtServer:
            return ReceiveAnswerAtServer(frame);
        case Route::AnswerAtClient:
            return ReceiveAnswerAtClient(frame);
        case Route::Tally:
            return ReceiveTally(frame);
        case Route::Lost:
            return ReceiveLost();
        case Route::Won:
            return ReceiveWon();
        case Route::Lock:
            return Lock();
        case Route::Unlock:
            return Unlock();
        case Route::ElevenAsked:
            return AskEleven();
        case Route::ElevenAnswer:
            return ReceiveElevenAnswer(frame);
        case Route::Dark:
            return ReceiveDark();
        case Route::WhoPlays:
            return ReceiveWhoPlays(frame);
        case Route::Unknown:
            return LogUnknown(frame);
    }
}

}  // namespace quiranda

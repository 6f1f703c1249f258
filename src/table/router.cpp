// SPDX-License-Identifier: GPL-3.0-or-later
// The router: the fixed list of tests decides which handler a received message reaches.
#include <algorithm>

#include "rules/number.h"
#include "rules/trick.h"
#include "table/table.h"

namespace quiranda {

// Hands one received message to the step of the table that acts on it. The route was settled
// before the call and travels in the message, so nothing is matched against the text here. The
// engine must have taken the message first: receivePoints, for one, shows the engine's score and
// not the number in the frame. Whether a frame fits this side and this moment is left to handlers
// such as receiveContinue and receiveLost.
void Table::RouteFrame(const Message& message) {
    const std::string_view frame = message.text;
    const Route route = message.route;
    switch (route) {
        case Route::Name:
            return receiveName(message);
        case Route::CutRequest:
            return receiveCutRequest(message);
        case Route::Photo:
            return receivePhoto(message);
        case Route::ServerHand:
            return receiveServerHand(message);
        case Route::ClientHand:
            return receiveClientHand(message);
        case Route::YourTurn:
            return BeginClientTurn();
        // The number comes from the peer, so it is held between 0 and kLongestTrickPause: a
        // negative one becomes 0, and a huge one cannot stall the table for longer than that
        // limit.
        case Route::PauseTime:
            // The server side sleeps this long after every trick.
            options_.pauseTime =
                std::clamp(decimalField(message.field()), 0, rules::kLongestTrickPause);
            return;
        case Route::ClientCard:
            return receiveClientCard(message);
        case Route::NewGameAsked:
            return receiveNewGameAsked();
        // Takes the raw text because a refused frame is logged as it came: it is obeyed only at
        // the server side, while a judged trick waits for the next one.
        case Route::Continue:
            return receiveContinue(frame);
        case Route::ServerCard:
            return receiveServerCard(message);
        case Route::ClearPlayed:
            return receiveClearPlayed();
        case Route::NewGame:
            return receiveNewGame();
        case Route::ClearAll:
            return receiveClearAll();
        case Route::HandStart:
            return receiveHandStart();
        // Both scores share a handler, which reads message.route again to choose the display.
        case Route::ClientPoints:
        case Route::ServerPoints:
            return receivePoints(message);
        case Route::ClientCut:
            return DealAfterClientCut(message);
        case Route::Trick1Client:
        case Route::Trick2Client:
        case Route::Trick3Client:
        case Route::HandClient:
        case Route::Trick1Server:
        case Route::Trick2Server:
        case Route::Trick3Server:
        case Route::HandServer:
            return receiveResultLabel(message);
        case Route::TurnedUp:
            return receiveTurnedUp(message);
        case Route::Corre:
            return receiveCorre();
        case Route::TrickNumber:
            return receiveTrickNumber(message);
        case Route::Status:
            return receiveStatus(message);
        case Route::TrucoAtClient:
            return receiveTrucoAtClient();
        case Route::Truco11:
            return receiveTruco11();
        case Route::TrucoAtServer:
            return receiveTrucoAtServer();
        case Route::AnswerAtServer:
            return receiveAnswerAtServer(message);
        case Route::AnswerAtClient:
            return receiveAnswerAtClient(message);
        // The field holds side, count and earlier points: "13:9" lights the server's 10, 11 and
        // 12. Lights beyond 12 are skipped.
        case Route::Tally:
            return receiveTally(message);
        // Lost and Won act only at the client side; a server logs them as unknown, since it ends
        // the match itself in EndGame.
        case Route::Lost:
            return receiveLost();
        case Route::Won:
            return receiveWon();
        case Route::Lock:
            return lock();
        case Route::Unlock:
            return unlock();
        case Route::ElevenAsked:
            return askEleven();
        case Route::ElevenAnswer:
            return receiveElevenAnswer(message);
        case Route::Dark:
            return receiveDark();
        case Route::WhoPlays:
            return receiveWhoPlays(frame);
        case Route::Unknown:
            return logUnknown(frame);
    }
}

}  // namespace quiranda

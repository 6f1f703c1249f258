// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/match_engine.h"

#include "rules/number.h"
#include "rules/rejoin.h"

#include <algorithm>
#include <charconv>

namespace quiranda::rules {

namespace {

// A plain decimal number, or nothing (no sign, no blanks, at most nine digits).
std::optional<int> plainNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::array<Card, 3> threeCards(std::string_view codes) {
    std::array<Card, 3> cards{kNoCard, kNoCard, kNoCard};
    for (std::size_t k = 0; k < 3 && codes.size() >= 3 * k + 3; ++k)
        cards[k] = cardOf(codes.substr(3 * k, 3));
    return cards;
}

constexpr std::uint8_t kClientCards = 1, kServerCards = 2, kVira = 4;

}  // namespace

std::optional<MatchEngine::Step> MatchEngine::stepOf(const Message& m) {
    switch (m.route) {
        case Route::ClientCard:
        case Route::ServerCard: {
            // A card: "1J:7 C" from the client, "2M:E" from the server (slot first, "E" face
            // down). A slot that is no digit is not a step: the card handler reports it as a
            // bad number.
            const std::string_view lead = m.lead();
            const char slot = lead.empty() ? ' ' : lead.front();
            if (slot < '0' || slot > '9') return std::nullopt;
            const bool hidden = m.field().starts_with(kHiddenCard);
            return Step{hidden ? ActionKind::PlayHidden : ActionKind::Play, slot - '0'};
        }
        case Route::TrucoAtServer:
        case Route::TrucoAtClient:
            return Step{ActionKind::Truco};
        case Route::AnswerAtServer:
        case Route::AnswerAtClient: {
            const std::string_view answer = m.field();
            return Step{answer == "SIM"     ? ActionKind::Accept
                        : answer == "TRUCO" ? ActionKind::Raise
                                            : ActionKind::Refuse};
        }
        default:
            break;
    }
    // The rest are the client player's steps; the server side takes its own without a frame.
    if (m.fromServer) return std::nullopt;
    switch (m.route) {
        case Route::ClientCut:
            return Step{ActionKind::Cut, plainNumber(m.field()).value_or(0)};
        case Route::Truco11:
            return Step{ActionKind::Truco11};
        case Route::Corre:
            return Step{ActionKind::Run};
        case Route::ElevenAnswer:
            return Step{m.field() == "0" ? ActionKind::GiveEleven : ActionKind::PlayEleven};
        default:
            return std::nullopt;
    }
}

bool MatchEngine::legal(Side who, Step step, std::optional<std::string_view> code) const {
    const bool playing = phase_ == MatchPhase::InHand && actor(hand_) == who;
    switch (step.kind) {
        case ActionKind::Cut:
            return phase_ == MatchPhase::Cutting && cutter_ == who && step.slot >= 1 &&
                   step.slot <= rules_->deckSize();
        case ActionKind::Play:
        case ActionKind::PlayHidden: {
            if (!playing || hand_.phase != Phase::Play || step.slot < 1 || step.slot > 3)
                return false;
            const auto m = static_cast<std::size_t>(seat(who));
            const Card card = hand_.hand[m][static_cast<std::size_t>(step.slot - 1)];
            if (card == kNoCard) return false;
            if (step.kind == ActionKind::Play) return !code || *code == codeOf(card);
            // Face down only from the second trick on, and never over a face-down card.
            const Card across = hand_.played[1 - m][static_cast<std::size_t>(hand_.trick - 1)];
            return hand_.trick > 1 && across != kFaceDown;
        }
        case ActionKind::Truco:
            return playing && hand_.phase == Phase::Play && hand_.level < 4 &&
                   (hand_.level == 0 || hand_.raiser == who);
        case ActionKind::Run:
            return playing && hand_.phase == Phase::Play;
        case ActionKind::Accept:
        case ActionKind::Refuse:
            return playing && hand_.phase == Phase::Answer;
        case ActionKind::Raise:
            // A call of twelve cannot be raised.
            return playing && hand_.phase == Phase::Answer && hand_.level < 3;
        case ActionKind::PlayEleven:
        case ActionKind::GiveEleven:
            return playing && hand_.phase == Phase::Eleven;
        case ActionKind::Truco11:
            return phase_ == MatchPhase::Settling && who == Side::Client &&
                   elevenCaller_ == Side::Server;
    }
    return false;
}

bool MatchEngine::may(Side who, ActionKind kind, int slot) const {
    return legal(who, Step{kind, slot});
}

bool MatchEngine::mayHide(Side who) const {
    for (int slot = 1; slot <= 3; ++slot)
        if (may(who, ActionKind::PlayHidden, slot)) return true;
    return false;
}

std::optional<Side> MatchEngine::toAct() const {
    if (phase_ != MatchPhase::InHand) return std::nullopt;
    return actor(hand_);
}

bool MatchEngine::allows(const Message& m) const {
    const Side sender = m.fromServer ? Side::Server : Side::Client;
    if (const auto step = stepOf(m))
        return legal(sender, *step,
                     step->kind == ActionKind::Play ? std::optional(m.field()) : std::nullopt);
    // No step of the game sends it: the next-trick step it asks for waits only after a judged
    // trick.
    if (m.route == Route::Continue) return !m.fromServer && phase_ == MatchPhase::TrickDone;
    return true;
}

bool MatchEngine::take(const Message& m) {
    if (!allows(m)) return false;
    if (const auto step = stepOf(m)) {
        applyStep(m.fromServer ? Side::Server : Side::Client, *step);
        return true;
    }
    if (m.fromServer) {
        takeServerNews(m);
    } else if (m.route == Route::NewGameAsked) {
        // The client side resets its own table and asks for a new match.
        points_ = {};
        phase_ = MatchPhase::Idle;
    } else if (m.route == Route::ClearAll) {
        phase_ = MatchPhase::Idle;
    }
    return true;
}

void MatchEngine::applyStep(Side who, Step step) {
    takeStep(who, step);
    for (const auto& [watch, watcher] : watchers_) watcher(who, step, hand_);
}

int MatchEngine::watchSteps(StepWatcher watcher) {
    watchers_.emplace_back(++lastWatch_, std::move(watcher));
    return lastWatch_;
}

void MatchEngine::stopWatching(int watch) {
    std::erase_if(watchers_, [watch](const auto& w) { return w.first == watch; });
}

void MatchEngine::takeStep(Side who, Step step) {
    if (step.kind == ActionKind::Cut) {
        phase_ = MatchPhase::Dealing;
        return;
    }
    if (!ofTheHand(step.kind)) return;
    // Nobody may call while a player stands at 11: the call itself loses the match.
    if (step.kind == ActionKind::Truco && trucoBarred(hand_)) {
        elevenCaller_ = who;
        phase_ = MatchPhase::Settling;
        return;
    }
    const int trick = hand_.trick;
    const bool card = step.kind == ActionKind::Play || step.kind == ActionKind::PlayHidden;
    apply(hand_, {step.kind, card ? step.slot : 0});
    switch (step.kind) {
        case ActionKind::Play:
        case ActionKind::PlayHidden:
            return afterCard(trick);
        case ActionKind::Refuse:
        case ActionKind::Run:
        case ActionKind::GiveEleven:
            phase_ = MatchPhase::Settling;
            return;
        case ActionKind::PlayEleven:
            // Who leads is announced next, as after any deal.
            phase_ = MatchPhase::Announcing;
            return;
        default:
            return;
    }
}

void MatchEngine::afterCard(int trickBefore) {
    if (hand_.phase == Phase::Over)
        phase_ = MatchPhase::Settling;
    else if (hand_.trick != trickBefore)
        phase_ = MatchPhase::TrickDone;
    else
        phase_ = MatchPhase::Announcing;  // the server side announces the other player's turn
}

void MatchEngine::takeServerNews(const Message& m) {
    const std::string_view field = m.field();
    switch (m.route) {
        case Route::HandStart:
            phase_ = MatchPhase::Shuffling;
            hand_ = noHand();
            dealParts_ = 0;
            elevenCaller_.reset();
            return;
        case Route::CutRequest:
            phase_ = MatchPhase::Cutting;
            cutter_ = field == "S" ? Side::Client : Side::Server;
            return;
        case Route::ServerHand:
        case Route::ClientHand:
        case Route::TurnedUp:
            return takeDealPart(m);
        case Route::WhoPlays:
            return announceTurn(field == "0" ? Side::Client : Side::Server);
        case Route::TrickNumber:
            if (phase_ != MatchPhase::TrickDone) return;
            phase_ = MatchPhase::Announcing;
            if (plainNumber(field) != hand_.trick) ++surprises_;
            return;
        case Route::Trick1Client:
        case Route::Trick2Client:
        case Route::Trick3Client: {
            // The client's label of a judged trick says who took it.
            if (field.empty()) return;
            const TrickResult told = field == "Ganhou"   ? ClientWon
                                     : field == "Perdeu" ? ServerWon
                                                         : Tie;
            const auto trick = static_cast<std::size_t>(static_cast<int>(m.route) -
                                                        static_cast<int>(Route::Trick1Client));
            if (hand_.result[trick] != told) ++surprises_;
            return;
        }
        case Route::Tally:
            if (field.starts_with('1') || field.starts_with('2'))
                settle(field[0] == '1' ? Side::Server : Side::Client);
            return;
        case Route::ClientPoints:
        case Route::ServerPoints: {
            // Two digits at most, sent as counted (11 + 3 as 14) and kept to 12. A field that is
            // no number leaves the score as it was (the table shows the error).
            const std::string_view digits = field.substr(0, 2);
            if (!isDecimal(digits)) return;
            points_[m.route == Route::ClientPoints ? 0 : 1] =
                std::clamp(decimalField(digits), 0, 12);
            return;
        }
        case Route::Won:
        case Route::Lost:
        case Route::ClearAll:
            phase_ = MatchPhase::Idle;
            return;
        case Route::NewGame:
            points_ = {};
            phase_ = MatchPhase::Idle;
            return;
        case Route::Unknown:
            if (m.text.starts_with(kRejoinResumed)) {
                if (const auto score = parseResumedScore(m.text.substr(kRejoinResumed.size()))) {
                    points_ = *score;
                    voidHand();
                }
            }
            return;
        default:
            return;
    }
}

void MatchEngine::takeDealPart(const Message& m) {
    if (phase_ != MatchPhase::Cutting && phase_ != MatchPhase::Dealing) {
        ++surprises_;
        return;
    }
    if (m.route == Route::ServerHand) {
        serverCards_ = threeCards(m.field());
        dealParts_ |= kServerCards;
    } else if (m.route == Route::ClientHand) {
        clientCards_ = threeCards(m.field());
        dealParts_ |= kClientCards;
    } else {
        vira_ = cardOf(m.field().substr(0, 3));
        dealParts_ |= kVira;
    }
    if (dealParts_ != (kClientCards | kServerCards | kVira)) {
        phase_ = MatchPhase::Dealing;  // the server side's own cut made no frame of its own
        return;
    }
    // Who leads is announced with the first turn; until then the engine waits for it.
    hand_ = dealHand(clientCards_, serverCards_, vira_, points_, Side::Server, *rules_);
    phase_ = hand_.phase == Phase::Eleven ? MatchPhase::InHand : MatchPhase::Announcing;
}

void MatchEngine::announceTurn(Side who) {
    // The server player at 11 chose to play: its table goes on to the first turn.
    if (phase_ == MatchPhase::InHand && hand_.phase == Phase::Eleven &&
        hand_.caller == Side::Server)
        applyStep(Side::Server, Step{ActionKind::PlayEleven});
    if (phase_ != MatchPhase::Announcing || hand_.phase != Phase::Play) {
        ++surprises_;
        return;
    }
    phase_ = MatchPhase::InHand;
    // The first turn of a hand names its leader. Later turns follow from the cards (the other
    // player after a card, the winner of a trick, or its leader after a tie), which the
    // announcement only confirms.
    const bool handStarts = hand_.played[0][0] == kNoCard && hand_.played[1][0] == kNoCard;
    if (handStarts) {
        hand_.toMove = hand_.handLeader = hand_.trickLeader = who;
    } else if (hand_.toMove != who) {
        ++surprises_;
        hand_.toMove = who;
    }
}

void MatchEngine::settle(Side taker) {
    // Steps of the server side that make no frame: it ran, or gave up its hand of eleven.
    if (phase_ == MatchPhase::InHand && actor(hand_) == Side::Server && taker == Side::Client) {
        if (hand_.phase == Phase::Play) applyStep(Side::Server, Step{ActionKind::Run});
        if (hand_.phase == Phase::Eleven) applyStep(Side::Server, Step{ActionKind::GiveEleven});
    }
    if (phase_ != MatchPhase::Settling) {
        ++surprises_;
    } else {
        const Side expected = elevenCaller_ ? opponentOf(*elevenCaller_) : hand_.taker;
        if (expected != taker) ++surprises_;
    }
    hand_.phase = Phase::Over;
    hand_.taker = taker;
    phase_ = MatchPhase::Idle;
}

HandState MatchEngine::noHand() const {
    HandState h;
    h.rules = rules_;
    h.phase = Phase::Over;
    return h;
}

void MatchEngine::voidHand() {
    phase_ = MatchPhase::Idle;
    hand_ = noHand();
    dealParts_ = 0;
    elevenCaller_.reset();
}

void MatchEngine::resumeHand(const HandState& hand, std::array<int, 2> points) {
    hand_ = hand;
    points_ = points;
    phase_ = hand.phase == Phase::Over ? MatchPhase::Settling : MatchPhase::InHand;
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/four_game.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

#include "table/services.h"

namespace quiranda {

using rules::Side;

FourHostTable::FourHostTable(FrameHost& links, std::string hostName,
                             std::string_view versionLiteral, Computer computer)
    : links_(links),
      version_(versionLiteral),
      computer_(std::move(computer)),
      seating_(std::move(hostName)) {
    links_.onJoined = [this](int link) { callers_[link] = Caller{}; };
    links_.onFrame = [this](int link, std::string_view f) { frameFrom(link, f); };
    links_.onClosed = [this](int link) { closed(link); };
    // The wait ends with the table: a timer left when it goes is not fired.
    timer_ = [this](int ms, std::function<void()> then) {
        QTimer::singleShot(ms, &context_, std::move(then));
    };
}

FourHostTable::~FourHostTable() {
    // The links may outlive the table: nothing they report reaches it once it is gone.
    links_.onJoined = nullptr;
    links_.onFrame = nullptr;
    links_.onClosed = nullptr;
}

void FourHostTable::frameFrom(int link, std::string_view frame) {
    Caller& c = callers_[link];
    switch (c.stage) {
        case Stage::Version:
            if (frame != version_) return links_.close(link);
            c.stage = Stage::Offer;
            return;
        case Stage::Offer:
            // A two-player copy goes on with its own frames: it is no guest of four.
            if (frame != rules::kFourOffer) return links_.close(link);
            links_.send(link, rules::kFourAnswer);
            c.stage = Stage::Name;
            return;
        case Stage::Name: {
            if (frame.starts_with(rules::kFourPresent))
                return takeSeatBack(link, frame.substr(rules::kFourPresent.size()));
            const auto f = rules::readFourFrame(frame);
            // Once the game has started, only a guest with its token may come in.
            if (!f || f->kind != rules::FourFrame::Kind::Me || started_) return links_.close(link);
            // An empty name would read as the computer's seat.
            const std::string name = f->name.substr(0, kFourNameBytes);
            c.player = seating_.join(name.empty() ? "?" : name);
            c.stage = Stage::Joined;
            if (onSeatingChanged) onSeatingChanged();
            return;
        }
        case Stage::Joined: {
            if (frame.starts_with(rules::kFourAnswersForTeam)) {
                answersForTeam_[c.player] = frame.substr(rules::kFourAnswersForTeam.size()) != "0";
                return advance();
            }
            const auto seat = seating_.seatOf(c.player);
            // A step asked out of turn, or anything else, is not taken.
            if (!started_ || !seat) return;
            if (!host_.receive(*seat, frame)) {
                ++refused_;
                return;
            }
            flush();
            advance();
            return;
        }
    }
}

void FourHostTable::closed(int link) {
    const auto it = callers_.find(link);
    if (it == callers_.end()) return;
    const int player = it->second.player;
    callers_.erase(it);
    if (player < 0) return;
    if (!started_) {
        seating_.leave(player);
        if (onSeatingChanged) onSeatingChanged();
        return;
    }
    dropped(player);
}

void FourHostTable::dropped(int player) {
    const auto seat = seating_.seatOf(player);
    if (!seat) return;
    const auto k = static_cast<std::size_t>(rules::seat(*seat));
    // The seat is held for the player; the match waits at its turn. After the wait the
    // computer plays it, so that the others play on.
    away_[k] = player;
    timer_(kFourRejoinWaitMs, [this, k, player] {
        if (away_[k] != player) return;
        seating_.seatComputer(rules::seatAt(static_cast<int>(k)), 1);
        advance();
    });
}

void FourHostTable::takeSeatBack(int link, std::string_view text) {
    const std::string address = links_.peerAddress(link);
    const int now = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    if (!wrongTokens_.allows(address, now)) return links_.close(link);
    const auto token = rules::parseToken(text);
    std::optional<std::size_t> seat;
    for (std::size_t k = 0; k < 4 && token; ++k)
        if (tokens_[k] && rules::sameToken(*tokens_[k], *token)) seat = k;
    if (!seat || !started_) {
        wrongTokens_.countWrong(address, now);
        return links_.close(link);
    }
    // Whoever holds the seat now (the computer, or an older link of the same player) gives it up.
    std::optional<int> player = away_[*seat];
    for (auto& [other, c] : callers_)
        if (other != link && c.stage == Stage::Joined &&
            seating_.seatOf(c.player) == rules::seatAt(static_cast<int>(*seat))) {
            player = c.player;
            c.player = -1;
        }
    if (!player) return links_.close(link);
    away_[*seat] = std::nullopt;
    seating_.seatPlayer(*player, rules::seatAt(static_cast<int>(*seat)));
    callers_[link] = Caller{Stage::Joined, *player};
    for (const std::string& f : told_[*seat]) links_.send(link, f);
    if (onSeatingChanged) onSeatingChanged();
    advance();
}

std::optional<int> FourHostTable::linkAt(Side seat) const {
    const auto& s = seating_.seats()[static_cast<std::size_t>(rules::seat(seat))];
    for (const auto& [link, c] : callers_)
        if (c.stage == Stage::Joined && s.player == c.player) return link;
    return std::nullopt;
}

bool FourHostTable::start(std::uint64_t seed) {
    if (started_ || !seating_.mayStart()) return false;
    started_ = true;
    deals_.seed(seed);
    SystemRandom random;
    for (int k = 0; k < 4; ++k) {
        const auto& held = seating_.seats()[static_cast<std::size_t>(k)];
        if (!held.player || *held.player == 0) continue;
        rules::RejoinToken token;
        random.secret(token);
        tokens_[static_cast<std::size_t>(k)] = token;
        if (const auto link = linkAt(rules::seatAt(k)))
            links_.send(*link, std::string(rules::kFourToken) + rules::tokenText(token));
    }
    return nextMatch();
}

bool FourHostTable::nextMatch() {
    if (!started_ || (matches_ > 0 && !host_.match().winner())) return false;
    // The mão of each match's first hand goes round the seats.
    host_ = rules::FourHost(rules::seatAt((1 + matches_++) % 4));
    for (auto& t : told_) t.clear();
    // Each seat learns where it sits and who sits where (no name for the computer).
    for (int k = 0; k < 4; ++k) host_.seatGuest(rules::seatAt(k));
    for (int k = 0; k < 4; ++k) {
        const std::string name = seating_.nameAt(rules::seatAt(k));
        host_.tellAll(rules::nameFrame(rules::seatAt(k), name));
    }
    flush();
    advance();
    return true;
}

bool FourHostTable::ask(rules::Action action) {
    const auto seat = seating_.seatOf(0);
    if (!started_ || !seat || !host_.take(*seat, action)) return false;
    flush();
    advance();
    return true;
}

bool FourHostTable::computerActs(Side who) const {
    const auto& seats = seating_.seats();
    if (!seats[static_cast<std::size_t>(rules::seat(who))].computerLevel) return false;
    if (host_.match().hand().phase != rules::Phase::Answer) return true;
    // A call to the team: a player at the partner's seat who answers for the team does.
    const auto& partner = seats[static_cast<std::size_t>((rules::seat(who) + 2) % 4)];
    if (!partner.player) return true;
    const auto on = answersForTeam_.find(*partner.player);
    const bool answers = on == answersForTeam_.end() || on->second;
    const bool away = std::find(away_.begin(), away_.end(), partner.player) != away_.end();
    return !answers || away;
}

void FourHostTable::flush() {
    for (int k = 0; k < 4; ++k) {
        const Side seat = rules::seatAt(k);
        const std::vector<std::string> frames = host_.frames(seat);
        auto& told = told_[static_cast<std::size_t>(k)];
        told.insert(told.end(), frames.begin(), frames.end());
        if (seating_.seats()[static_cast<std::size_t>(k)].player == 0) {
            for (const std::string& f : frames) own_.take(f);
        } else if (const auto link = linkAt(seat)) {
            for (const std::string& f : frames) links_.send(*link, f);
        }
    }
    if (onChanged) onChanged();
}

void FourHostTable::advance() {
    // Steps of the computer call back here through flush(); one loop takes them all in turn.
    if (advancing_) return;
    advancing_ = true;
    while (started_ && !host_.match().winner()) {
        const rules::SeatedMatch& m = host_.match();
        if (!m.inHand()) {
            host_.deal(rules::shuffleDeck(static_cast<std::uint32_t>(deals_())).deck,
                       static_cast<int>(deals_() % 40) + 1);
            flush();
            continue;
        }
        const Side who = rules::actor(m.hand());
        const auto& seat = seating_.seats()[static_cast<std::size_t>(rules::seat(who))];
        if (!computerActs(who)) break;  // a player's turn: wait for the step
        const rules::Action a = computer_(who, rules::seenBy(m.hand(), who), *seat.computerLevel);
        if (!host_.take(who, a)) break;
        flush();
    }
    advancing_ = false;
}

FourGuestTable::FourGuestTable(FrameLink& link, std::string name, std::string_view versionLiteral)
    : link_(&link), name_(std::move(name)), version_(versionLiteral) {
    attach(link);
}

FourGuestTable::~FourGuestTable() {
    link_->onConnected = nullptr;
    link_->onFrame = nullptr;
    link_->onClosed = nullptr;
}

void FourGuestTable::attach(FrameLink& link) {
    link_ = &link;
    link.onConnected = [this] {
        connected_ = true;
        link_->send(version_);
        link_->send(rules::kFourOffer);
        if (token_) link_->send(std::string(rules::kFourPresent) + rules::tokenText(*token_));
    };
    link.onFrame = [this](std::string_view f) {
        if (!joined_) {
            // Nothing of four is said before the host's answer.
            if (f != rules::kFourAnswer) return;
            joined_ = true;
            if (!token_) link_->send(rules::meFrame(name_));
        } else if (f.starts_with(rules::kFourToken)) {
            token_ = rules::parseToken(f.substr(rules::kFourToken.size()));
        } else {
            game_.take(f);
        }
        if (onChanged) onChanged();
    };
    link.onClosed = [this] {
        connected_ = joined_ = false;
        if (onChanged) onChanged();
    };
}

void FourGuestTable::rejoin(FrameLink& link, std::string_view host, int port) {
    link_->onConnected = nullptr;
    link_->onFrame = nullptr;
    link_->onClosed = nullptr;
    attach(link);
    link.connect(host, port);
}

void FourGuestTable::answerForTeam(bool on) {
    link_->send(std::string(rules::kFourAnswersForTeam) + (on ? "1" : "0"));
}

bool FourGuestTable::ask(rules::Action action) {
    if (!joined_ || !game_.may(action)) return false;
    link_->send(rules::askFrame(action));
    return true;
}

}  // namespace quiranda

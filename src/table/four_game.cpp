// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/four_game.h"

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
            if (frame != rules::kFourOffer || started_) return links_.close(link);
            links_.send(link, rules::kFourAnswer);
            c.stage = Stage::Name;
            return;
        case Stage::Name: {
            const auto f = rules::readFourFrame(frame);
            if (!f || f->kind != rules::FourFrame::Kind::Me) return links_.close(link);
            c.player = seating_.join(f->name);
            c.stage = Stage::Joined;
            if (onSeatingChanged) onSeatingChanged();
            return;
        }
        case Stage::Joined: {
            const auto seat = seating_.seatOf(c.player);
            // A step asked out of turn, or anything else, is not taken.
            if (!started_ || !seat || !host_.receive(*seat, frame)) return;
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
    // A guest gone in the match: the computer plays its seat, so that the others play on.
    if (const auto seat = seating_.seatOf(player)) seating_.seatComputer(*seat, 1);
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
    return nextMatch();
}

bool FourHostTable::nextMatch() {
    if (!started_ || (matches_ > 0 && !host_.match().winner())) return false;
    // The mão of each match's first hand goes round the seats.
    host_ = rules::FourHost(rules::seatAt((1 + matches_++) % 4));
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

void FourHostTable::flush() {
    for (int k = 0; k < 4; ++k) {
        const Side seat = rules::seatAt(k);
        const std::vector<std::string> frames = host_.frames(seat);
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
        if (!seat.computerLevel) break;  // a player's turn: wait for the step
        const rules::Action a = computer_(who, rules::seenBy(m.hand(), who), *seat.computerLevel);
        if (!host_.take(who, a)) break;
        flush();
    }
    advancing_ = false;
}

FourGuestTable::FourGuestTable(FrameLink& link, std::string name, std::string_view versionLiteral)
    : link_(link), name_(std::move(name)), version_(versionLiteral) {
    link_.onConnected = [this] {
        connected_ = true;
        link_.send(version_);
        link_.send(rules::kFourOffer);
    };
    link_.onFrame = [this](std::string_view f) {
        if (!joined_) {
            // Nothing of four is said before the host's answer.
            if (f != rules::kFourAnswer) return;
            joined_ = true;
            link_.send(rules::meFrame(name_));
        } else {
            game_.take(f);
        }
        if (onChanged) onChanged();
    };
    link_.onClosed = [this] {
        connected_ = false;
        if (onChanged) onChanged();
    };
}

bool FourGuestTable::ask(rules::Action action) {
    if (!joined_ || !game_.may(action)) return false;
    link_.send(rules::askFrame(action));
    return true;
}

}  // namespace quiranda

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/four_seating.h"

#include <algorithm>
#include <random>

namespace quiranda::rules {

namespace {
// Tracks who has joined a table of four and what each of its four seats holds, until the game may
// start. Players are known by id, the host being 0, and a seat stores only the id or a computer
// level. seatOf finds a player by scanning the seats, and seatPlayer and leave use it to free the
// old seat, so one id holds at most one seat.
constexpr std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}
}  // namespace

FourSeating::FourSeating(std::string hostName) {
    players_.push_back({0, std::move(hostName)});
}

int FourSeating::join(std::string name) {
    // Ids come from a counter, not the list's size, so a departed id is not given out again: after
    // 1 and 2 join and 1 leaves, the next is 3.
    players_.push_back({nextId_, std::move(name)});
    return nextId_++;
}

void FourSeating::leave(int player) {
    // Without this the seat would keep the id of a player no longer listed, and mayStart would
    // count it as held.
    if (const auto s = seatOf(player)) emptySeat(*s);
    std::erase_if(players_, [player](const Player& p) { return p.id == player; });
}

std::optional<Side> FourSeating::seatOf(int player) const {
    for (int k = 0; k < 4; ++k)
        if (seats_[at(k)].player == player) return seatAt(k);
    return std::nullopt;
}

bool FourSeating::seatPlayer(int player, Side seat) {
    const bool known = std::any_of(players_.begin(), players_.end(),
                                   [player](const Player& p) { return p.id == player; });
    if (!known || rules::seat(seat) >= 4) return false;
    // The old seat is emptied before the new one is written; in the other order, seating a player
    // where it already sits would erase it.
    if (const auto old = seatOf(player)) emptySeat(*old);
    seats_[at(rules::seat(seat))] = Seat{player, std::nullopt};
    return true;
}

bool FourSeating::seatComputer(Side seat, int level) {
    if (rules::seat(seat) >= 4 || level < 0 || level > 2) return false;
    seats_[at(rules::seat(seat))] = Seat{std::nullopt, level};
    return true;
}

void FourSeating::emptySeat(Side seat) {
    if (rules::seat(seat) < 4) seats_[at(rules::seat(seat))] = Seat{};
}

void FourSeating::drawSeats(std::uint64_t draw) {
    std::vector<int> open, who;
    for (int k = 0; k < 4; ++k)
        if (!seats_[at(k)].computerLevel) open.push_back(k);
    for (const Player& p : players_) who.push_back(p.id);
    std::mt19937_64 rng(draw);
    // A portable shuffle: the same draw seats the same way with every standard library.
    for (std::size_t i = who.size(); i > 1; --i) std::swap(who[i - 1], who[rng() % i]);
    for (int k : open) seats_[at(k)] = Seat{};
    // With more players than open seats the rest are left standing: one computer and four players
    // fill three seats, and mayStart stays false.
    for (std::size_t i = 0; i < who.size() && i < open.size(); ++i)
        seats_[at(open[i])] = Seat{who[i], std::nullopt};
}

std::string FourSeating::nameAt(Side seat) const {
    const auto& s = seats_[at(rules::seat(seat) % 4)];
    for (const Player& p : players_)
        if (s.player == p.id) return p.name;
    return {};
}

std::vector<int> FourSeating::standing() const {
    std::vector<int> out;
    for (const Player& p : players_)
        if (!seatOf(p.id)) out.push_back(p.id);
    return out;
}

bool FourSeating::mayStart() const {
    return std::none_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.empty(); }) &&
           standing().empty();
}

}  // namespace quiranda::rules

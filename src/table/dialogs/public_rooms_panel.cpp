// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/public_rooms_panel.h"

#include <memory>

#include "net/room_listing.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda::ui {

namespace {

// "host:port" or "[v6]:port" into its two parts; false without a port.
bool split(const Bytes& address, std::string& host, std::string& port) {
    // The last colon is the one before the port, as a v6 host has colons of its own: "[::1]:7000"
    // gives "::1" and "7000".
    const auto colon = address.rfind(':');
    // A colon at either end would leave the host or the port empty.
    if (colon == Bytes::npos || colon == 0 || colon + 1 == address.size()) return false;
    host = address.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    port = address.substr(colon + 1);
    return true;
}

}  // namespace

PublicRoomsPanel::PublicRoomsPanel(Form& form, int top)
    : Mesas(form, Kind::Label, "Mesas", nullptr, 8, top, 274, 14),
      Lista(form, "Lista", 1000),
      form_(form),
      top_(top) {
    Mesas.setVisible(false);
    // The buttons are made once and reused by every answer; `owned_` keeps them alive and `rows`
    // only points at them.
    for (int i = 0; i < kRows; ++i) {
        owned_.push_back(std::make_unique<Control>(form, Kind::Button,
                                                   "Mesa" + std::to_string(i + 1), nullptr, 8,
                                                   top + 18 + i * kRowHeight, 274, kRowHeight - 2));
        rows[static_cast<std::size_t>(i)] = owned_.back().get();
        owned_.back()->setVisible(false);
        // The code is looked up at the click, not bound here, so a row joins the room it shows
        // now. Before the first answer `codes_` is empty and a click does nothing.
        owned_.back()->onClick = [this, i] {
            if (static_cast<std::size_t>(i) < codes_.size() && join_)
                join_(codes_[static_cast<std::size_t>(i)]);
        };
    }
    Lista.onTimer = [this] { ask(); };
}

// The listing belongs to the table's services, and its callbacks capture this panel: they are
// cleared before the stop so that no answer reaches a destroyed panel.
PublicRoomsPanel::~PublicRoomsPanel() {
    if (listing_) {
        listing_->onListed = nullptr;
        listing_->onUnavailable = nullptr;
        listing_->stop();
    }
}

std::string PublicRoomsPanel::rowCaption(const relay::PublicRoom& room) {
    return room.seats == 4 ? ui::fill(Shown::tr("%1 - %2 - 4 jogadores"), {room.name, room.rules})
                           : ui::fill(Shown::tr("%1 - %2"), {room.name, room.rules});
}

void PublicRoomsPanel::start(Table& table, std::function<void(const std::string&)> join) {
    table_ = &table;
    listing_ = table.services().listing;
    join_ = std::move(join);
    if (!listing_) return;
    // Both callbacks are in place before the first `ask()`, which runs at once rather than a
    // second later at the timer's first tick.
    listing_->onListed = [this](std::size_t total, const std::vector<relay::PublicRoom>& rooms) {
        show(total, rooms);
    };
    // A failed request looks like an empty list: the rows go and the heading says no room waits.
    listing_->onUnavailable = [this] { show(0, {}); };
    ask();
    Lista.setEnabled(true);
}

void PublicRoomsPanel::ask() {
    std::string host, port;
    // The address is read afresh at each tick; one without a port asks nothing and leaves the
    // panel as it was.
    if (!listing_ || !split(table_->relayAddress, host, port)) return;
    listing_->ask(host, port, kRows);
}

// `total` can exceed the rooms sent: with 12 waiting and five listed, the heading says 12 above
// five rows.
void PublicRoomsPanel::show(std::size_t total, const std::vector<relay::PublicRoom>& rooms) {
    codes_.clear();
    Mesas.setVisible(true);
    if (total == 0)
        Mesas.setCaption(Shown::tr("Nenhuma sala pública esperando"_w));
    else if (total == 1)
        Mesas.setCaption(Shown::tr("1 mesa esperando jogadores:"));
    else
        Mesas.setCaption(fill(Shown::tr("%1 mesas esperando jogadores:"), {std::to_string(total)}));
    // Runs over the rows, so leftover ones are hidden and rooms past kRows ignored. Codes are
    // pushed in row order, which keeps `codes_[i]` the room of `rows[i]`.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool shown = i < rooms.size();
        rows[i]->setVisible(shown);
        if (!shown) continue;
        rows[i]->setCaption(rowCaption(rooms[i]));
        codes_.push_back(rooms[i].code);
    }
}

}  // namespace quiranda::ui

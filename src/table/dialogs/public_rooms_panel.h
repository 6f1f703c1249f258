// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The public rooms of the meeting server in the "Entrar numa sala" dialog: how many wait, and
// the oldest of them, each a button that joins it with one click. The list is asked for again
// every second while the dialog is open; a room that filled or closed is gone at the next
// answer. Without a listing service, or with a server that lists nothing, the rows stay hidden
// and the dialog is the code's alone.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "relay/protocol/room_protocol.h"
#include "view/controls.h"

namespace quiranda {
class Table;
class RoomListing;
}  // namespace quiranda

namespace quiranda::ui {

class PublicRoomsPanel {
  public:
    static constexpr int kRows = 5;
    static constexpr int kRowHeight = 24;

    // Laid out from `top` down, in `form`.
    PublicRoomsPanel(Form& form, int top);
    ~PublicRoomsPanel();

    Control Mesas;
    std::array<Control*, kRows> rows{};
    TimerCtl Lista;

    // Starts listing the server of `table`, and joins the room of a row clicked through
    // `join` (with its code).
    void start(Table& table, std::function<void(const std::string& code)> join);
    int bottom() const { return top_ + 18 + kRows * kRowHeight; }

    // What a row says of a room.
    static std::string rowCaption(const relay::PublicRoom& room);

  private:
    void ask();
    void show(std::size_t total, const std::vector<relay::PublicRoom>& rooms);

    Form& form_;
    int top_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<std::string> codes_;
    Table* table_ = nullptr;
    RoomListing* listing_ = nullptr;
    std::function<void(const std::string&)> join_;
};

}  // namespace quiranda::ui

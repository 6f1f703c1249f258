// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complete table fed by bytes instead of a socket: the peer is whatever the fuzzer invents, or
// a second real table that keeps to the rules with the fuzzer's bytes slipped in between its
// frames. Reads arrive in the sizes the input chooses (also far past the 8,192 bytes a frame may
// hold), and dialogs and pauses either end at once or run a nested loop that takes the input's
// next reads before they end, as the window's modal loops do.
#include <cstdint>
#include <functional>
#include <string>

#include "table/table.h"

namespace quiranda::fuzzing {

class BytesSocket : public SocketService {
  public:
    std::string nextRead;
    // What the table wrote, kept for the other table when there is one.
    std::string written;
    bool keepWritten = false;
    std::size_t sentBytes = 0;
    bool connectedOpen = false;
    bool listeningOpen = false;

    void setEvents(SocketEvents*) override {}
    SocketHandle listen() override {
        listeningOpen = true;
        return 1;
    }
    void connect() override {}
    SocketHandle accept() override {
        connectedOpen = true;
        return 2;
    }
    void sendText(std::string_view text) override {
        sentBytes += text.size();
        if (keepWritten) written.append(text);
    }
    Bytes receiveText() override {
        Bytes r = nextRead.substr(0, static_cast<std::size_t>(MaximumReceiveLength));
        nextRead.erase(0, r.size());
        return r;
    }
    void disconnect() override { connectedOpen = false; }
    void cancelListen() override { listeningOpen = false; }
    bool hasConnectedSocket() const override { return connectedOpen; }
    bool hasListeningSocket() const override { return listeningOpen; }
    SocketHandle listeningHandle() const override { return listeningOpen ? 1 : 0; }
    SocketHandle connectedHandle() const override { return connectedOpen ? 2 : 0; }
    void setCurrentSocket(SocketHandle) override {}
    Bytes peerAddress(SocketHandle) const override { return "127.0.0.1"; }
    Bytes peerPort(SocketHandle) const override { return "5000"; }
    Bytes localAddress() const override { return "127.0.0.1"; }
    Bytes localPort(SocketHandle) const override { return "5000"; }
};

// What keeps a modal loop or a pause turning while it is open.
enum class Loop {
    Modal,   // a dialog or a box: the table behind it takes no clicks
    Pause,   // a pause of the game: the window answers, clicks reach the table
    Events,  // one pass of pending events inside a handler
};

// Runs the input's next steps inside a loop; `open` says whether the dialog is still up.
using NestedLoop = std::function<void(Loop, const std::function<bool()>& open)>;

class Answers : public DialogService {
  public:
    std::uint8_t choice = 0;  // steers which button a dialog gets
    bool turnChoice = false;  // a new choice for every dialog (the lawful peer's answers)
    int boxes = 0;
    // The questions about the hand (truco, the hand of eleven) and the error boxes open now.
    int questionsOpen = 0;
    int errorBoxesOpen = 0;
    NestedLoop whileOpen;
    void messageBox(std::string_view, std::string_view, BoxIcon icon) override;
    bool confirm(std::string_view) override;
    void showModal(ui::Form& dialog) override;
};

class InstantWaits : public WaitService {
  public:
    ui::Form* form = nullptr;
    int pumps = 0;
    int pausesOpen = 0;
    NestedLoop whileWaiting;
    void sleep(int) override;
    void processEvents() override;
    void waitForEvents() override;
    void paintNow() override {}

  private:
    void tickTimers();
};

class FixedSeed : public RandomSource {
  public:
    std::uint32_t next = 1;
    std::uint32_t seed() override { return next++; }
};

// Runs one input. The first byte chooses the side and the starting state, the second the mode
// (nested loops, a second table); then a sequence of steps: reads (a length byte and that many
// bytes, or a long read with a 16-bit length, or a pattern repeated), clicks of the player, the
// end of the innermost nested loop, and in the two-table mode the lawful peer's moves and the
// delivery of its frames. See fuzz_table.cpp for the bytes of each step.
void runInput(const std::uint8_t* data, std::size_t size);

}  // namespace quiranda::fuzzing

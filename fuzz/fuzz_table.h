#pragma once
// A complete table fed by bytes instead of a socket: the peer is whatever the fuzzer invents.
// Reads arrive in the sizes the input chooses, dialogs are answered at once, waits take no time
// and the shuffle blink's timer ticks whenever the table waits for events.
#include <cstdint>
#include <deque>
#include <string>

#include "game/table.h"

namespace quiranda::fuzzing {

class BytesSocket : public SocketService {
  public:
    std::string nextRead;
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
    void sendText(std::string_view text) override { sentBytes += text.size(); }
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

class Answers : public DialogService {
  public:
    std::uint8_t choice = 0;  // steers which button a dialog gets
    int boxes = 0;
    void messageBox(std::string_view, std::string_view, BoxIcon) override { ++boxes; }
    bool confirm(std::string_view) override { return (choice & 1) != 0; }
    void showModal(ui::Form& dialog) override;
};

class InstantWaits : public WaitService {
  public:
    ui::Form* form = nullptr;
    int pumps = 0;
    void sleep(int) override {}
    void processEvents() override { tickTimers(); }
    void waitForEvents() override { tickTimers(); }
    void paintNow() override {}

  private:
    void tickTimers();
};

class FixedSeed : public RandomSource {
  public:
    std::uint32_t next = 1;
    std::uint32_t seed() override { return next++; }
};

// Runs one input: the first byte chooses the side and the starting state, then the input is a
// sequence of reads, each a length byte followed by that many bytes, with occasional clicks.
void runInput(const std::uint8_t* data, std::size_t size);

}  // namespace quiranda::fuzzing

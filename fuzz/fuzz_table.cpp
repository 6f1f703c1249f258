#include "fuzz_table.h"

#include <algorithm>

namespace quiranda::fuzzing {

void Answers::showModal(ui::Form& dialog) {
    dialog.setOpen(true);
    if (dialog.onShow) dialog.onShow();
    // Press one of the dialog's enabled buttons, or close it by its close box.
    std::vector<ui::Control*> buttons;
    for (ui::Control* c : dialog.controls())
        if ((c->kind() == ui::Kind::Button || c->kind() == ui::Kind::ToolButton) && c->enabled())
            buttons.push_back(c);
    if (!buttons.empty() && choice % (buttons.size() + 1) != 0)
        buttons[choice % (buttons.size() + 1) - 1]->click();
    dialog.close();
}

void InstantWaits::tickTimers() {
    // A nested loop that waits for the shuffle blink would spin forever without its timer.
    if (++pumps > 10000 || !form) return;
    for (ui::Control* c : form->controls())
        if (c->kind() == ui::Kind::Timer && c->enabled() && c->name() == "Em")
            static_cast<ui::TimerCtl*>(c)->tick();
}

namespace {

struct Harness {
    BytesSocket sockets;
    InstantWaits waits;
    Answers dialogs;
    FixedSeed random;
    Table table{{sockets, waits, dialogs, random}};

    explicit Harness(bool server) {
        waits.form = &table.view;
        table.localAddressText = [] { return Bytes("127.0.0.1"); };
        table.FormCreate();
        table.FormShow();
        table.myName = server ? "SERVIDOR" : "CLIENTE";
        table.isServer = server;
        if (server) {
            sockets.listen();
            table.listening = true;
            table.Sockets1SessionAvailable(1);
        } else {
            sockets.connectedOpen = true;
            table.Sockets1SessionConnected(2);
        }
    }

    void read(std::string_view bytes) {
        sockets.nextRead.assign(bytes);
        while (!sockets.nextRead.empty() && table.connected)
            table.Sockets1DataAvailable(sockets.connectedHandle());
    }

    // The player's own moves: what a person could click on this table right now.
    void click(std::uint8_t what) {
        auto& v = table.view;
        ui::Control* targets[] = {&v.TrucoButton, &v.CorreButton, &v.EscondeB, &v.Novob,
                                  &v.Novo1,       &v.mb1,         &v.Label2,   &v.Label3};
        if (what < 8) return targets[what]->click();
        if (what < 11) {
            ui::CardView* hand[] = {&v.Sua1, &v.Sua2, &v.Sua3};
            return hand[what - 8]->clickCard();
        }
        v.deck[1 + what % 40].clickCard();
    }
};

}  // namespace

void runInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Harness h((data[0] & 1) != 0);
    h.dialogs.choice = static_cast<std::uint8_t>(data[0] >> 1);
    // States a long way into a match are reached by the input itself; the second bit starts the
    // client side between hands of a running match.
    if ((data[0] & 2) && h.table.isServer) h.read("*QUIRANDAPESCALU4.2**N:FUZZ**FO:3*");
    std::size_t i = 1;
    while (i < size && h.table.connected) {
        const std::uint8_t op = data[i++];
        if (op >= 0xF0) {  // a click of the player
            if (i < size) h.click(data[i++]);
            continue;
        }
        const std::size_t n = std::min<std::size_t>(op, size - i);
        h.read(std::string_view(reinterpret_cast<const char*>(data + i), n));
        i += n;
    }
}

}  // namespace quiranda::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quiranda::fuzzing::runInput(data, size);
    return 0;
}

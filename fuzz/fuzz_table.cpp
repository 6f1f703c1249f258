#include "fuzz_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "net/frames.h"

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
        // QUIRANDA_FUZZ_TRACE=1 prints every frame with the engine's phase (to read a crash).
        if (std::getenv("QUIRANDA_FUZZ_TRACE"))
            table.frameTap = [this](std::string_view f, bool out) {
                std::fprintf(stderr, "%s %.*s   [engine %d]\n", out ? ">" : "<", int(f.size()),
                             f.data(), int(table.engine().phase()));
            };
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

namespace {

// The shuffle blink runs on a timer; the harness has no event loop, so it ticks it itself.
void finishBlink(Harness& h) {
    for (int i = 0; i < 8 && h.table.view.Em.enabled(); ++i) h.table.view.Em.tick();
}

std::string frames(std::initializer_list<std::string_view> messages) {
    std::string out;
    for (auto m : messages) out += frame(m);
    return out;
}

// The server side a long way into a match: a new game, the client's cut, and then as far as
// the state asks for.
void serverInHand(Harness& h, int state) {
    h.read(frames({kVersionLiteral, "N:FUZZ", "FO:3"}));
    if (state == 1) return;
    h.table.newClick(NewGameSender::Novo1);
    finishBlink(h);
    if (state == 5) h.table.serverPoints = 11;  // the server player's hand of eleven
    h.read(frames({"CA:5"}));
    Table& t = h.table;
    if (state == 3 && t.view.Sua1.handler() != ui::CardHandler::None) {
        t.view.Sua1.clickCard();  // trick 1: the server plays, the client answers
        h.read(frames({"1J:" + t.clientHand[1]}));
    } else if (state == 4) {
        t.view.TrucoButton.click();  // a call waiting for the client's answer
    } else if (state == 6) {
        t.serverPoints = 11;
        t.ServerTakesHand();  // the match is over
    }
}

// The client side: the server's frames of a match, up to the state asked for.
void clientInHand(Harness& h, int state) {
    h.read(frames({"N:FUZZ", "FO:1"}));
    if (state == 1) return h.read(frames({"NEW"}));
    if (state == 6) return h.read(frames({"NEW", "LIMPA", "ME:Voce Ganhou!!!", "Vencedor"}));
    h.read(frames({"NEW", "EMB", "CORTAR:N"}));
    finishBlink(h);
    if (state == 5) h.read(frames({"PA:11"}));
    h.read(frames({"C:3 P7 C12E", "CC:A M4 E11C", "MA:5 P"}));
    if (state == 5) return h.read(frames({"trava", "ME:Mão de Onze!!!"_w, "onze"}));
    h.read(frames({"VcJoga:0", "ME:SUA VEZ...", "JOGUE"}));
    if (state == 3) {
        h.table.view.Sua2.clickCard();
        h.read(frames({"1M:A M", "1C:Ganhou", "1S:Perdeu", "LIMPA", "NJ:2", "VcJoga:0", "JOGUE"}));
    } else if (state == 4) {
        h.read(frames({"<FUZZ>TRUCO!!!", "TRUCO"}));
    }
}

// A step of the client player that the server's engine allows now, as the client would send it.
std::string clientStep(const Table& t) {
    using rules::Move;
    const rules::MatchEngine& e = t.engine();
    const rules::Side client = rules::Side::Client;
    if (e.may(client, Move::Cut, 1)) return "CA:1";
    if (e.may(client, Move::PlayEleven)) return "OR:1";
    if (e.may(client, Move::Accept)) return "TR:SIM";
    if (e.may(client, Move::Truco11)) return "TRUCO11";
    for (int slot = 1; slot <= 3; ++slot)
        if (e.may(client, Move::Play, slot))
            return std::to_string(slot) + "J:" +
                   std::string(rules::codeOf(e.hand().hand[0][static_cast<std::size_t>(slot - 1)]));
    return {};
}

// A control of the server player's that the table offers now: a deck card of the cut, an own
// card, or (when nothing else is left) a run.
ui::Control* serverControl(Table& t) {
    auto& v = t.view;
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (v.deck[i].visible() && v.deck[i].enabled() &&
            v.deck[i].handler() == ui::CardHandler::Seleciona)
            return &v.deck[i];
    for (ui::CardView* c : {&v.Sua1, &v.Sua2, &v.Sua3})
        if (c->visible() && c->enabled() && c->handler() != ui::CardHandler::None) return c;
    if (v.CorreButton.enabled()) return &v.CorreButton;
    return nullptr;
}

// Whatever the peer sent, the server's table can still play the hand on the table to its end
// against a client that keeps to the rules: at every step either side has a move to make.
void finishHand(Harness& h) {
    Table& t = h.table;
    const auto score = [&] {
        return t.engine().points(rules::Side::Client) + t.engine().points(rules::Side::Server);
    };
    // The peer's stream may have stopped in the middle of a frame: the client that now keeps to
    // the rules closes it first (the server logs whatever it was).
    if (t.frameUnfinished()) h.read("*");
    const int before = score();
    bool settled = false;
    int step = 0;
    for (; step < 200 && t.connected && !settled; ++step) {
        const rules::MatchPhase phase = t.engine().phase();
        settled = phase == rules::MatchPhase::Idle || score() != before;
        if (settled) break;
        if (phase == rules::MatchPhase::Shuffling) {
            finishBlink(h);
            if (t.engine().phase() == rules::MatchPhase::Shuffling) break;
            continue;
        }
        if (ui::Control* c = serverControl(t)) {
            c->kind() == ui::Kind::Card ? static_cast<ui::CardView*>(c)->clickCard() : c->click();
            continue;
        }
        const std::string move = clientStep(t);
        if (move.empty()) break;
        h.read(frame(move));
    }
    if (!t.connected || settled) return;
    const rules::HandState& hs = t.engine().hand();
    std::fprintf(stderr,
                 "the hand cannot go on: phase %d, hand phase %d, to act %d, level %d, "
                 "trick %d\n",
                 static_cast<int>(t.engine().phase()), static_cast<int>(hs.phase),
                 t.engine().toAct() ? static_cast<int>(*t.engine().toAct()) : -1, hs.level,
                 hs.trick);
    std::abort();
}

}  // namespace

// The first byte: bit 0 the side (1 server), bits 1..3 where the match stands (0 just
// connected, 1 between hands, 2 a hand dealt, 3 the second trick, 4 a truco call waiting,
// 5 a hand of eleven, 6 the match over), the rest steers the dialogs. Then a sequence of reads,
// each a length byte and that many bytes, with clicks of the player (0xF0 and up, then what).
void runInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Harness h((data[0] & 1) != 0);
    const int state = (data[0] >> 1) & 7;
    h.dialogs.choice = static_cast<std::uint8_t>(data[0] >> 4);
    if (state > 0) (h.table.isServer ? serverInHand : clientInHand)(h, state);
    std::size_t i = 1;
    while (i < size && h.table.connected) {
        const std::uint8_t op = data[i++];
        if (op >= 0xF0) {
            if (i < size) h.click(data[i++]);
            continue;
        }
        const std::size_t n = std::min<std::size_t>(op, size - i);
        h.read(std::string_view(reinterpret_cast<const char*>(data + i), n));
        i += n;
        if (h.table.view.Em.enabled()) finishBlink(h);
    }
    if (h.table.isServer) finishHand(h);
}

}  // namespace quiranda::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quiranda::fuzzing::runInput(data, size);
    return 0;
}

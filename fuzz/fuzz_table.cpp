// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_table.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "rules/frames.h"
#include "table/test_access.h"

namespace quiranda::fuzzing {

namespace {

[[noreturn]] void fail(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

bool isQuestion(const ui::Form& dialog) {
    return dialog.name() == "TForm7" || dialog.name() == "TForm12";
}

}  // namespace

void Answers::messageBox(std::string_view, std::string_view, BoxIcon icon) {
    ++boxes;
    const bool error = icon == BoxIcon::Error;
    if (error && ++errorBoxesOpen > 1) fail("an error box opened over another");
    bool open = true;
    if (whileOpen) whileOpen(Loop::Modal, [&] { return open; });
    open = false;
    if (error) --errorBoxesOpen;
}

bool Answers::confirm(std::string_view) {
    if (whileOpen) whileOpen(Loop::Modal, [] { return true; });
    const bool yes = (choice & 1) != 0;
    if (turnChoice) ++choice;
    return yes;
}

void Answers::showModal(ui::Form& dialog) {
    const bool question = isQuestion(dialog);
    // The table asks one question about the hand at a time, however the peer's frames come.
    if (question && ++questionsOpen > 1)
        fail("a second question about the hand (%s) opened over the first", dialog.name().c_str());
    struct Count {
        int& open;
        bool counted;
        ~Count() {
            if (counted) --open;
        }
    } count{questionsOpen, question};
    dialog.setOpen(true);
    if (dialog.onShow) dialog.onShow();
    if (whileOpen && dialog.isOpen()) whileOpen(Loop::Modal, [&] { return dialog.isOpen(); });
    // The table may have closed the question itself (its hand went while it was open).
    if (!dialog.isOpen()) return;
    // Press one of the dialog's enabled buttons, or close it by its close box.
    std::vector<ui::Control*> buttons;
    for (ui::Control* c : dialog.controls())
        if ((c->kind() == ui::Kind::Button || c->kind() == ui::Kind::ToolButton) && c->enabled())
            buttons.push_back(c);
    if (!buttons.empty() && choice % (buttons.size() + 1) != 0)
        buttons[choice % (buttons.size() + 1) - 1]->click();
    if (turnChoice) ++choice;
    dialog.close();
}

void InstantWaits::sleep(int) {
    // A pause asked for during a pause adds nothing: the table never nests them.
    if (++pausesOpen > 1) fail("a pause began inside a pause");
    if (whileWaiting) whileWaiting(Loop::Pause, [] { return true; });
    --pausesOpen;
}

void InstantWaits::processEvents() {
    if (whileWaiting) whileWaiting(Loop::Events, [] { return true; });
    tickTimers();
}

void InstantWaits::waitForEvents() {
    if (whileWaiting) whileWaiting(Loop::Events, [] { return true; });
    tickTimers();
}

void InstantWaits::tickTimers() {
    // The harness has no event loop: a nested loop that waits for the shuffle blink gets its
    // timer's ticks from here. The blink ends after a few of them; a loop that waits on and on
    // while it holds would never give the window back.
    if (!form) return;
    for (ui::Control* c : form->controls()) {
        if (c->kind() != ui::Kind::Timer || c->name() != "Em") continue;
        if (!c->enabled()) {
            pumps = 0;
            continue;
        }
        if (++pumps > 1000) fail("a nested loop waits for the shuffle blink, which never ends");
        static_cast<ui::TimerCtl*>(c)->tick();
        if (!c->enabled()) pumps = 0;
    }
}

namespace {

// The input, read from the front by the top level and by every nested loop alike.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    std::uint8_t byte() { return more() ? data_[pos_++] : 0; }
    std::size_t u16() {
        const std::size_t hi = byte();
        return hi << 8 | byte();
    }
    std::string_view take(std::size_t n) {
        n = std::min(n, size_ - pos_);
        std::string_view r(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return r;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One table with the services the harness gives it.
struct Seat {
    BytesSocket sockets;
    InstantWaits waits;
    Answers dialogs;
    FixedSeed random;
    Table table{Services::directOnly(sockets, waits, dialogs, random)};
    TableHooks hooks{table};

    Seat(bool server, const char* name) {
        waits.form = &table.view;
        hooks.localAddressText = [] { return Bytes("127.0.0.1"); };
        table.FormCreate();
        table.FormShow();
        table.setPlayerName(name);
        if (server)
            table.takeServerSide(false);
        else
            table.takeClientSide();
    }

    void connect() {
        if (table.connection().isServer) {
            sockets.listen();
            table.takeServerSide(true);
            table.Sockets1SessionAvailable(1);
        } else {
            sockets.connectedOpen = true;
            table.Sockets1SessionConnected(2);
        }
    }

    // The bytes go to the end of what the socket holds, behind what an outer read has not yet
    // taken, and are announced until the socket is empty: what a handler waiting in a nested
    // loop reads comes after the stream's earlier bytes, as over TCP.
    void read(std::string_view bytes) {
        sockets.nextRead.append(bytes);
        while (!sockets.nextRead.empty() && table.connection().connected)
            table.Sockets1DataAvailable(sockets.connectedHandle());
    }

    void finishBlink() {
        for (int i = 0; i < 8 && table.view.Em.enabled(); ++i) table.view.Em.tick();
    }
};

// Every control the player could press is a step the rules allow this seat now.
void checkControls(const Table& table, const char* who) {
    using rules::ActionKind;
    const rules::MatchEngine& e = table.engine();
    const rules::Side me = table.seat();
    const ui::TableView& v = table.view;
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        const ui::CardView& c = v.deck[i];
        if (c.armed() == rules::ActionKind::Cut && c.visible() && c.enabled() &&
            !e.may(me, ActionKind::Cut, i))
            fail("%s: deck card %d live with no cut to make", who, i);
    }
    const auto hand = v.ownHand();
    for (int n = 1; n <= 3; ++n) {
        const ui::CardView& c = *hand[n - 1];
        if (c.visible() && c.enabled() && c.armed().has_value() &&
            !e.may(me, ActionKind::Play, n) && !e.may(me, ActionKind::PlayHidden, n))
            fail("%s: %s live out of turn", who, c.name().c_str());
    }
    if (v.TrucoButton.enabled() && !e.may(me, ActionKind::Truco)) fail("%s: TrucoButton live", who);
    if (v.CorreButton.enabled() && !e.may(me, ActionKind::Run)) fail("%s: CorreButton live", who);
    if (v.EscondeB.enabled() && !e.mayHide(me)) fail("%s: EscondeB live", who);
}

// What the player at this table can press now that moves the match on: the cut, an own card,
// a face-down card, a call, a run, and on the server's side a new match when none is on.
std::vector<ui::Control*> liveControls(Table& t) {
    std::vector<ui::Control*> live = t.view.pressablePlayControls();
    if (t.connection().isServer && t.engine().phase() == rules::MatchPhase::Idle &&
        t.view.Novo1.enabled())
        live.push_back(&t.view.Novo1);
    return live;
}

void press(ui::Control& c) {
    c.kind() == ui::Kind::Card ? static_cast<ui::CardView&>(c).clickCard() : c.click();
}

struct Harness {
    Input in;
    Seat a;  // the table under test
    Table& table = a.table;
    // The lawful peer of the two-table mode.
    std::unique_ptr<Seat> b;
    bool nested = false;
    int depth = 0;
    // The stream to the table under test stopped inside a frame (its asterisks are unpaired).
    bool streamInFrame = false;
    // The peer's frames not yet taken by the table under test, in the order the peer sent them.
    std::deque<std::string> fromPeer;
    // A frame that was not the peer's moved the table's match on: from here the two tables
    // may hold different matches, and only the table's own checks still apply.
    bool tainted = false;
    // QUIRANDA_FUZZ_TRACE=1 prints every frame with the engine's phase (to read a crash).
    const bool trace = std::getenv("QUIRANDA_FUZZ_TRACE") != nullptr;
    // What the harness reads of each table's frames; gone before the tables.
    std::optional<TableWatch> peerTap, tableTap;

    Harness(const std::uint8_t* data, std::size_t size)
        : in(data, size), a((in.byte() & 1) != 0, (data[0] & 1) != 0 ? "SERVIDOR" : "CLIENTE") {
        const std::uint8_t modes = in.byte();
        nested = (modes & 1) != 0;
        if ((modes & 2) != 0) {
            b = std::make_unique<Seat>(!table.connection().isServer,
                                       table.connection().isServer ? "CLIENTE" : "SERVIDOR");
            b->dialogs.choice = static_cast<std::uint8_t>(modes >> 2);
            b->dialogs.turnChoice = true;
            a.sockets.keepWritten = b->sockets.keepWritten = true;
            peerTap.emplace(b->table, [this](std::string_view f, bool out) {
                if (out) fromPeer.emplace_back(f);
                if (trace)
                    std::fprintf(stderr, "      peer %s %.*s\n", out ? ">" : "<", int(f.size()),
                                 f.data());
            });
        }
        tableTap.emplace(table, [this](std::string_view f, bool out) {
            if (trace)
                std::fprintf(stderr, "%s %.*s   [engine %d]\n", out ? ">" : "<", int(f.size()),
                             f.data(), int(table.engine().phase()));
            if (!out && b) sortReceived(f);
        });
        a.connect();
        if (b) {
            b->connect();
            settle();
        }
    }

    // Whether a received frame was the peer's; one that was not, and that the engine takes as a
    // step of the match (or as news of it), makes the two tables' matches part.
    void sortReceived(std::string_view f) {
        const auto mine = std::find(fromPeer.begin(), fromPeer.end(), f);
        if (mine != fromPeer.end()) {
            fromPeer.erase(mine);
            return;
        }
        const Route route = routeFor(f, table.connection().isServer);
        switch (route) {
            case Route::Unknown:
            case Route::Status:
            case Route::Name:
            case Route::Photo:
                return;
            default:
                break;
        }
        if (table.connection().isServer && onlyServerSends(route)) return;
        if (!tainted && table.engine().allows(f, !table.connection().isServer)) {
            tainted = true;
            if (trace) std::fprintf(stderr, "  (a foreign step: the tables may part from here)\n");
        }
    }

    void read(std::string_view bytes) { a.read(bytes); }

    // Bytes of the fuzzer's own. Next to a lawful peer a frame they leave open is closed at
    // once, so that the peer's next frame arrives whole.
    void inject(std::string_view bytes) {
        // Bytes of ours inside a frame of the peer's that has begun to arrive break that frame:
        // the step it carried never reaches the table, so from here the matches may part.
        if (b && !bytes.empty() && table.frameUnfinished() && !tainted) {
            tainted = true;
            if (trace) std::fprintf(stderr, "  (bytes inside a frame of the peer's)\n");
        }
        for (char c : bytes)
            if (c == kFrameMark) streamInFrame = !streamInFrame;
        if (b && streamInFrame) {
            a.sockets.nextRead.append(bytes);
            bytes = "*";
            streamInFrame = false;
        }
        a.read(bytes);
    }

    // The peer's frames written so far reach the table, in reads of at most `cut` bytes.
    void deliverToTable(std::size_t cut) {
        if (!b) return;
        while (!b->sockets.written.empty() && table.connection().connected) {
            const std::size_t n = std::min(cut, b->sockets.written.size());
            const std::string part = b->sockets.written.substr(0, n);
            b->sockets.written.erase(0, n);
            a.read(part);
        }
        b->sockets.written.clear();
    }

    void deliverToPeer() {
        if (!b) return;
        while (!a.sockets.written.empty() && b->table.connection().connected) {
            const std::string part = std::move(a.sockets.written);
            a.sockets.written.clear();
            b->read(part);
            b->finishBlink();
        }
        a.sockets.written.clear();
    }

    // Both directions until nothing is on its way.
    void settle() {
        for (int i = 0;
             i < 64 && b && table.connection().connected && b->table.connection().connected; ++i) {
            if (a.sockets.written.empty() && b->sockets.written.empty()) return;
            deliverToPeer();
            deliverToTable(8192);
            a.finishBlink();
        }
    }

    bool atRest() const {
        const auto idle = [](const Seat& s) {
            return !s.table.handling() && !s.table.handlingReceivedFrames() &&
                   s.table.framesWaiting() == 0 && !s.table.paused() &&
                   !s.table.frameUnfinished() && s.sockets.nextRead.empty() &&
                   s.sockets.written.empty();
        };
        return b && depth == 0 && idle(a) && idle(*b);
    }

    // Whenever nothing is on its way, both tables hold the same match: the score, what the
    // hand is worth and whose turn it is.
    void checkAgreement() {
        if (tainted || !atRest() || !table.connection().connected ||
            !b->table.connection().connected)
            return;
        if (trace) std::fprintf(stderr, "  (both tables at rest: compared)\n");
        const Table& s = table.connection().isServer ? table : b->table;
        const Table& c = table.connection().isServer ? b->table : table;
        const rules::MatchEngine& se = s.engine();
        const rules::MatchEngine& ce = c.engine();
        if (se.phase() != ce.phase() || se.toAct() != ce.toAct() ||
            se.points(rules::Side::Client) != ce.points(rules::Side::Client) ||
            se.points(rules::Side::Server) != ce.points(rules::Side::Server))
            fail("the two engines disagree: phases %d and %d, points %d-%d and %d-%d",
                 int(se.phase()), int(ce.phase()), se.points(rules::Side::Server),
                 se.points(rules::Side::Client), ce.points(rules::Side::Server),
                 ce.points(rules::Side::Client));
        // A hand that ends the match may take the taker past 12 (11 and 3 make 14): the server
        // counts on, the client and the engines stop at 12.
        const auto shown = [](int points) { return std::min(points, 12); };
        if (shown(s.score().clientPoints) != shown(c.score().clientPoints) ||
            shown(s.score().serverPoints) != shown(c.score().serverPoints))
            fail("the tables disagree on the score: %d-%d and %d-%d", s.score().serverPoints,
                 s.score().clientPoints, c.score().serverPoints, c.score().clientPoints);
        if (se.phase() == rules::MatchPhase::InHand && se.hand().phase == rules::Phase::Play) {
            if (se.hand().level != ce.hand().level)
                fail("the tables disagree on the hand's value: %d and %d", se.hand().level,
                     ce.hand().level);
            const bool serverMoves = se.toAct() == rules::Side::Server;
            if (s.movesNext() != serverMoves || c.movesNext() == serverMoves)
                fail("the tables disagree on whose turn it is: server %d, client %d, the rules %s",
                     s.movesNext(), c.movesNext(), serverMoves ? "server" : "client");
        }
    }

    void check() {
        checkControls(table, "table");
        if (b) {
            checkControls(b->table, "peer");
            checkAgreement();
        }
    }

    // The player's own moves: what a person could click on this table right now.
    void click(std::uint8_t what) {
        auto& v = table.view;
        ui::Control* targets[] = {&v.TrucoButton, &v.CorreButton, &v.EscondeB, &v.Novob,
                                  &v.Novo1,       &v.mb1,         &v.Label2,   &v.Label3};
        if (what < 8) return targets[what]->click();
        if (what < 11) {
            const auto hand = v.ownHand();
            return hand[what - 8]->clickCard();
        }
        v.deck[1 + what % 40].clickCard();
    }

    // The lawful peer presses one of its live controls.
    void peerActs(std::uint8_t which) {
        if (!b || !b->table.connection().connected) return;
        const std::vector<ui::Control*> live = liveControls(b->table);
        if (!live.empty()) press(*live[which % live.size()]);
        b->finishBlink();
    }

    // One step of the input. Bytes:
    //   00..EF n    a read of the next n bytes
    //   F0 w        a click of the player (w: see click())
    //   F1 hi lo    a read of the next (hi lo) bytes, up to 65,535: the socket hands the table
    //               at most 8,192 of them at a time
    //   F2 hi lo k  one read of the next k bytes repeated to (hi lo) bytes
    //   F3 hi lo k  (hi lo) reads, each of the next k bytes (at most 6,000 of them)
    //   F4          the innermost nested loop ends (its dialog is answered, its pause is over)
    //   F5 c        the lawful peer presses one of its live controls (c chooses)
    //   F6 k        the peer's frames so far reach the table, in reads of k bytes (0: whole)
    //   F7 c        the player presses one of the table's live controls (c chooses)
    //   F8..FF w    a click, as F0
    // Returns false at the end of a nested loop.
    bool step(Loop loop) {
        const std::uint8_t op = in.byte();
        if (op < 0xF0) {
            inject(in.take(op));
        } else if (op == 0xF1) {
            inject(in.take(in.u16()));
        } else if (op == 0xF2 || op == 0xF3) {
            const std::size_t n = in.u16();
            const std::string_view pattern = in.take(in.byte());
            if (op == 0xF2 && !pattern.empty()) {
                std::string bytes;
                while (bytes.size() < n) bytes += pattern;
                bytes.resize(n);
                inject(bytes);
            } else if (!pattern.empty()) {
                // Enough reads to outlast any bound the table keeps, few enough to stay quick.
                for (std::size_t r = 0;
                     r < std::min<std::size_t>(n, 6000) && table.connection().connected; ++r) {
                    inject(pattern);
                    check();
                }
            }
        } else if (op == 0xF4) {
            return false;
        } else if (op == 0xF5) {
            peerActs(in.byte());
        } else if (op == 0xF7) {
            const std::uint8_t which = in.byte();
            if (loop != Loop::Modal) {
                const std::vector<ui::Control*> live = liveControls(table);
                if (!live.empty()) press(*live[which % live.size()]);
            }
        } else if (op == 0xF6) {
            const std::size_t cut = in.byte();
            deliverToTable(cut == 0 ? 8192 : cut);
        } else {
            const std::uint8_t what = in.byte();
            // A modal dialog keeps the table behind it from being clicked.
            if (loop != Loop::Modal) click(what);
        }
        deliverToPeer();
        if (table.view.Em.enabled()) a.finishBlink();
        check();
        return true;
    }

    // From here on (the starting state is set up without them) dialogs and pauses take the
    // input's next steps while they are open.
    void nestLoops() {
        if (!nested) return;
        const NestedLoop loop = [this](Loop kind, const std::function<bool()>& open) {
            runNested(kind, open);
        };
        a.dialogs.whileOpen = loop;
        a.waits.whileWaiting = loop;
    }

    // Inside a dialog or a pause the input goes on, until its end mark, the end of the input,
    // the dialog closed by the table itself, or the connection gone. A pass of pending events
    // takes one step.
    void runNested(Loop loop, const std::function<bool()>& open) {
        // The table bounds its own nesting; the harness only keeps its stack from overflowing.
        if (depth >= 32) fail("loops nested %d deep", depth);
        ++depth;
        if (trace) std::fprintf(stderr, "  (a nested loop %d deep, kind %d)\n", depth, int(loop));
        if (loop == Loop::Events) {
            if (in.more() && table.connection().connected) step(loop);
        } else {
            while (in.more() && table.connection().connected && open() && step(loop)) {
            }
        }
        if (trace) std::fprintf(stderr, "  (the nested loop %d deep ends)\n", depth);
        --depth;
    }
};

// The shuffle blink runs on a timer; the harness has no event loop, so it ticks it itself.
void finishBlink(Harness& h) {
    h.a.finishBlink();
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
    if (state == 5)
        // the server player's hand of eleven
        TableTestAccess::setScore(h.table, h.table.score().clientPoints, 11);
    h.read(frames({"CA:5"}));
    Table& t = h.table;
    if (state == 3 && t.view.Sua1.armed().has_value()) {
        t.view.Sua1.clickCard();  // trick 1: the server plays, the client answers
        h.read(frames({"1J:" + t.deal().clientHand[1]}));
    } else if (state == 4) {
        t.view.TrucoButton.click();  // a call waiting for the client's answer
    } else if (state == 6) {
        TableTestAccess::setScore(t, t.score().clientPoints, 11);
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

// With a lawful peer: the server's player starts a match and both tables take it up.
void bothInHand(Harness& h) {
    Table& server = h.table.connection().isServer ? h.table : h.b->table;
    server.newClick(NewGameSender::Novo1);
    for (int i = 0; i < 4; ++i) {
        h.a.finishBlink();
        h.b->finishBlink();
        h.settle();
    }
}

// A step of the client player that the server's engine allows now, as the client would send it.
std::string clientStep(const Table& t) {
    using rules::ActionKind;
    const rules::MatchEngine& e = t.engine();
    const rules::Side client = rules::Side::Client;
    if (e.may(client, ActionKind::Cut, 1)) return "CA:1";
    if (e.may(client, ActionKind::PlayEleven)) return "OR:1";
    if (e.may(client, ActionKind::Accept)) return "TR:SIM";
    if (e.may(client, ActionKind::Truco11)) return "TRUCO11";
    for (int slot = 1; slot <= 3; ++slot)
        if (e.may(client, ActionKind::Play, slot))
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
            v.deck[i].armed() == rules::ActionKind::Cut)
            return &v.deck[i];
    for (ui::CardView* c : v.ownHand())
        if (c->visible() && c->enabled() && c->armed().has_value()) return c;
    if (v.CorreButton.enabled()) return &v.CorreButton;
    return nullptr;
}

void cannotGoOn(const Table& t) {
    const rules::HandState& hs = t.engine().hand();
    fail("the hand cannot go on: phase %d, hand phase %d, to act %d, level %d, trick %d",
         static_cast<int>(t.engine().phase()), static_cast<int>(hs.phase),
         t.engine().toAct() ? static_cast<int>(*t.engine().toAct()) : -1, hs.level, hs.trick);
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
    for (; step < 200 && t.connection().connected && !settled; ++step) {
        const rules::MatchPhase phase = t.engine().phase();
        settled = phase == rules::MatchPhase::Idle || score() != before;
        if (settled) break;
        if (phase == rules::MatchPhase::Shuffling) {
            finishBlink(h);
            if (t.engine().phase() == rules::MatchPhase::Shuffling) break;
            continue;
        }
        if (ui::Control* c = serverControl(t)) {
            press(*c);
            continue;
        }
        const std::string move = clientStep(t);
        if (move.empty()) break;
        h.read(frame(move));
    }
    if (!t.connection().connected || settled) return;
    cannotGoOn(t);
}

// Both tables, once the fuzzer's bytes are over, play the hand on the table to its end by the
// rules, agreeing at every rest. Only while no foreign step has parted their matches.
void finishBothHand(Harness& h) {
    Table& t = h.table;
    Table& p = h.b->table;
    h.settle();
    h.check();
    const auto score = [&] {
        return t.engine().points(rules::Side::Client) + t.engine().points(rules::Side::Server);
    };
    const int before = score();
    for (int step = 0; step < 300; ++step) {
        if (h.tainted || !t.connection().connected || !p.connection().connected) return;
        if (t.engine().phase() == rules::MatchPhase::Idle || score() != before) return;
        std::vector<ui::Control*> live = liveControls(t);
        if (live.empty()) live = liveControls(p);
        if (live.empty()) cannotGoOn(t);
        press(*live.front());
        h.a.finishBlink();
        h.b->finishBlink();
        h.settle();
        h.check();
    }
    cannotGoOn(t);
}

}  // namespace

// The first byte: bit 0 the side (1 server), bits 1..3 where the match stands (0 just
// connected, 1 between hands, 2 a hand dealt, 3 the second trick, 4 a truco call waiting,
// 5 a hand of eleven, 6 the match over), the rest steers the dialogs. The second byte: bit 0
// dialogs and pauses run nested loops over the next steps, bit 1 a lawful peer's table plays
// the other side (the state then only says whether a match is under way), the rest steers the
// peer's answers. Then the steps (see Harness::step).
void runInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Harness h(data, size);
    const int state = (data[0] >> 1) & 7;
    h.a.dialogs.choice = static_cast<std::uint8_t>(data[0] >> 4);
    if (state > 0) {
        if (h.b)
            bothInHand(h);
        else
            (h.table.connection().isServer ? serverInHand : clientInHand)(h, state);
    }
    h.nestLoops();
    h.check();
    while (h.in.more() && h.table.connection().connected) h.step(Loop::Pause);
    if (h.b)
        finishBothHand(h);
    else if (h.table.connection().isServer)
        finishHand(h);
}

}  // namespace quiranda::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quiranda::fuzzing::runInput(data, size);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table.h"
#include "view/shown.h"

#include <exception>

#include "net/relay_link.h"
#include "rules/errors.h"

namespace quiranda {

Services Services::throughRooms(RelayLink& link, WaitService& waits, DialogService& dialogs,
                                RandomSource& random) {
    return Services(link, waits, dialogs, random, &link);
}

Table::Table(Services services) : Sockets1(services.sockets), services_(services) {
    Sockets1.setEvents(this);
    Sockets1.MaximumReceiveLength = 8192;
    // The player's own texts for the calls and the victory, until the settings give theirs; the
    // window translates them while they are these.
    options_.messageTexts[1] = ui::Shown::tr("TRUCO!!!");
    options_.messageTexts[2] = ui::Shown::tr("SEIS!!!");
    options_.messageTexts[3] = ui::Shown::tr("NOVE!!!");
    options_.messageTexts[4] = ui::Shown::tr("DOZE!!!");
    options_.messageTexts[5] = ui::Shown::tr("VITORIA!!!");
    bindHandlers();
    engine_.watchSteps([this](rules::Side who, rules::Action action, const rules::HandState& hand) {
        announceStep(who, action, hand);
    });
    // The play controls follow the rules from the start, not only from the first event on, so
    // what the player can press never depends on whether a tick came before the first look.
    refreshPlayControls();
}

Table::~Table() {
    Sockets1.setEvents(nullptr);
}

void Table::runHandler(const std::function<void()>& handler) {
    runStep([&] {
        handler();
        return StepEffect::Changed;
    });
}

Table::StepEffect Table::runStep(const std::function<StepEffect()>& step) {
    StepEffect effect = StepEffect::Changed;
    ++handlerDepth_;
    try {
        effect = step();
    } catch (const QuirandaError& e) {
        AppException(e.what());
    } catch (const std::exception& e) {
        // Not one of the game's own errors: still the handler is abandoned and the table goes
        // on, as the message loop would, rather than the whole program ending.
        AppException(e.what());
    }
    --handlerDepth_;
    if (effect == StepEffect::Changed) refreshPlayControls();
    // The news wait for the end of the outermost step, where the view shows its state.
    if (handlerDepth_ == 0) {
        tellNews();
        keepMatchOnDisk();
    }
    return effect;
}

void Table::guarded(const std::function<void()>& handler) {
    runHandler(handler);
    refreshAfterEvent();
    // The frames that arrived while a click's or a tick's step paused are handled once that
    // step has returned, in their order.
    if (handlerDepth_ == 0) handleReceivedFrames();
    // A watcher may stop watching while it is told.
    for (TableWatcher* w : std::vector(watchers_)) w->eventHandled();
}

void Table::refreshAfterEvent() {
    // The refresh waits for the end of a pause like every other step.
    if (!view.Placar.enabled() || refreshing_ || pausing_) return;
    refreshing_ = true;
    runHandler([this] { PlacarTimer(); });
    refreshing_ = false;
}

void Table::cardClicked(ui::CardView& card) {
    // A click during a pause, or in a loop that runs pending events in the middle of a step,
    // would be a step in the middle of another: it is lost, as a click on a control that is off.
    if (pausing_ || stepsRunning_ > 0) return;
    const StepRunning running{stepsRunning_};
    if (clickedInFour(card)) return;
    guarded([&] {
        // The side and the trick say which of the game's handlers the card's action reaches:
        // the server cuts with Seleciona and plays into the trick's own slot with Jogar, Jogar2
        // or Jogar3; the client cuts with cSeleciona and plays with CJogar.
        const bool server = connection_.isServer;
        if (card.armed() == rules::ActionKind::Cut)
            return server ? Seleciona(card) : cSeleciona(card);
        if (card.armed() != rules::ActionKind::Play) return;
        if (!server) return CJogar(card);
        switch (trickOnTable()) {
            case 1:
                return Jogar(card);
            case 2:
                return Jogar2(card);
            case 3:
                return Jogar3(card);
        }
    });
}

void Table::bindHandlers() {
    auto& v = view;
    auto bind = [this](ui::Control& c, void (Table::*handler)()) {
        c.onClick = [this, handler] { guarded([&] { (this->*handler)(); }); };
    };
    auto bindDbl = [this](ui::Control& c, void (Table::*handler)()) {
        c.onDblClick = [this, handler] { guarded([&] { (this->*handler)(); }); };
    };

    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        v.deck[i].onCardClick = [this](ui::CardView& c) { cardClicked(c); };
    for (ui::CardView* c : {&v.Sua1, &v.Sua2, &v.Sua3, &v.Minha1, &v.Minha2, &v.Minha3, &v.M1,
                            &v.M2, &v.M3, &v.S1, &v.S2, &v.S3, &v.Cart})
        c->onCardClick = [this](ui::CardView& card) { cardClicked(card); };

    // The game's own steps wait for no pause: a click on one during a pause is lost, and so is
    // one that pending events bring in the middle of another step (the zap's status).
    auto bindStep = [this](ui::Control& c, const std::function<void()>& step) {
        c.onClick = [this, step] {
            if (pausing_ || stepsRunning_ > 0) return;
            const StepRunning running{stepsRunning_};
            guarded(step);
        };
    };
    bindStep(v.Novob, [this] { newClick(NewGameSender::Novob); });
    bindStep(v.Novo1, [this] { newClick(NewGameSender::Novo1); });
    bindStep(v.TrucoButton, [this] {
        if (!clickedInFour(view.TrucoButton)) TrucoButtonClick();
    });
    bindStep(v.CorreButton, [this] {
        if (!clickedInFour(view.CorreButton)) CorreButtonClick();
    });
    bind(v.Listen, &Table::ListenClick);
    bind(v.Connect, &Table::ConnectClick);
    bind(v.CloseB, &Table::CloseBClick);
    bind(v.ToolbarButton972, &Table::Opes1Click);
    bind(v.ToolbarButton971, &Table::ToolbarButton971Click);
    bind(v.ToolbarButton974, &Table::ToolbarButton974Click);
    for (int n = 1; n <= 5; ++n)
        v.quickButton(n).onClick = [this, n] { guarded([&] { mbClick(n); }); };
    bind(v.Label2, &Table::Label2DblClick);
    bindDbl(v.Label2, &Table::Label2DblClick);
    bindDbl(v.ADVImage, &Table::Label2DblClick);
    bind(v.Label3, &Table::Label3DblClick);
    bindDbl(v.Label3, &Table::Label3DblClick);
    bindDbl(v.Image25, &Table::Label3DblClick);
    bind(*v.clientTally[2], &Table::Image14Click);
    bind(*v.serverTally[12], &Table::Image12Click);
    bind(*v.clientTally[12], &Table::Image24Click);
    bind(v.PMT, &Table::PMTClick);
    bind(v.PST, &Table::PSTClick);
    bindDbl(v.PAPEL, &Table::PAPELDblClick);
    bind(v.Sair1, &Table::Sair1Click);
    bind(v.Servidor, &Table::ServidorClick);
    bind(v.Cliente, &Table::ClienteClick);
    bind(v.AbrirSala, &Table::AbrirSalaClick);
    bind(v.EntrarSala, &Table::EntrarSalaClick);
    bind(v.JogoRapido, &Table::JogoRapidoClick);
    bindRoomItems();
    bind(v.Desconectar, &Table::DesconectarClick);
    bind(v.Opes1, &Table::Opes1Click);
    bind(v.ComoseJoga1, &Table::ComoseJoga1Click);
    bind(v.Sobre1, &Table::Sobre1Click);
    bind(v.Som1, &Table::Som1Click);
    bind(v.Animacoes1, &Table::Animacoes1Click);
    bindZoomItems();
    bindLevelItems();
    bindLanguageItems();
    bind(v.TricksButton, &Table::refreshHandView);
    v.Edit1.onKeyDown = [this](int key) { guarded([&] { Edit971KeyDown(key); }); };

    // The refresh tick and the shuffle blink (whose last tick shuffles) hold during a pause; the
    // idle lights go on.
    v.Placar.onTimer = [this] {
        if (!pausing_) guarded([&] { PlacarTimer(); });
    };
    v.Em.onTimer = [this] {
        if (!pausing_) guarded([&] { EmTimer(); });
    };
    v.Luzes.onTimer = [this] { guarded([&] { LuzesTimer(); }); };
    v.PiscaLuz.onTimer = [this] { guarded([&] { PiscaLuzTimer(); }); };
    v.VersionWait.onTimer = [this] { guarded([&] { VersionWaitTimer(); }); };
    v.Volta.onTimer = [this] { guarded([&] { VoltaTimer(); }); };
    bind(v.Computador, &Table::ComputadorClick);
    bind(v.Computador1, &Table::ComputadorClick);
}

}  // namespace quiranda

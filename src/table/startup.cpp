// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's creation and first showing, the status line, the error box and the exit.
#include "table/table.h"
#include "view/dialogs/about_box.h"
#include "view/dialogs/help_window.h"
#include "view/shown.h"
#include "view/status_texts.h"

namespace quiranda {

void Table::FormCreate() {
    loadMessageTexts(startingSettings_.settings);
    chat_.chatHistory.assign(1, Bytes());

    players_.myPhoto = 2;
    players_.connectPhoto = 1;
    view.ADVImage.setPicture({ui::Picture::Kind::Photo, players_.connectPhoto});
    view.Image25.setPicture({ui::Picture::Kind::Photo, players_.myPhoto});

    showConnectionButtons(false);
    connection_.isServer = false;

    showLocalAddress();

    loadOptions(startingSettings_);
    // Every card but the shuffle blink shows the chosen back from the start.
    for (ui::CardView* c : {&view.Sua1, &view.Sua2, &view.Sua3, &view.S1, &view.S2, &view.S3,
                            &view.M1, &view.M2, &view.M3, &view.Minha1, &view.Minha2, &view.Minha3})
        c->setBackIndex(options_.backIndex);
    for (int i = 1; i <= ui::DeckCards::size(); ++i) view.deck[i].setBackIndex(options_.backIndex);

    view.Luzes.setEnabled(true);
}

void Table::showLocalAddress() {
    view.Label4.setCaption(ui::fill(ui::Shown::tr("IP: %1"), {localAddressShown()}));
}

Bytes Table::localAddressShown() {
    for (TableWatcher* w : std::vector(watchers_))
        if (std::optional<Bytes> address = w->localAddress()) return *address;
    return Sockets1.localAddress();
}

void Table::FormShow() {
    ShowStatus(ui::kGreeting);
    // Background 2 stands in for a number outside the eight pictures.
    const int background = options_.backgroundIndex >= 1 && options_.backgroundIndex <= 8
                               ? options_.backgroundIndex
                               : 2;
    view.PAPEL.setPicture({ui::Picture::Kind::Background, background});
}

void Table::ShowStatus(std::string_view text) {
    view.Display.setCaption(text);
    // While a hand is live every status text stays readable for a moment.
    if (flow_.handLive) pause(100);
}

void Table::pause(int ms) {
    // The timeline already stands still (the idle lights show a status during a pause).
    if (pausing_) return;
    pausing_ = true;
    refreshPlayControls();
    // What the pause shows is told first: a card played just before it is seen on its way.
    tellNews();
    showWaitingChat();
    services_.waits.sleep(ms);
    pausing_ = false;
    refreshPlayControls();
}

void Table::pauseForFrame(int ms) {
    // However many status texts a peer sends between two steps of the hand, the hand stops for
    // the first one only.
    if (framePauseStep_ == steps_) return;
    framePauseStep_ = steps_;
    pause(ms);
}

void Table::AppException(std::string_view text) {
    Bytes message(text);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    // The box is modal and its loop keeps running: the frames behind the one that failed wait
    // for it, but a box opened by a click or a timer lets frames be handled meanwhile, and a peer
    // sending bad numbers must not stack box upon box, nor line one up behind the other. While
    // one is open, further errors go to the log, and so do those of the frames that arrived
    // while it was open and waited for it.
    if (errorBoxOpen_ || frameFromDuringErrorBox_) {
        logUnknown(message);
        return;
    }
    errorBoxOpen_ = true;
    services_.dialogs.messageBox(kApplicationTitle, message, BoxIcon::Error);
    errorBoxOpen_ = false;
}

bool Table::requestClose() {
    return FormCloseQuery();
}

void Table::Sair1Click() {
    if (closeWindow_) closeWindow_();
}

void Table::ToolbarButton971Click() {
    Sair1Click();
}

void Table::Sobre1Click() {
    ui::AboutBox about;
    services_.dialogs.showModal(about);
}

void Table::ComoseJoga1Click() {
    ui::HelpWindow help;
    services_.dialogs.showModal(help);
}

}  // namespace quiranda

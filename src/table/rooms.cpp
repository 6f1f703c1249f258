// SPDX-License-Identifier: GPL-3.0-or-later
// Meeting in a room of a meeting server: for players whose routers forward no port. The table
// that opens the room is the server side and the one that joins is the client side; once the
// server has paired them, everything is as on a direct connection (connection.cpp).
#include <string>
#include <vector>

#include "net/relay_link.h"
#include "net/room_listing.h"
#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/open_server_dialog.h"
#include "table/dialogs/quick_match_dialog.h"
#include "table/dialogs/room_dialog.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

namespace {

// "host:port", "[v6]:port" or "v6:port" into the link's two settings; false when there is no
// port to take.
bool aim(RelayLink& relay, const Bytes& address) {
    const auto colon = address.rfind(':');
    if (colon == Bytes::npos || colon == 0 || colon + 1 == address.size()) return false;
    Bytes host = address.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const Bytes port = address.substr(colon + 1);
    if (port.find_first_not_of("0123456789") != Bytes::npos || port.size() > 5 ||
        std::stoi(port) < 1 || std::stoi(port) > 65535)
        return false;
    relay.RelayHost = host;
    relay.RelayPort = port;
    return true;
}

}  // namespace

void Table::bindRoomItems() {
    // The room items follow the server and client items, which many steps switch.
    view.addListener([this](ui::Control& c, ui::Prop p) {
        if (&c == &view.Servidor && p == ui::Prop::Enabled) {
            const bool offered = c.enabled() && services_.relay != nullptr;
            view.AbrirSala.setEnabled(offered);
            view.EntrarSala.setEnabled(offered);
            view.JogoRapido.setEnabled(offered);
        }
    });
    view.AbrirSala.setEnabled(view.Servidor.enabled() && services_.relay != nullptr);
    view.EntrarSala.setEnabled(view.AbrirSala.enabled());
    view.JogoRapido.setEnabled(view.AbrirSala.enabled());
}

namespace {

bool aimOrSay(Table& t, RelayLink& relay, DialogService& dialogs) {
    if (aim(relay, t.relayAddress)) return true;
    dialogs.messageBox(
        kApplicationTitle,
        t.relayAddress.empty()
            ? Bytes(ui::Shown::tr("Informe o servidor de encontro (endereço:porta) em Opções."_w))
            : ui::fill(ui::Shown::tr("Servidor de encontro inválido: %1 (use endereço:porta)"_w),
                       {t.relayAddress}),
        BoxIcon::Warning);
    return false;
}

}  // namespace

void Table::AbrirSalaClick() {
    RelayLink* relay = services_.relay;
    if (!relay || !aimOrSay(*this, *relay, services_.dialogs)) return;
    connection_.identitySent = false;
    view.PiscaLuz.setEnabled(false);
    view.Luzes.setEnabled(false);
    relay->onRoomCode = [this](const std::string& code) { roomCodeArrived(code); };
    relay->openRoomNext();
    {
        ui::TForm8 photos(*this);
        ui::TForm9 dialog(*this, photos);
        dialog.roomMode();
        services_.dialogs.showModal(dialog);
    }
    // A dialog closed without opening the room leaves the next listen a plain one.
    relay->disarm();
}

void Table::EntrarSalaClick() {
    RelayLink* relay = services_.relay;
    if (!relay || !aimOrSay(*this, *relay, services_.dialogs)) return;
    askWhereToConnect(true);
    relay->disarm();
    connection_.isServer = false;
}

void Table::JogoRapidoClick() {
    RelayLink* relay = services_.relay;
    if (!relay || !aimOrSay(*this, *relay, services_.dialogs)) return;
    connection_.identitySent = false;
    view.PiscaLuz.setEnabled(false);
    view.Luzes.setEnabled(false);
    relay->onQuickPartner = [this] { quickMatchFound(false); };
    relay->onQuickGuest = [this](const std::string&) { quickMatchFound(true); };
    relay->quickMatchNext(2, std::string(hostRuleSet().key));
    {
        ui::TForm8 photos(*this);
        ui::TForm9 dialog(*this, photos);
        dialog.quickMode();
        services_.dialogs.showModal(dialog);
    }
    relay->disarm();
    if (!relay->inQuickQueue()) return;
    ui::TFormRapido box(*this, std::string(hostRuleSet().key));
    services_.dialogs.showModal(box);
}

void Table::quickMatchFound(bool asGuest) {
    view.Memo1.setCurrentColor(ui::kLogSilver);
    if (!asGuest) {
        view.Memo1.addLine(ui::Shown::tr("Parceiro encontrado: aguardando a entrada dele na sala"));
        return;
    }
    // The other waited longer and opened the room: this table joins it as the client side.
    view.Memo1.addLine(ui::Shown::tr("Parceiro encontrado: entrando na sala dele"));
    connection_.isServer = false;
    connection_.listening = false;
}

void Table::inviteToWaitingRooms() {
    RoomListing* listing = services_.listing;
    RelayLink* relay = services_.relay;
    if (!listing || !relay || relayAddress.empty() || !aim(*relay, relayAddress)) return;
    listing->onListed = [this, listing](std::size_t total, const std::vector<relay::PublicRoom>&) {
        listing->onListed = nullptr;
        listing->stop();
        if (total == 0) return;
        view.Memo1.setCurrentColor(ui::kLogSilver);
        view.Memo1.addLine(total == 1 ? Bytes(ui::Shown::tr("1 mesa esperando jogadores"))
                                      : ui::fill(ui::Shown::tr("%1 mesas esperando jogadores"),
                                                 {std::to_string(total)}));
    };
    listing->onUnavailable = [listing] { listing->onListed = nullptr; };
    listing->ask(relay->RelayHost, relay->RelayPort, 0);
}

void Table::roomCodeArrived(const std::string& code) {
    view.Memo1.setCurrentColor(ui::kLogSilver);
    if (services_.relay && services_.relay->publicRoomRefused())
        view.Memo1.addLine(
            ui::Shown::tr("Este servidor de encontro não mostra salas públicas: passe o código"_w));
    view.Memo1.addLine(
        ui::fill(ui::Shown::tr("Sala aberta, código %1: aguardando o outro jogador"_w), {code}));
    ui::TFormSala box(*this, code);
    services_.dialogs.showModal(box);
}

}  // namespace quiranda

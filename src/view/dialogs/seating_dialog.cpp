// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/seating_dialog.h"

#include "view/shown.h"

#include <string>
#include <utility>

namespace quiranda::ui {

namespace {

constexpr int kPartnerSeat = 2;
// The seats' places in the dialog: the host's pair on the left, the other on the right.
constexpr std::array<std::pair<int, int>, SeatingDialog::kSeats> kSeatAt = {
    {{8, 28}, {184, 28}, {8, 84}, {184, 84}}};
const std::array<WText, SeatingDialog::kLevels> kLevelNames = {
    Shown::tr("Fácil"_w), Shown::tr("Médio"_w), Shown::tr("Difícil"_w)};

}  // namespace

SeatingDialog::SeatingDialog(std::string_view hostName)
    : Form("SeatingDialog", Shown::tr("Lugares da mesa"), 360, 226),
      TeamCaption(*this, Kind::Label, "TeamCaption", nullptr, 8, 8, 168, 16),
      OthersCaption(*this, Kind::Label, "OthersCaption", nullptr, 184, 8, 168, 16),
      LevelCaption(*this, Kind::Label, "LevelCaption", nullptr, 8, 148, 148, 16),
      Sortear(*this, Kind::Button, "Sortear", nullptr, 8, 188, 96, 29),
      Comecar(*this, Kind::Button, "Comecar", nullptr, 160, 188, 92, 29),
      Cancelar(*this, Kind::Button, "Cancelar", nullptr, 260, 188, 92, 29) {
    for (Control* c : {&TeamCaption, &OthersCaption, &LevelCaption})
        c->font = Font{"Arial", 12, true, false};
    TeamCaption.setCaption(Shown::tr("Sua dupla"));
    OthersCaption.setCaption(Shown::tr("Adversários"_w));
    LevelCaption.setCaption(Shown::tr("Nível do computador:"_w));
    for (int s = 0; s < kSeats; ++s) {
        const auto [left, top] = kSeatAt[static_cast<std::size_t>(s)];
        const std::string n = std::to_string(s + 1);
        auto& name = make<Control>(Kind::Label, "Seat" + n, nullptr, left, top, 168, 18);
        name.font = Font{"Arial", 12, false, false};
        name.bevel = Bevel::Sunken;
        seatName[static_cast<std::size_t>(s)] = &name;
        if (s == 0) continue;
        auto& computer =
            make<Control>(Kind::Button, "Computer" + n, nullptr, left, top + 22, 84, 24);
        computer.setCaption(Shown::tr("Computador"));
        computer.onClick = [this, s] { toggleComputer(s); };
        computerButton[static_cast<std::size_t>(s)] = &computer;
        if (s == kPartnerSeat) continue;
        auto& partner =
            make<Control>(Kind::Button, "Partner" + n, nullptr, left + 88, top + 22, 80, 24);
        partner.setCaption(Shown::tr("Parceiro"));
        partner.hint = {Shown::tr("Este jogador passa a ser o seu parceiro"_w)};
        partner.onClick = [this, s] { choosePartner(s); };
        partnerButton[static_cast<std::size_t>(s)] = &partner;
    }
    for (int l = 0; l < kLevels; ++l) {
        auto& b = make<Control>(Kind::ToolButton, "Level" + std::to_string(l), nullptr,
                                160 + 64 * l, 144, 60, 24);
        b.setCaption(kLevelNames[static_cast<std::size_t>(l)]);
        b.allowToggle = true;
        b.onClick = [this, l] { chooseLevel(l); };
        levelButton[static_cast<std::size_t>(l)] = &b;
    }
    Sortear.setCaption(Shown::tr("Sortear"));
    Sortear.hint = {Shown::tr("Sorteia o seu parceiro entre os outros três lugares"_w)};
    Comecar.setCaption(Shown::tr("Começar"_w));
    Comecar.defaultButton = true;
    Cancelar.setCaption(Shown::tr("Cancelar"));
    Sortear.onClick = [this] {
        if (random) drawPartner(random());
    };
    Comecar.onClick = [this] {
        Started = true;
        close();
    };
    Cancelar.onClick = [this] {
        Started = false;
        close();
    };
    seats_[0] = {Occupant::Kind::Host, Bytes(hostName), -1};
    refresh();
}

bool SeatingDialog::join(int person, std::string_view name) {
    for (Occupant& o : seats_) {
        if (o.kind != Occupant::Kind::Empty) continue;
        o = {Occupant::Kind::Person, Bytes(name), person};
        refresh();
        return true;
    }
    return false;
}

void SeatingDialog::leave(int person) {
    for (Occupant& o : seats_)
        if (o.kind == Occupant::Kind::Person && o.person == person) o = {};
    refresh();
}

void SeatingDialog::choosePartner(int seat) {
    if (seat <= 0 || seat >= kSeats || seat == kPartnerSeat) return;
    std::swap(seats_[static_cast<std::size_t>(seat)], seats_[kPartnerSeat]);
    refresh();
}

void SeatingDialog::drawPartner(std::uint32_t random) {
    // Each of the three others is as likely to be the partner; the two left keep their order.
    const int seat = 1 + static_cast<int>(random % 3);
    if (seat != kPartnerSeat) choosePartner(seat);
}

void SeatingDialog::toggleComputer(int seat) {
    if (seat <= 0 || seat >= kSeats) return;
    Occupant& o = seats_[static_cast<std::size_t>(seat)];
    if (o.kind == Occupant::Kind::Empty)
        o = {Occupant::Kind::Computer, Bytes("COMPUTADOR"), -1};
    else if (o.kind == Occupant::Kind::Computer)
        o = {};
    refresh();
}

void SeatingDialog::chooseLevel(int level) {
    if (level < 0 || level >= kLevels) return;
    level_ = level;
    refresh();
}

void SeatingDialog::refresh() {
    bool full = true;
    for (int s = 0; s < kSeats; ++s) {
        const Occupant& o = seats_[static_cast<std::size_t>(s)];
        Control& name = *seatName[static_cast<std::size_t>(s)];
        using K = Occupant::Kind;
        switch (o.kind) {
            case K::Empty:
                name.setCaption(Shown::tr("lugar vazio"));
                full = false;
                break;
            case K::Host:
                name.setCaption(fill(Shown::tr("%1 (você)"_w), {o.name}));
                break;
            case K::Person:
                name.setCaption(o.name);
                break;
            case K::Computer:
                name.setCaption(fill(Shown::tr("%1 - %2"),
                                     {o.name, kLevelNames[static_cast<std::size_t>(level_)]}));
                break;
        }
        name.setFontColor(o.kind == K::Empty ? rgb(112, 112, 112) : rgb(0, 0, 0));
        if (Control* b = computerButton[static_cast<std::size_t>(s)]) {
            b->setEnabled(o.kind == K::Empty || o.kind == K::Computer);
            b->setCaption(o.kind == K::Computer ? Shown::tr("Tirar") : Shown::tr("Computador"));
        }
        if (Control* b = partnerButton[static_cast<std::size_t>(s)])
            b->setEnabled(o.kind != K::Empty);
    }
    for (int l = 0; l < kLevels; ++l)
        levelButton[static_cast<std::size_t>(l)]->setDown(l == level_);
    Comecar.setEnabled(full);
}

}  // namespace quiranda::ui

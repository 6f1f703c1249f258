// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/seating_dialog.h"

#include "view/shown.h"

#include <algorithm>
#include <string>

namespace quiranda::ui {

namespace {

// The rows of the dialog are the seats from the host's in the order of play: the host, the
// opponent after it, the partner, the other opponent.
constexpr int kPartnerRow = 2;
// The seats' places in the dialog: the host's pair on the left, the other on the right.
constexpr std::array<std::pair<int, int>, SeatingDialog::kSeats> kSeatAt = {
    {{8, 28}, {184, 28}, {8, 84}, {184, 84}}};
// Indexed by the level number, 0 to 2: the level buttons and the captions of the computer's seats
// both read it, so its order must match the numbers the seating stores.
const std::array<WText, SeatingDialog::kLevels> kLevelNames = {
    Shown::tr("Fácil"_w), Shown::tr("Médio"_w), Shown::tr("Difícil"_w)};

}  // namespace

// The controls are made row by row and their pointers kept in the arrays. Everything refresh()
// follows has to be in place before the call at the end, because it writes to each of the name and
// level controls.
SeatingDialog::SeatingDialog(rules::FourSeating& seating)
    : Form("SeatingDialog", Shown::tr("Lugares da mesa"), 360, 226),
      TeamCaption(*this, Kind::Label, "TeamCaption", nullptr, 8, 8, 168, 16),
      OthersCaption(*this, Kind::Label, "OthersCaption", nullptr, 184, 8, 168, 16),
      LevelCaption(*this, Kind::Label, "LevelCaption", nullptr, 8, 148, 148, 16),
      Sortear(*this, Kind::Button, "Sortear", nullptr, 8, 188, 96, 29),
      Comecar(*this, Kind::Button, "Comecar", nullptr, 160, 188, 92, 29),
      Cancelar(*this, Kind::Button, "Cancelar", nullptr, 260, 188, 92, 29),
      seating_(seating) {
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
        // Row 0 is the host's own, so its entries in computerButton and partnerButton stay null;
        // refresh() tests for that.
        if (s == 0) continue;
        auto& computer =
            make<Control>(Kind::Button, "Computer" + n, nullptr, left, top + 22, 84, 24);
        computer.setCaption(Shown::tr("Computador"));
        // The handler captures the row, not the seat. The seat is worked out at the click from
        // where the host sits then, so the button stays right after a draw.
        computer.onClick = [this, s] { toggleComputer(s); };
        computerButton[static_cast<std::size_t>(s)] = &computer;
        // The partner's row has a computer button but no "Parceiro", since whoever sits there is
        // the partner already.
        if (s == kPartnerRow) continue;
        auto& partner =
            make<Control>(Kind::Button, "Partner" + n, nullptr, left + 88, top + 22, 80, 24);
        partner.setCaption(Shown::tr("Parceiro"));
        partner.hint = {Shown::tr("Este jogador passa a ser o seu parceiro"_w)};
        partner.onClick = [this, s] { choosePartner(s); };
        partnerButton[static_cast<std::size_t>(s)] = &partner;
    }
    // The buttons start 64 units apart, at 160, 224 and 288, each 60 wide.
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
        // An empty std::function throws when called, so without a source of numbers the click does
        // nothing.
        if (random) drawSeats(random());
    };
    Comecar.onClick = [this] {
        // Set before close(), so that the answer already stands when the form closes.
        Started = true;
        close();
    };
    Cancelar.onClick = [this] {
        Started = false;
        close();
    };
    // A host who already has a seat keeps it, so opening the dialog again on the same seating
    // moves nobody.
    if (!seating_.seatOf(0)) seating_.seatPlayer(0, rules::Side::Client);
    refresh();
}

namespace {

// A seat's holder, to be put in another seat.
void place(rules::FourSeating& s, const rules::FourSeating::Seat& holder, rules::Side seat) {
    // This asks whether a player is present, not for its number: the host is player 0 and must
    // count as a holder.
    if (holder.player)
        s.seatPlayer(*holder.player, seat);
    else if (holder.computerLevel)
        s.seatComputer(seat, *holder.computerLevel);
    else
        s.emptySeat(seat);
}

}  // namespace

// Falls back to seat 0 while the host stands, so the sums that turn rows into seats have a valid
// start.
int SeatingDialog::hostSeat() const {
    const auto s = seating_.seatOf(0);
    return s ? rules::seat(*s) : 0;
}

// Only the opponents' rows can be swapped with the partner. With the host at seat 1, row 3 is seat
// (1 + 3) % 4 = 0 and the partner's is (1 + 2) % 4 = 3; those two change holders and the host's
// seat is left alone.
void SeatingDialog::choosePartner(int row) {
    if (row != 1 && row != 3) return;
    const int host = hostSeat();
    const rules::Side seat = rules::seatAt((host + row) % kSeats);
    const rules::Side partner = rules::seatAt((host + 2) % kSeats);
    // Both holders are copied before the seats are emptied, or there would be nothing left to put
    // back. Emptying both first also means each holder goes into a free seat.
    const auto a = seating_.seats()[static_cast<std::size_t>(rules::seat(seat))];
    const auto b = seating_.seats()[static_cast<std::size_t>(rules::seat(partner))];
    seating_.emptySeat(seat);
    seating_.emptySeat(partner);
    place(seating_, a, partner);
    place(seating_, b, seat);
    refresh();
}

void SeatingDialog::drawSeats(std::uint64_t random) {
    seating_.drawSeats(random);
    refresh();
}

// A seat held by someone who joined is left as it is. When the computer is taken out, refresh()
// may at once give the seat to a player who stands.
void SeatingDialog::toggleComputer(int row) {
    if (row <= 0 || row >= kSeats) return;
    const rules::Side seat = rules::seatAt((hostSeat() + row) % kSeats);
    const auto& holder = seating_.seats()[static_cast<std::size_t>(rules::seat(seat))];
    if (holder.empty())
        seating_.seatComputer(seat, level_);
    else if (holder.computerLevel)
        seating_.emptySeat(seat);
    refresh();
}

void SeatingDialog::chooseLevel(int level) {
    if (level < 0 || level >= kLevels) return;
    level_ = level;
    // Here k is the seat itself, not a row: each computer is seated again with the new level
    // wherever it sits, so the host's place does not matter.
    for (int k = 0; k < kSeats; ++k)
        if (seating_.seats()[static_cast<std::size_t>(k)].computerLevel)
            seating_.seatComputer(rules::seatAt(k), level);
    refresh();
}

void SeatingDialog::refresh() {
    // Whoever joined and stands takes the first empty seat, in the order of play from the host.
    for (int player : seating_.standing())
        for (int row = 0; row < kSeats; ++row) {
            // The host's seat is asked for again on each pass, since player 0 may be among those
            // being seated. With the host at seat 2 the order tried is 2, 3, 0, 1; if none is
            // empty, the player stays standing.
            const rules::Side seat = rules::seatAt((hostSeat() + row) % kSeats);
            if (!seating_.seats()[static_cast<std::size_t>(rules::seat(seat))].empty()) continue;
            seating_.seatPlayer(player, seat);
            break;
        }
    // Read after the standing players are seated, so the rows drawn match the final seats.
    const int host = hostSeat();
    for (int row = 0; row < kSeats; ++row) {
        const rules::Side seat = rules::seatAt((host + row) % kSeats);
        const auto& holder = seating_.seats()[static_cast<std::size_t>(rules::seat(seat))];
        Control& name = *seatName[static_cast<std::size_t>(row)];
        // The order of the tests matters little to an empty seat: an empty optional is not equal
        // to 0, so it passes the host's test too and ends as "lugar vazio". The clamp keeps the
        // index within the three level names.
        if (holder.computerLevel)
            name.setCaption(fill(
                Shown::tr("%1 - %2"),
                {Shown::tr("COMPUTADOR"),
                 kLevelNames[static_cast<std::size_t>(std::clamp(*holder.computerLevel, 0, 2))]}));
        else if (holder.player == 0)
            name.setCaption(fill(Shown::tr("%1 (você)"_w), {seating_.nameAt(seat)}));
        else if (holder.player)
            name.setCaption(seating_.nameAt(seat));
        else
            name.setCaption(Shown::tr("lugar vazio"));
        name.setFontColor(holder.empty() ? rgb(112, 112, 112) : rgb(0, 0, 0));
        // Enabled for an empty seat or a computer's, so a player who joined cannot be replaced
        // from here.
        if (Control* b = computerButton[static_cast<std::size_t>(row)]) {
            b->setEnabled(holder.empty() || holder.computerLevel.has_value());
            b->setCaption(holder.computerLevel ? Shown::tr("Tirar") : Shown::tr("Computador"));
        }
        // A computer can be made the partner as well; only an empty seat disables the button.
        if (Control* b = partnerButton[static_cast<std::size_t>(row)])
            b->setEnabled(!holder.empty());
    }
    // The three buttons are set from level_ each time, so exactly one is down, even after a click
    // on the one already chosen.
    for (int l = 0; l < kLevels; ++l)
        levelButton[static_cast<std::size_t>(l)]->setDown(l == level_);
    Comecar.setEnabled(seating_.mayStart());
}

}  // namespace quiranda::ui

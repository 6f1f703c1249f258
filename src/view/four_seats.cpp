// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/four_seats.h"

#include <string>

#include "view/shown.h"
#include "view/table_layout.h"
#include "view/table_view.h"

namespace quiranda::ui {

namespace {

// Adds the seats for four players to a table made for two, and switches between the two looks.
// build() makes the plates, played cards, opponents' hands and score board, hides them and stores
// the pointers that the other methods follow, so it has to come first. show() then trades them for
// the two-player controls, noting in kept_ how those stood so that it can put them back. The
// remaining methods change what the seats show: players, turn, roles, scores and cards.
constexpr Rgb kPlate = rgb(0, 0, 64);
constexpr Rgb kGlow = rgb(255, 215, 0);
constexpr Rgb kNameBlue = rgb(110, 170, 255);
constexpr Rgb kYellow = rgb(255, 255, 0);
constexpr int kRing = 3;
constexpr int kPlateWidth = 70, kPlateHeight = 84;

// Where each seat's plate and played card lie, and where an opponent's small cards begin (each
// next one 14 units further, a fan). The middle of the table holds the four played cards in a
// cross, each toward its player; the plates stand clear of the hands, the chat, the manilha's
// panel and the lamps. The partner's cards move right a little, so that its plate finds room
// between them and the turned-up card.
struct PlaceAt {
    const char* name;
    int plateLeft, plateTop;
    int playedLeft, playedTop;
    int handLeft, handTop;  // the opponents' small cards; unused for the two hands of the design
};
// Indexed by the value of Place, so the rows must keep the order of that enumeration.
constexpr std::array<PlaceAt, kPlaces> kAt = {{
    {"Own", 452, 190, 294, 183, 0, 0},
    {"Right", 551, 190, 362, 144, 557, 290},
    {"Partner", 149, 4, 294, 106, 0, 0},
    {"Left", 19, 190, 226, 144, 23, 290},
}};
// An opponent's three cards begin 14 units apart: those on the right at 557, 571 and 585.
constexpr int kFanStep = 14;
constexpr int kPartnerHandLeft = 222, kPartnerHandStep = 74;

void plateLook(Control& c) {
    c.transparent = false;
    c.color = kPlate;
    c.bevel = Bevel::Raised;
}

}  // namespace

void FourSeats::build(TableView& view) {
    view_ = &view;
    for (Place p : kAllPlaces) {
        const PlaceAt& at = kAt[static_cast<std::size_t>(p)];
        const std::string n = at.name;
        SeatView& s = seat(p);
        auto& plate = view.make<Control>(Kind::Panel, n + "Seat", &view.PAPEL, at.plateLeft,
                                         at.plateTop, kPlateWidth, kPlateHeight);
        plateLook(plate);
        // The partner's plate lies where the deck is spread for the cut: the spread covers it.
        plate.underSiblings = p == Place::Partner;
        // The photo, name, role and ring are children of the plate and placed from its corner. The
        // player's own photo at 7, 5 therefore lies at 459, 195 on the table.
        auto& photo = view.make<Control>(Kind::Image, n + "Photo", &plate, 7, 5, 56, 56);
        photo.stretch = true;
        // A starting picture, numbered 1 to 4 by place, until setPlayer() gives another.
        photo.setPicture({Picture::Kind::Photo, static_cast<int>(p) + 1});
        auto& name = view.make<Control>(Kind::Label, n + "Name", &plate, 2, 63, 66, 16);
        name.font = Font{"Arial", 11, true, false};
        name.align = Align::Center;
        name.setFontColor(kNameBlue);
        name.effect = Effect::Embossed;
        auto& role = view.make<Control>(Kind::Label, n + "Role", &plate, 9, 7, 28, 13);
        role.font = Font{"Arial", 9, true, false};
        role.align = Align::Center;
        role.transparent = false;
        role.color = kPlate;
        role.setFontColor(kGlow);
        role.hint = {Shown::tr("A mão joga primeiro na primeira jogada; o pé, por último"_w)};
        role.setVisible(false);
        // Four thin strips make the frame that marks the turn: top, bottom, left and right. On a
        // plate of 70 by 84 with a ring of 3, the bottom one starts at 81 and the right one at 67.
        const int edges[4][4] = {{0, 0, kPlateWidth, kRing},
                                 {0, kPlateHeight - kRing, kPlateWidth, kRing},
                                 {0, 0, kRing, kPlateHeight},
                                 {kPlateWidth - kRing, 0, kRing, kPlateHeight}};
        for (std::size_t e = 0; e < 4; ++e) {
            auto& strip =
                view.make<Control>(Kind::Label, n + "Turn" + std::to_string(e + 1), &plate,
                                   edges[e][0], edges[e][1], edges[e][2], edges[e][3]);
            strip.transparent = false;
            strip.color = kGlow;
            strip.setVisible(false);
            s.ring[e] = &strip;
        }
        auto& played = view.make<CardView>(n + "Played", &view.PAPEL, at.playedLeft, at.playedTop);
        // The call that makes the card gives only its place; the size for the middle of the table
        // is set here.
        played.setBounds(at.playedLeft, at.playedTop, kPlayedWidth, kPlayedHeight);
        played.setShow(ShowMode::Face);
        s.plate = &plate;
        s.photo = &photo;
        s.name = &name;
        s.role = &role;
        s.played = &played;
        own_.push_back(&plate);
        own_.push_back(&played);
    }
    // These two hands are cards the view already has. They are only pointed at and stay out of
    // own_, so hiding what was made here does not touch them.
    seat(Place::Own).hand = view.ownHand();
    seat(Place::Partner).hand = {&view.Minha1, &view.Minha2, &view.Minha3};
    for (Place p : {Place::Right, Place::Left}) {
        const PlaceAt& at = kAt[static_cast<std::size_t>(p)];
        for (int i = 0; i < 3; ++i) {
            auto& card = view.make<CardView>(std::string(at.name) + "Hand" + std::to_string(i + 1),
                                             &view.PAPEL, at.handLeft + kFanStep * i, at.handTop);
            card.setBounds(card.left(), card.top(), kSmallWidth, kSmallHeight);
            card.setShow(ShowMode::Back);
            seat(p).hand[static_cast<std::size_t>(i)] = &card;
            own_.push_back(&card);
        }
    }

    auto& board = view.make<Control>(Kind::Panel, "TeamScores", &view.PAPEL, 2, 340, 104, 44);
    plateLook(board);
    auto label = [&board, &view](const char* name, int left, int top, int width, Align align,
                                 Rgb colour, int px) -> Control& {
        auto& l = view.make<Control>(Kind::Label, name, &board, left, top, width, 18);
        l.font = Font{"Arial", px, true, false};
        l.align = align;
        l.setFontColor(colour);
        return l;
    };
    usCaption = &label("UsCaption", 6, 3, 56, Align::Left, kNameBlue, 13);
    usPoints = &label("UsPoints", 62, 3, 36, Align::Right, kYellow, 15);
    themCaption = &label("ThemCaption", 6, 23, 56, Align::Left, kNameBlue, 13);
    themPoints = &label("ThemPoints", 62, 23, 36, Align::Right, kYellow, 15);
    usCaption->setCaption(Shown::tr("Nós"_w));
    themCaption->setCaption(Shown::tr("Eles"));
    scores = &board;
    own_.push_back(&board);
    // Needs usPoints and themPoints, so it comes after the labels are made.
    setScores(0, 0);

    // The new controls start hidden, which leaves the table for two unchanged until show(true).
    for (Control* c : own_) {
        c->madeWhenShown = true;
        c->setVisible(false);
    }
}

void FourSeats::keepAndHide(Control& c) {
    // The state is noted before hiding; the other way round, visible() would be recorded as false
    // and the control would never come back.
    kept_.push_back({&c, c.left(), c.top(), c.width(), c.height(), c.visible()});
    c.setVisible(false);
}

void FourSeats::show(bool forFour) {
    // Without this test a second show(true) would note the controls as already hidden and moved.
    // Those later entries would be replayed last, and the table for two would come back wrong.
    if (forFour == shown_) return;
    shown_ = forFour;
    TableView& v = *view_;
    if (forFour) {
        // The score panels of two players, their trick's cards and what marks them give way to
        // the seats, the cross of played cards and the teams' plate.
        for (Control* c : {&v.Panel2, &v.Panel4, &v.TrickMark, &v.TricksButton, &v.TricksPanel})
            keepAndHide(*c);
        for (CardView* c : v.playedCards()) keepAndHide(*c);
        // The other player's hand becomes the partner's, dealt like every other.
        for (CardView* c : v.opponentHand()) keepAndHide(*c);
        // The deck lies squared on its pile, clear of the partner's plate.
        for (int i = 1; i <= DeckCards::size(); ++i) {
            // The deck counts from 1. Its cards are noted by hand rather than through
            // keepAndHide(), because they move to the pile but must not be hidden.
            CardView& card = v.deck[i];
            kept_.push_back(
                {&card, card.left(), card.top(), card.width(), card.height(), card.visible()});
            layout::onPile(card);
        }
        // Moved only after their old places were noted above, to 222, 296 and 370.
        for (std::size_t i = 0; i < 3; ++i) {
            CardView& c = *v.opponentHand()[i];
            c.setLeft(kPartnerHandLeft + kPartnerHandStep * static_cast<int>(i));
        }
        // The cards come as the table deals and plays them.
        for (Control* c : own_) c->setVisible(c->kind() != Kind::Card);
    } else {
        for (Control* c : own_) c->setVisible(false);
        // Places, sizes and visibility go back as noted, and the list is then cleared so that the
        // next switch starts afresh.
        for (const Kept& k : kept_) {
            k.control->setBounds(k.left, k.top, k.width, k.height);
            k.control->setVisible(k.visible);
        }
        kept_.clear();
        // The partner's hand may still lie face up from a hand of eleven; an empty list turns its
        // cards over before they serve the other player again.
        if (partnerShown_) showPartnerHand({});
    }
}

void FourSeats::setPlayer(Place p, std::string_view name, int photo) {
    SeatView& s = seat(p);
    s.name->setCaption(name);
    s.photo->setPicture({Picture::Kind::Photo, photo});
}

void FourSeats::setTurn(std::optional<Place> acts) {
    turn_ = acts;
    // With no place given, no comparison holds and all the rings go dark.
    for (Place p : kAllPlaces)
        for (Control* strip : seat(p).ring) strip->setVisible(acts == p);
}

void FourSeats::setHandLeader(std::optional<Place> mao) {
    // The "pé" is the place just before the "mão" in the circle. If Own (0) leads, (0 + 4 - 1) % 4
    // = 3 gives Left; adding kPlaces keeps the value from going below zero.
    const std::optional<Place> pe =
        mao ? std::optional(static_cast<Place>((static_cast<int>(*mao) + kPlaces - 1) % kPlaces))
            : std::nullopt;
    for (Place p : kAllPlaces) {
        Control& role = *seat(p).role;
        if (p == mao) role.setCaption(Shown::tr("MÃO"_w));
        if (p == pe) role.setCaption(Shown::tr("PÉ"_w));
        // With no leader both are empty and all the role labels are hidden, keeping their last
        // caption.
        role.setVisible(p == mao || p == pe);
    }
}

void FourSeats::setScores(int us, int them) {
    usPoints->setCaption(std::to_string(us));
    themPoints->setCaption(std::to_string(them));
}

void FourSeats::play(Place p, int faceIndex, bool faceDown) {
    CardView& card = *seat(p).played;
    card.setFaceIndex(faceIndex);
    card.setShow(faceDown ? ShowMode::Back : ShowMode::Face);
    card.setVisible(true);
}

void FourSeats::clearTrick() {
    // The cards are only hidden; play() sets face and side anew before showing one.
    for (Place p : kAllPlaces) seat(p).played->setVisible(false);
}

void FourSeats::setCardsInHand(Place p, int count) {
    const auto& hand = seat(p).hand;
    // The first slots are the ones shown: a count of 2 leaves slots 0 and 1 visible. Zero hides
    // the hand, and more than three shows all of it.
    for (std::size_t i = 0; i < hand.size(); ++i) hand[i]->setVisible(static_cast<int>(i) < count);
}

void FourSeats::showPartnerHand(const std::vector<int>& faceIndices) {
    // Remembered so that show(false) knows whether there are faces to turn down.
    partnerShown_ = !faceIndices.empty();
    const auto& hand = seat(Place::Partner).hand;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (i < faceIndices.size()) hand[i]->setFaceIndex(faceIndices[i]);
        // Slots beyond the list show their backs: two indices give two faces and one back, an
        // empty list three backs.
        hand[i]->setShow(i < faceIndices.size() ? ShowMode::Face : ShowMode::Back);
    }
}

// Includes the hands borrowed from the view, which own_ leaves out, and follows pointers that
// build() has set.
std::vector<Control*> FourSeats::laidOut() const {
    std::vector<Control*> all;
    for (const SeatView& s : seats_) {
        all.push_back(s.plate);
        all.push_back(s.played);
        for (CardView* c : s.hand) all.push_back(c);
    }
    all.push_back(scores);
    return all;
}

}  // namespace quiranda::ui

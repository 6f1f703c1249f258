// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table laid out for four: two pairs, partners facing each other. The player sits at the
// bottom, the partner at the top, the opponents left and right. Play goes counter-clockwise, so
// the opponent at the right plays after the player, then the partner, then the opponent at the
// left. Each seat has a plate (photo, name, a ring while it is to act, and "MÃO" or "PÉ" for the
// first and the last to play in the hand) and a place in the middle for the card it played; the
// teams' points are on a plate of their own ("Nós" and "Eles").
//
// The controls are made hidden with the table view and drawn only once the table is laid out for
// four, so the table for two starts, looks and weighs as it always did. The table sets what they
// show through the plain steps below; the window renders them like any other control.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "view/controls.h"

namespace quiranda::ui {

class TableView;

// The places round the table as the player sees them, in the order of play.
enum class Place { Own = 0, Right = 1, Partner = 2, Left = 3 };
inline constexpr int kPlaces = 4;
inline constexpr std::array<Place, kPlaces> kAllPlaces = {Place::Own, Place::Right, Place::Partner,
                                                          Place::Left};

// Where seat `seat` (0..3, in the order of play) sits for the player at seat `ownSeat`.
constexpr Place placeOf(int seat, int ownSeat) {
    return static_cast<Place>(((seat - ownSeat) % kPlaces + kPlaces) % kPlaces);
}
constexpr Place nextInPlay(Place p) {
    return static_cast<Place>((static_cast<int>(p) + 1) % kPlaces);
}
constexpr bool sameTeam(Place a, Place b) {
    return (static_cast<int>(a) - static_cast<int>(b)) % 2 == 0;
}

// One seat's controls.
struct SeatView {
    Control* plate = nullptr;  // the panel the photo, the name, the role and the ring lie on
    Control* photo = nullptr;
    Control* name = nullptr;
    Control* role = nullptr;         // "MÃO" or "PÉ", over the photo's top corner
    std::array<Control*, 4> ring{};  // round the plate while the seat is to act
    CardView* played = nullptr;      // its card of the trick on the table
    // Its cards: the player's own hand (Sua1..Sua3), the partner's at full size (Minha1..Minha3),
    // shown face up only in the team's hand of eleven, and small backs for the opponents.
    std::array<CardView*, 3> hand{};
};

class FourSeats {
  public:
    // Size of the cards played to the middle and of the opponents' cards in hand.
    static constexpr int kPlayedWidth = 53, kPlayedHeight = 72;
    static constexpr int kSmallWidth = 33, kSmallHeight = 45;

    // Makes the controls, hidden, at the end of the table view's list.
    void build(TableView& view);

    // Lays the table out for four, or back for two exactly as it was designed.
    void show(bool forFour);
    bool shown() const { return shown_; }

    SeatView& seat(Place p) { return seats_[static_cast<std::size_t>(p)]; }
    const SeatView& seat(Place p) const { return seats_[static_cast<std::size_t>(p)]; }

    void setPlayer(Place p, std::string_view name, int photo);
    // The ring round the seat that acts now, on no seat when nobody does.
    void setTurn(std::optional<Place> acts);
    std::optional<Place> turn() const { return turn_; }
    // The mão of the hand plays first; the seat before it in the order of play is the pé, who
    // plays last. No hand dealt: neither is marked.
    void setHandLeader(std::optional<Place> mao);
    // The points of the player's team and of the other.
    void setScores(int us, int them);
    // A card laid on the table by a seat, by its face index (face down shows the back).
    void play(Place p, int faceIndex, bool faceDown);
    // The trick taken off the table.
    void clearTrick();
    // How many cards a partner or an opponent still holds (the player's own are its cards).
    void setCardsInHand(Place p, int count);
    // In the team's hand of eleven the partners see each other's cards: the partner's hand by
    // face index, face up; an empty list turns them face down again.
    void showPartnerHand(const std::vector<int>& faceIndices);
    bool partnerHandShown() const { return partnerShown_; }

    Control* scores = nullptr;  // the teams' plate
    Control *usCaption = nullptr, *usPoints = nullptr, *themCaption = nullptr,
            *themPoints = nullptr;

    // Shows a hand of four as the seat `own` sees it (the hand engine's state, in which the other
    // seats' cards may be unseen), with the match's points by team, and tells the table's news
    // what changed since the last look: the deal, each card as it leaves a hand, each trick as
    // it is judged, a call, a hand's result, the end of the match. Between hands `inHand` is
    // false and the table shows no cards.
    void follow(const rules::HandState& hand, const std::array<int, 2>& points, rules::Side own,
                bool inHand);

    // Every control whose place the layout for four sets, for tests of the layout: the plates,
    // the played cards, the hands and the teams' plate.
    std::vector<Control*> laidOut() const;

  private:
    struct Kept {
        Control* control;
        int left, top, width, height;
        bool visible;
    };
    void keepAndHide(Control& c);

    TableView* view_ = nullptr;
    std::array<SeatView, kPlaces> seats_{};
    std::vector<Control*> own_;  // the controls made for four, all hidden for two
    std::vector<Kept> kept_;     // the two-player controls the layout for four moves or hides
    std::optional<Place> turn_;
    // What the last look showed of the hand, so that the next one tells only what changed.
    struct Seen {
        bool inHand = false;
        bool handSeen = false;  // a hand was dealt whose points have not come yet
        rules::SeatCards held = rules::kNoCards, played = rules::kNoCards;
        std::array<rules::TrickResult, 3> result{rules::NotPlayed, rules::NotPlayed,
                                                 rules::NotPlayed};
        int level = 0;
        rules::Phase phase = rules::Phase::Play;
        std::array<int, 2> points{};
    } seen_;
    bool shown_ = false;
    bool partnerShown_ = false;
};

}  // namespace quiranda::ui

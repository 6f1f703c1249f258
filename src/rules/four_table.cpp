// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/four_table.h"

namespace quiranda::rules {

namespace {
// Runs a game of four from both ends by exchanging frames. The host applies each step to its own
// match and queues the result per seat in outbox_, which frames() drains; the guest replays those
// frames into a match of its own and counts in surprises_ where the two differ. A guest needs them
// in order: its seat, then for each hand the hand frame, the cards, the turned-up card and the
// steps.
constexpr std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}
}  // namespace

FourHost::FourHost(Side firstMao) : match_(4, firstMao) {}

void FourHost::send(Side seat, std::string frame) {
    outbox_[at(rules::seat(seat))].push_back(std::move(frame));
}

void FourHost::sendAll(const std::string& frame) {
    for (int k = 0; k < 4; ++k) send(seatAt(k), frame);
}

void FourHost::seatGuest(Side seat) {
    send(seat, seatFrame(seat));
}

void FourHost::deal(const Deck& deck, int cut) {
    if (match_.winner()) return;
    // The mão and score go out first, because a guest accepts cards only after the hand frame has
    // opened its dealing.
    sendAll(handFrame(match_.mao(), match_.points()));
    const SeatDeal dealt = dealAround(deck, cut, match_.mao(), 4);
    match_.dealt(dealt);
    const HandState& s = match_.hand();
    for (int k = 0; k < 4; ++k) {
        const Side who = seatAt(k);
        const HandState seen = seenBy(s, who);
        // seenBy hides a hand as a whole, so its first card tells whether this seat may see it. In
        // a dark hand it hides even the seat's own cards, yet the frame with them is still sent to
        // their holder.
        for (int j = 0; j < 4; ++j)
            if (seen.hand[at(j)][0] != kUnseen || (s.dark && j == k))
                send(who, cardsFrame(seatAt(j), s.hand[at(j)]));
    }
    sendAll(viraFrame(dealt.vira));
}

bool FourHost::take(Side who, Action action) {
    const bool shown = action.kind == ActionKind::Play && action.slot >= 1 && action.slot <= 3;
    // The card is read before the match takes the step, since playing it empties the slot. A card
    // played face down stays kNoCard here, so its code is not told.
    const Card card = shown ? match_.hand().hand[at(seat(who) % 4)][at(action.slot - 1)] : kNoCard;
    if (!match_.take(who, action)) return false;
    sendAll(stepFrame(who, action, card));
    // The end follows the last step, so a guest has already reached its own winner when it
    // compares the two.
    if (match_.winner()) sendAll(overFrame(*match_.winner()));
    return true;
}

bool FourHost::receive(Side from, std::string_view frame) {
    const auto f = readFourFrame(frame);
    if (!f || f->kind != FourFrame::Kind::Ask) return false;
    // The step is tried for the seat the frame came from; an ask names no seat.
    return take(from, f->action);
}

std::vector<std::string> FourHost::frames(Side seat) {
    std::vector<std::string> out;
    out.swap(outbox_[at(rules::seat(seat))]);
    return out;
}

bool FourGuest::take(std::string_view frame) {
    const auto f = readFourFrame(frame);
    if (!f) return false;
    switch (f->kind) {
        case FourFrame::Kind::Seat:
            // Every match begins by telling each guest its seat.
            seat_ = f->seat;
            match_ = SeatedMatch(4);
            // Clearing followed_ lets the first hand of the new match set any score and mão
            // without counting as a surprise.
            followed_ = dealingOpen_ = false;
            return true;
        case FourFrame::Kind::Hand: {
            // The host's score and mão hold; a table that reached others was surprised.
            const bool agreed =
                !followed_ || (match_.points() == f->points && match_.mao() == f->seat);
            followed_ = true;
            if (!agreed) ++surprises_;
            // The host's score and mão are adopted even after a disagreement, so the guest follows
            // on from there although this call returns false.
            match_.startFrom(f->points, f->seat);
            dealing_ = SeatDeal{};
            // Hands the host does not send stay unseen, until takeStep learns their cards as they
            // are played face up.
            for (auto& hand : dealing_.hands) hand.fill(kUnseen);
            dealingOpen_ = true;
            return agreed;
        }
        case FourFrame::Kind::Cards:
            if (!dealingOpen_) return false;
            dealing_.hands[at(rules::seat(f->seat))] = f->cards;
            return true;
        case FourFrame::Kind::Vira:
            if (!dealingOpen_) return false;
            dealing_.vira = f->cards[0];
            dealingOpen_ = false;
            // The turned-up card closes the dealing, so the hand starts only now, with the cards
            // received before it.
            match_.dealt(dealing_);
            return true;
        case FourFrame::Kind::Step:
            return takeStep(*f);
        case FourFrame::Kind::Over:
            if (match_.winner() != f->seat) ++surprises_;
            return match_.winner() == f->seat;
        case FourFrame::Kind::Name:
            names_[at(rules::seat(f->seat))] = f->name;
            return true;
        case FourFrame::Kind::Ask:
        case FourFrame::Kind::Me:
            return false;  // only a guest says these
    }
    return false;
}

bool FourGuest::toAct(bool answersForTeam) const {
    if (!seat_ || !match_.inHand()) return false;
    const HandState& s = match_.hand();
    const Side who = actor(s);
    if (who == *seat_) return true;
    // An empty name marks the computer's seat. If seat 1 calls and seat 2 is to answer without a
    // name, the player at seat 0 may answer for the team.
    return answersForTeam && s.phase == Phase::Answer && mayAnswer(s, *seat_) &&
           teamOf(who) == teamOf(*seat_) && names_[at(rules::seat(who))].empty();
}

bool FourGuest::takeStep(const FourFrame& f) {
    if (!match_.may(f.seat, f.action)) {
        ++surprises_;
        return false;
    }
    if (f.action.kind == ActionKind::Play) {
        const Card held = match_.hand().hand[at(rules::seat(f.seat))][at(f.action.slot - 1)];
        // An unseen card can turn out to be any card, but one this table already knows must match
        // what the host shows.
        if (held != kUnseen && held != f.cards[0]) {
            ++surprises_;
            return false;
        }
        // The card must be in its slot before the step is taken, or the trick would be judged with
        // an unseen card.
        match_.reveal(f.seat, f.action.slot, f.cards[0]);
    }
    return match_.take(f.seat, f.action);
}

}  // namespace quiranda::rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/four_frames.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace quiranda::rules {

namespace {

// Builds and reads the colon-separated frames that start with "QUATRO:". The frame builders and
// readFourFrame mirror each other, so a change to a frame's layout has to be made on both sides.
// This table serves both directions: wordOf looks up the word to write, kindOf the action to read.
// The reader splits the frame, picks the case by its first word, and returns a result only once
// the fields that case checks have passed.
constexpr std::array<std::pair<ActionKind, std::string_view>, 9> kWords = {{
    {ActionKind::Play, "JOGA"},
    {ActionKind::PlayHidden, "ESCONDE"},
    {ActionKind::Truco, "TRUCO"},
    {ActionKind::Accept, "SIM"},
    {ActionKind::Refuse, "NAO"},
    {ActionKind::Raise, "AUMENTA"},
    {ActionKind::Run, "CORRE"},
    {ActionKind::PlayEleven, "JOGA11"},
    {ActionKind::GiveEleven, "DA11"},
}};

std::string_view wordOf(ActionKind k) {
    for (const auto& [kind, word] : kWords)
        if (kind == k) return word;
    return {};
}

std::optional<ActionKind> kindOf(std::string_view w) {
    for (const auto& [kind, word] : kWords)
        if (word == w) return kind;
    return std::nullopt;
}

bool takesSlot(ActionKind k) {
    return k == ActionKind::Play || k == ActionKind::PlayHidden;
}

std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> out;
    // Empty fields are kept, so "A::B" gives three and an empty text gives one; the result
    // therefore has a first element whatever the text.
    for (;;) {
        const auto colon = text.find(':');
        out.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) return out;
        text.remove_prefix(colon + 1);
    }
}

std::optional<int> smallNumber(std::string_view text, int low, int high) {
    int v = 0;
    // Two characters at most, so the value can't overflow an int.
    if (text.empty() || text.size() > 2) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character that doesn't fit, so the end is compared too: "1x"
    // is refused, not read as 1.
    if (error != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<Card> realCard(std::string_view code) {
    const Card c = cardOf(code);
    // Only 0 to 39 pass, so whatever else cardOf gives for a text never gets into a frame that is
    // returned.
    if (c < 0 || c >= 40) return std::nullopt;
    return c;
}

// "WORD[:slot]" from fields[at] on: the action, or nothing.
std::optional<Action> actionOf(const std::vector<std::string_view>& f, std::size_t at) {
    if (f.size() <= at) return std::nullopt;
    const auto kind = kindOf(f[at]);
    if (!kind) return std::nullopt;
    // An action without a slot carries slot 0. Fields after the action aren't looked at here; the
    // caller checks the count.
    if (!takesSlot(*kind)) return Action{*kind, 0};
    if (f.size() <= at + 1) return std::nullopt;
    const auto slot = smallNumber(f[at + 1], 1, 3);
    if (!slot) return std::nullopt;
    return Action{*kind, *slot};
}

std::string number(int n) {
    return std::to_string(n);
}

std::string actionText(Action a) {
    std::string text(wordOf(a.kind));
    if (takesSlot(a.kind)) text += ":" + number(a.slot);
    return text;
}

}  // namespace

std::string seatFrame(Side seat) {
    // The parameter hides the function of the same name, so the call needs its namespace.
    return "QUATRO:LUGAR:" + number(rules::seat(seat));
}

std::string handFrame(Side mao, std::array<int, 2> points) {
    return "QUATRO:MAO:" + number(seat(mao)) + ":" + number(points[0]) + ":" + number(points[1]);
}

std::string cardsFrame(Side seat, const std::array<Card, 3>& cards) {
    std::string text = "QUATRO:CARTAS:" + number(rules::seat(seat)) + ":";
    // The codes run together with no colon between them; the reader cuts them apart every three
    // characters.
    for (Card c : cards) text += codeOf(c);
    return text;
}

std::string viraFrame(Card vira) {
    return "QUATRO:VIRA:" + std::string(codeOf(vira));
}

std::string stepFrame(Side seat, Action action, Card card) {
    std::string text = "QUATRO:PASSO:" + number(rules::seat(seat)) + ":" + actionText(action);
    // Only an open play names its card, as in "QUATRO:PASSO:2:JOGA:1:A P"; for the other actions
    // `card` is ignored, so a hidden play gives away its slot and no more.
    if (action.kind == ActionKind::Play) text += ":" + std::string(codeOf(card));
    return text;
}

std::string askFrame(Action action) {
    return "QUATRO:QUERO:" + actionText(action);
}

std::string overFrame(Side team) {
    return "QUATRO:FIM:" + number(seat(team));
}

std::string meFrame(std::string_view name) {
    return "QUATRO:EU:" + std::string(name);
}

std::string nameFrame(Side seat, std::string_view name) {
    return "QUATRO:NOME:" + number(rules::seat(seat)) + ":" + std::string(name);
}

std::optional<FourFrame> readFourFrame(std::string_view frame) {
    if (!isFourFrame(frame)) return std::nullopt;
    // Skips the seven characters of "QUATRO:", leaving the frame's word as the first field.
    const std::vector<std::string_view> f = fieldsOf(frame.substr(7));
    FourFrame out;
    // Reads a seat from field i and stores it in `out` as a side effect. A missing or out-of-range
    // field gives false, so the case is passed over and the frame ends up refused at the bottom.
    auto seatAtField = [&](std::size_t i, int high) {
        const auto n = f.size() > i ? smallNumber(f[i], 0, high) : std::nullopt;
        if (n) out.seat = seatAt(*n);
        return n.has_value();
    };
    const std::string_view word = f[0];
    // A name is the rest of the frame, colons and all.
    if (word == "EU" && f.size() >= 2) {
        out.kind = FourFrame::Kind::Me;
        // Taken from the whole frame and not from the fields, since the split would cut "A:B" in
        // two; 10 is the length of "QUATRO:EU:".
        out.name = std::string(frame.substr(10));
        return out;
    }
    if (word == "NOME" && f.size() >= 3 && seatAtField(1, 3)) {
        out.kind = FourFrame::Kind::Name;
        out.name = std::string(frame.substr(14));
        return out;
    }
    if (word == "LUGAR" && f.size() == 2 && seatAtField(1, 3)) {
        out.kind = FourFrame::Kind::Seat;
        return out;
    }
    if (word == "MAO" && f.size() == 4 && seatAtField(1, 3)) {
        const auto a = smallNumber(f[2], 0, 12), b = smallNumber(f[3], 0, 12);
        if (!a || !b) return std::nullopt;
        out.kind = FourFrame::Kind::Hand;
        out.points = {*a, *b};
        return out;
    }
    // The field count is tested first, so that f[2] exists when its length is read. Nine
    // characters are three codes, cut at 0, 3 and 6.
    if (word == "CARTAS" && f.size() == 3 && seatAtField(1, 3) && f[2].size() == 9) {
        for (std::size_t k = 0; k < 3; ++k) {
            const auto c = realCard(f[2].substr(3 * k, 3));
            if (!c) return std::nullopt;
            out.cards[k] = *c;
        }
        out.kind = FourFrame::Kind::Cards;
        return out;
    }
    if (word == "VIRA" && f.size() == 2) {
        const auto c = realCard(f[1]);
        if (!c) return std::nullopt;
        out.kind = FourFrame::Kind::Vira;
        out.cards[0] = *c;
        return out;
    }
    if (word == "PASSO" && seatAtField(1, 3)) {
        const auto a = actionOf(f, 2);
        if (!a) return std::nullopt;
        // The word, the seat and the action make three fields, a slot makes four and an open
        // play's card five. An exact count refuses both a hidden play that names a card and an
        // open one that doesn't, and makes f[4] below exist.
        const std::size_t expected = a->kind == ActionKind::Play ? 5 : takesSlot(a->kind) ? 4 : 3;
        if (f.size() != expected) return std::nullopt;
        if (a->kind == ActionKind::Play) {
            const auto c = realCard(f[4]);
            if (!c) return std::nullopt;
            out.cards[0] = *c;
        }
        out.kind = FourFrame::Kind::Step;
        out.action = *a;
        return out;
    }
    if (word == "QUERO") {
        const auto a = actionOf(f, 1);
        // One field fewer than a step, as no seat is sent, and never a card: "QUERO:SIM" has two
        // fields, "QUERO:JOGA:1" three.
        if (!a || f.size() != (takesSlot(a->kind) ? 3u : 2u)) return std::nullopt;
        out.kind = FourFrame::Kind::Ask;
        out.action = *a;
        return out;
    }
    // The field holds a team here, so only 0 and 1 pass; it is still handed over in `seat`.
    if (word == "FIM" && f.size() == 2 && seatAtField(1, 1)) {
        out.kind = FourFrame::Kind::Over;
        return out;
    }
    return std::nullopt;
}

}  // namespace quiranda::rules
